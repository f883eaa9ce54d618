/*
 * One constant table holds, for a kind of joint, the constraints it imposes and its report label.
 * The other functions look the row up, and the weight follows from the constraints, so a new kind
 * needs one row here.
 */
#include "topology/joint_types.h"

#include <string_view>

#include "base/geometry.h"
#include "base/tables.h"

namespace pks2inp {
namespace {

struct JointTypeRow {
  JointType type;
  int constraints;
  std::string_view label;
};

constexpr JointTypeRow kJointTypes[] = {
    {JointType::Ball, 3, " [Ball Joint]"},
    {JointType::Revolute, 5, " [Revolute Joint]"},
    {JointType::Translational, 5, " [Translational Joint]"},
    {JointType::Universal, 4, " [Universal Joint]"},
    {JointType::Cylindrical, 4, " [Cylindrical Joint]"},
    {JointType::Planar, 3, " [Planar Joint]"},
    {JointType::Fixed, 6, " [Fixed Joint]"},
    {JointType::ConstantVelocity, 4, " [Convel Joint]"},
    {JointType::Free, 0, " [Free Joint]"},
    {JointType::Inline, 2, " [Inline Joint]"},
    {JointType::Inplane, 1, " [Inplane Joint]"},
    {JointType::Orientation, 3, " [Orientation Joint]"},
    {JointType::ParallelAxes, 2, " [Parallel axes Joint]"},
    {JointType::PerpendicularAxes, 1, " [perpendicular Joint]"},  // lower case on purpose
    {JointType::TwoJointCoupler, 1, " [Two-Joint Coupler]"},
};

// A type without a row, such as None, gets a default row: no constraints and an empty label. Its
// weight is then kBodyDof, the same as that of a free joint.
JointTypeRow RowOf(JointType type) {
  const JointTypeRow* row = FindRow(kJointTypes, &JointTypeRow::type, type);
  return row ? *row : JointTypeRow{};
}

}  // namespace

int JointTypeConstraints(JointType type) { return RowOf(type).constraints; }

// A revolute joint leaves kBodyDof - 5, an inplane joint kBodyDof - 1. The spanning tree prefers
// small weights, so loose joints tend to be cut.
float JointTypeEdgeWeight(JointType type) {
  return static_cast<float>(kBodyDof - JointTypeConstraints(type));
}

void AppendJointTypeLabel(JointType type, std::string& text) { text += RowOf(type).label; }

}  // namespace pks2inp
