// Fields: force elements between two markers with a full stiffness matrix.
#pragma once

#include "collection/model_traversal.h"

namespace pks2inp {

void EmitField(ModelTraversal& traversal, int index, int count, pksIObject& field);

}  // namespace pks2inp
