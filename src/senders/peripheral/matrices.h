// Matrices, and the multi-point forces that are defined by matrices of their own.
#pragma once

#include "collection/model_traversal.h"

namespace pks2inp {

void EmitMatrix(ModelTraversal& traversal, int index, int count, pksIObject& matrix);
void EmitMultiPointForce(ModelTraversal& traversal, int index, int count, pksIObject& force);

}  // namespace pks2inp
