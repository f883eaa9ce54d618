// A linear value, an expression or a curve as one expression of the solver.
#pragma once

#include <string>
#include <string_view>

#include "access/members.h"

namespace pks2inp {

// Empty when the property gives none.
std::string BuildPropertyExpression(const Members& m, std::string_view property);

}  // namespace pks2inp
