// Curves and surfaces.
#pragma once

#include "collection/model_traversal.h"

namespace pks2inp {

// A curve without points, or whose lists of coordinates differ in length, is not sent.
void EmitCurve(ModelTraversal& traversal, int index, int count, pksIObject& curve);
void EmitUserSubSurface(ModelTraversal& traversal, int index, int count, pksIObject& surface);

}  // namespace pks2inp
