// Flexible bodies, in the form that the writer asks for.
#pragma once

#include <vector>

#include "collection/model_traversal.h"

namespace pks2inp {

void EmitFlexBody(ModelTraversal& traversal, int index, int count, pksIObject& body,
                  const std::vector<FlexBodyRecord>& records);

}  // namespace pks2inp
