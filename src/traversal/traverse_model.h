// The walk that hands a host model to a writer.
#pragma once

#include "collection/model_traversal.h"

namespace pks2inp {

// Call once. The order of the calls fixes the order of every table and every ordinal of the deck.
void TraverseModel(ModelTraversal& traversal);

}  // namespace pks2inp
