// Fills a flexible body of the host from the ABAQUS input file that it names.
#pragma once

#include "host/model_access.h"

namespace pks2inp {

// Errors and warnings go to the session log. An import that fails leaves the body as it was.
bool ImportFlexbody(pksIFlexbody& flexbody);

}  // namespace pks2inp
