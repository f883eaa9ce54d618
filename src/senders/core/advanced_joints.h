// Joints on curves and surfaces, user constraints and gears.
#pragma once

#include "collection/model_traversal.h"

namespace pks2inp {

void EmitAdvancedJoint(ModelTraversal& traversal, int index, int count, pksIObject& joint);
void EmitUserConstraint(ModelTraversal& traversal, int index, int count, pksIObject& constraint);
void EmitGear(ModelTraversal& traversal, int index, int count, pksIObject& gear);

}  // namespace pks2inp
