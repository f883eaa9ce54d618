// Graphics: the shapes that are drawn for a model, and between which contacts act.
#pragma once

#include "collection/model_traversal.h"

namespace pks2inp {

void EmitGraphic(ModelTraversal& traversal, int count, int index, const GraphicRecord& record);

}  // namespace pks2inp
