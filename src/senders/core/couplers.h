// Couplers, which tie the motions of two or three joints together.
#pragma once

#include <vector>

#include "collection/model_traversal.h"

namespace pks2inp {

// Also notes a two-joint coupler for the tree analysis; the bodies must have been collected.
void ClassifyCoupler(ModelTraversal& traversal, int index, int count, pksIObject& coupler);
void EmitCoupler(ModelTraversal& traversal, int index, int count, pksIObject& coupler,
                 const std::vector<CouplerRecord>& records);

}  // namespace pks2inp
