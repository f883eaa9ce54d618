// Contacts: between two groups of graphics, or between a point and a deformable surface.
#pragma once

#include "collection/model_traversal.h"

namespace pks2inp {

// The graphics must have been collected.
void EmitContact(ModelTraversal& traversal, int index, int count, pksIObject& contact);

}  // namespace pks2inp
