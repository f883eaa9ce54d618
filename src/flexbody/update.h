// Fills a flexible body of the host from the ABAQUS input file that it names.
#pragma once

#include "host/model_access.h"

namespace pks2inp {

// Errors and warnings go to the session log. When the file cannot be read the body stays as it was;
// when only a substructure setting is missing, the nodes have been replaced all the same.
bool ImportFlexbody(pksIFlexbody& flexbody);

}  // namespace pks2inp
