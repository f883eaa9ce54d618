// The units that a model may be written in.
#pragma once

#include <string_view>

namespace pks2inp {

// The factor to kilogram, millimeter, newton or second; -1 for a name that is not known.
double UnitFactor(std::string_view name);

}  // namespace pks2inp
