// Sensors: what the solver watches, and what it does when a value is reached.
#pragma once

#include "collection/model_traversal.h"

namespace pks2inp {

void EmitSensor(ModelTraversal& traversal, int index, int count, pksIObject& sensor);

}  // namespace pks2inp
