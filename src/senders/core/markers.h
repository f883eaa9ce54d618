// Markers: the frames by which every other entity is placed.
#pragma once

#include "collection/model_traversal.h"

namespace pks2inp {

// The bodies must have been collected.
void CollectMarker(ModelTraversal& traversal, int index, int count, pksIObject& marker);
void EmitMarker(ModelTraversal& traversal, int count, int index, const MarkerRecord& record);

}  // namespace pks2inp
