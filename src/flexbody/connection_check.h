// Checks that the markers on a flexible body name nodes of it.
#pragma once

#include "host/model_access.h"

namespace pks2inp {

// Every marker at fault, one whose node is not an interface node of the body, gets a message in the
// model client's log. A solver mode that connects nothing by node passes unchecked.
bool CheckFlexbodyConnections(pksIObject& body);

}  // namespace pks2inp
