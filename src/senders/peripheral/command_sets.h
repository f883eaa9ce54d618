// Command sets: what the solver does in the course of a simulation.
#pragma once

#include "collection/model_traversal.h"

namespace pks2inp {

// Sends the first command set only. The host lists a block's commands only while its condition
// holds, so this is the one sender that changes the host model. It changes it back, also when the
// writer throws.
void EmitCommandSet(ModelTraversal& traversal, int index, int count, pksIObject& commandSet);

}  // namespace pks2inp
