// Works out which entity a graphic belongs to.
#pragma once

#include <string>

#include "host/model_access.h"

namespace pks2inp {

// The owner's full varname; empty when the graphic names none. A graphic on "j.b1" belongs to the
// joint j, not to that body.
std::string GraphicOwnerName(pksIObject& graphic);

}  // namespace pks2inp
