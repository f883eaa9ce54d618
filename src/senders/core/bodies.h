// Rigid bodies and point masses, and the collector of every kind of body.
#pragma once

#include <vector>

#include "collection/model_traversal.h"

namespace pks2inp {

void CollectBody(ModelTraversal& traversal, int index, int count, pksIObject& body);
void EmitBody(ModelTraversal& traversal, int index, int count, pksIObject& body,
              const std::vector<BodyRecord>& records);

Inertia ReadInertia(const Members& body);
// All six velocities, then all six flags.
InitialVelocities ReadInitialVelocities(const Members& body);

}  // namespace pks2inp
