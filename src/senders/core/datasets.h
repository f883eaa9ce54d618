// Datasets: named settings, such as the simulation options.
#pragma once

#include "collection/model_traversal.h"

namespace pks2inp {

void EmitDataSet(ModelTraversal& traversal, int index, int count, pksIObject& dataset);

}  // namespace pks2inp
