// Bushings: springs and dampers in six directions.
#pragma once

#include "collection/model_traversal.h"

namespace pks2inp {

// How many of the twelve stiffness and damping properties are linear.
inline constexpr int kBushingProperties = 12;
int CountLinearProperties(const Members& bushing);
bool IsLinearBushing(const Members& bushing);
// A user bushing whose routine is that of a field.
bool IsFieldBushing(const Members& bushing);

void EmitLinearBushing(ModelTraversal& traversal, int index, int count, pksIObject& bushing);
void EmitGeneralBushing(ModelTraversal& traversal, int index, int count, pksIObject& bushing);

}  // namespace pks2inp
