// Deformable curves and surfaces: splines through markers, which follow the bodies as they move.
#pragma once

#include "collection/model_traversal.h"

namespace pks2inp {

enum class DeformableKind : char { Curve = 'C', Surface = 'S' };

void CollectDeformable(ModelTraversal& traversal, int index, int count, pksIObject& deformable,
                       DeformableKind kind);
void EmitDeformableSurface(ModelTraversal& traversal, int count, int index,
                           const DeformableRecord& record);
void EmitDeformableCurve(ModelTraversal& traversal, int count, int index,
                         const DeformableRecord& record);

}  // namespace pks2inp
