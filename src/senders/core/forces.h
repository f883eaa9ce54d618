// Applied forces and torques.
#pragma once

#include <span>
#include <string_view>

#include "collection/model_traversal.h"

namespace pks2inp {

// Whether every component of a force of this "type" is linear.
bool IsConstantForce(const Members& force, std::string_view type);

// Which components are sent. It comes from the list, since one entity can be in two.
enum class ForceKind : char {
  Force = 'F',
  Torque = 'T',
  ForceTorque = 'G',
  ScalarForce = 'L',
  ScalarTorque = 'S',
};

struct ForceList {
  ListOfTraversal handles;
  ForceKind kind;
};

// All 26, in the order in which they are sent.
std::span<const ForceList> ForceListsInOrder();

// The force may also be a user bushing.
void EmitForce(ModelTraversal& traversal, int index, int count, pksIObject& force, ForceKind kind);

}  // namespace pks2inp
