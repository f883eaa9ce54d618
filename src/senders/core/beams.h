// Beams: elastic elements with a cross section.
#pragma once

#include "collection/model_traversal.h"

namespace pks2inp {

// A writer that takes sections by their kind gets no call for a kind that is not known.
void EmitBeam(ModelTraversal& traversal, int index, int count, pksIObject& beam);

}  // namespace pks2inp
