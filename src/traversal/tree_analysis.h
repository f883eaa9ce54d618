// The steps of the walk that serve a writer which asks for a spanning tree.
#pragma once

#include "collection/model_traversal.h"

namespace pks2inp {

// The bodies, joints, motions and couplers must have been collected.
void RunTreeAnalysis(ModelTraversal& traversal, int reportLevel);
// One for each part of the model that no joint ties to the ground; none without the analysis.
void SendFreeJoints(ModelTraversal& traversal);

}  // namespace pks2inp
