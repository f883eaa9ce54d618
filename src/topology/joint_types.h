// The kinds of edge in the body-joint graph.
#pragma once

#include <string>

namespace pks2inp {

enum class JointType {
  None = 0,
  Ball = 1,
  Revolute = 2,
  Translational = 3,
  Universal = 4,
  Cylindrical = 5,
  Planar = 6,
  Fixed = 7,
  ConstantVelocity = 8,
  Free = 9,
  Inline = 10,
  Inplane = 11,
  Orientation = 12,
  ParallelAxes = 13,
  PerpendicularAxes = 14,
  TwoJointCoupler = 18,
};

int JointTypeConstraints(JointType type);
// The degrees of freedom that the joint leaves.
float JointTypeEdgeWeight(JointType type);
void AppendJointTypeLabel(JointType type, std::string& text);

}  // namespace pks2inp
