// Templates: solver input that the user wrote by hand.
#pragma once

#include "collection/model_traversal.h"

namespace pks2inp {

void EmitTemplate(ModelTraversal& traversal, int index, int count, pksIObject& object);

}  // namespace pks2inp
