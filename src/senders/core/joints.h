// Joints: the lower-pair constraints between two bodies.
#pragma once

#include <string_view>

#include "collection/model_traversal.h"

namespace pks2inp {

// What becomes of the joints of one host "type".
struct JointFamily {
  std::string_view hostType;
  ListOfTraversal list;
  JointType edgeType = JointType::None;  // None: no edge in the body-joint graph
  // Null: there is no operation with the arguments that the joints have in common.
  decltype(&Model_API::SendOffFixedJoint) operation = nullptr;
};

// Null for a type that is not known.
const JointFamily* FindJointFamily(std::string_view hostType);

void EmitJoint(ModelTraversal& traversal, int index, int count, pksIObject& joint);

}  // namespace pks2inp
