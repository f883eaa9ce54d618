// Motions: a prescribed displacement, velocity or acceleration of a joint or between two markers.
#pragma once

#include <span>
#include <vector>

#include "collection/model_traversal.h"

namespace pks2inp {

// Call after the joints are classified.
void ClassifyMotion(ModelTraversal& traversal, int index, int count, pksIObject& motion);
void EmitMotion(ModelTraversal& traversal, int index, int count, pksIObject& motion,
                const std::vector<MotionRecord>& records);

struct MotionList {
  ListOfTraversal handles;
  std::vector<MotionRecord> ModelTraversal::*records;
};

// All eight, in the order in which they are sent.
std::span<const MotionList> MotionLists();

}  // namespace pks2inp
