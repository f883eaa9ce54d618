/*
 * Sends joints to the solver's writer by way of a table that ties each host type to its traversal
 * list, its edge type in the body-joint graph and a writer operation. EmitJoint reads the id,
 * names and connector, finds the row and calls its operation with a code for the joint's place in
 * the spanning tree. Initial conditions follow the joint that they refer to by id. The tree codes
 * come from the traversal, so where the tree is in use they must be there before a joint is sent.
 */
#include "senders/core/joints.h"

#include "base/tables.h"
#include "senders/core/conventions.h"

namespace pks2inp {
namespace {

using T = ModelTraversal;
using Api = Model_API;

// Rows that stop after the list keep the defaults of JointFamily, so they have no edge type and no
// operation. AtPointJoint differs from BallJoint in its name alone.
constexpr JointFamily kJointFamilies[] = {
    {"BallJoint", &T::ballJoints, JointType::Ball, &Api::SendOffSphericalJoint},
    {"AtPointJoint", &T::ballJoints, JointType::Ball, &Api::SendOffSphericalJoint},
    {"RevJoint", &T::revoluteJoints, JointType::Revolute, &Api::SendOffRevoluteJoint},
    {"TransJoint", &T::translationalJoints, JointType::Translational,
     &Api::SendOffTranslationalJoint},
    {"UJoint", &T::universalJoints, JointType::Universal, &Api::SendOffUniversalJoint},
    {"CylJoint", &T::cylindricalJoints, JointType::Cylindrical, &Api::SendOffCylindricalJoint},
    {"PlanarJoint", &T::planarJoints, JointType::Planar, &Api::SendOffPlanarJoint},
    {"FixedJoint", &T::fixedJoints, JointType::Fixed, &Api::SendOffFixedJoint},
    {"CVJoint", &T::cvJoints, JointType::ConstantVelocity, &Api::SendOffConstantVelocityJoint},
    {"InlineJoint", &T::inlineJoints, JointType::Inline, &Api::SendOffInlineJoint},
    {"InplaneJoint", &T::inplaneJoints, JointType::Inplane, &Api::SendOffInplaneJoint},
    {"OrientJoint", &T::orientationJoints, JointType::Orientation, &Api::SendOffOrientationJoint},
    {"ParallelAxesJoint", &T::parallelAxesJoints, JointType::ParallelAxes,
     &Api::SendOffParallelAxesJoint},
    {"PerpAxesJoint", &T::perpAxesJoints, JointType::PerpendicularAxes,
     &Api::SendOffPerpendicularJoint},
    {"ScrewJoint", &T::screwJoints},
    {"PointToCurveJoint", &T::pointToCurveJoints},
    {"CurveToCurveJoint", &T::curveToCurveJoints},
    {"PointToSurfaceJoint", &T::pointToSurfaceJoints},
    {"CurveToSurfaceJoint", &T::curveToSurfaceJoints},
    {"SurfaceToSurfaceJoint", &T::surfaceToSurfaceJoints},
};

// With the tree in use, a pair of bodies that has no entry is a cut joint. Without it the map is
// not consulted, and the answer is NoTree whatever the map holds.
TreeCode GetJointTreeDirection(const ModelTraversal& traversal, int body1Id, int body2Id) {
  if (!traversal.useSpanningTree) return TreeCode::NoTree;
  const auto found = traversal.treeCodeByBodyIds.find({body1Id, body2Id});
  return found == traversal.treeCodeByBodyIds.end() ? TreeCode::Cut : found->second;
}

// Only these three kinds have initial conditions: both flags, then the velocities that they give.
void EmitInitialConditions(Api& writer, const Members& m, int id, JointType type) {
  if (type != JointType::Revolute && type != JointType::Translational &&
      type != JointType::Cylindrical) {
    return;
  }
  StartVelocity translational{.use = m.Flag("ic_use_trans")};
  StartVelocity rotational{.use = m.Flag("ic_use_rot")};
  // With neither flag set nothing is sent, so the solver is not given a start velocity of zero as
  // if the model had asked for it.
  if (!translational.use && !rotational.use) return;
  if (translational.use) translational.velocity = m.Real("ic_trans_vel");
  if (rotational.use) rotational.velocity = m.Real("ic_rot_vel");
  if (type == JointType::Revolute) {
    writer.SendOffRevoluteJointIC(id, rotational.velocity);
  } else if (type == JointType::Translational) {
    writer.SendOffTranslationalJointIC(id, translational.velocity);
  } else {
    writer.SendOffCylindricalJointIC(id, translational, rotational);
  }
}

}  // namespace

const JointFamily* FindJointFamily(std::string_view hostType) {
  return FindRow(kJointFamilies, &JointFamily::hostType, hostType);
}

void EmitJoint(ModelTraversal& traversal, int index, int count, pksIObject& joint) {
  Api& writer = traversal.modelWriter;
  const Members m(joint);
  const int id = m.Int("id");
  const ConnectorQuadruple connector = ReadConnector(m);
  const EntityTriple entity{id, joint.GetFullLocalVarname(), joint.GetFullLocalLabel()};
  const std::string type = m.Text("type");
  // A screw joint needs its pitch, for which the common operations have no argument. It must leave
  // before the lookup, since its row has no operation and the test below would drop it.
  if (type == "ScrewJoint") return writer.SendOffScrewJoint(entity, connector, m.Real("pitch"));

  const JointFamily* family = FindJointFamily(type);
  // A type without a row and a row without an operation end alike: nothing is sent and no warning
  // is given.
  if (!family || !family->operation) return;
  const TreeCode treeCode = GetJointTreeDirection(traversal, connector.body1Id, connector.body2Id);
  (writer.*family->operation)({count, index}, entity, connector, treeCode);
  EmitInitialConditions(writer, m, entity.id, family->edgeType);
}

}  // namespace pks2inp
