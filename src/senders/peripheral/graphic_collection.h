// The collector of graphics, which also generates the markers that place them.
#pragma once

#include "collection/model_traversal.h"

namespace pks2inp {

// The host's markers must have been collected: the generated ones are numbered above them.
void CollectGraphic(ModelTraversal& traversal, int index, int count, pksIObject& graphic);

}  // namespace pks2inp
