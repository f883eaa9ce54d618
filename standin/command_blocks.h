// Which commands of a command set the host lists.
#pragma once

#include "standin/tree.h"

namespace standin {

// In each command set, leaves only the commands of the first block whose "_expr" is true listed,
// and those that are in no block. This holds until the next call.
void ChooseCommandBlocks(Model& model);

}  // namespace standin
