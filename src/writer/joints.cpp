// Joints and couplers.

#include "writer/mbs_writer.h"

namespace pks2inp {

// The thirteen operations differ only in their table and in their name in the log.
#define JOINT_OPERATION(operation, table, what)                                        \
  void MBS_Writer::operation(ListPrefix list, const EntityTriple& entity,              \
                             const ConnectorQuadruple& connector, TreeCode treeCode) { \
    LogCount(list, what);                                                              \
    AddConnector(dataModel.table, list, entity, connector).treeDirection = treeCode;   \
  }

// Records joints and couplers in the tables of dataModel. A joint operation logs its count, lets
// AddConnector append a record to the table of its kind and sets the tree direction on the record
// that comes back. A two-joint coupler holds the connector headers of both joints in one record of
// its own, and a three-joint coupler is reported and left out.
JOINT_OPERATION(SendOffSphericalJoint, sphericalJointTable, "spherical joints")
JOINT_OPERATION(SendOffFixedJoint, fixedJointTable, "fixed joints")
JOINT_OPERATION(SendOffRevoluteJoint, revoluteJointTable, "revolute joints")
JOINT_OPERATION(SendOffTranslationalJoint, translationalJointTable, "translational joints")
JOINT_OPERATION(SendOffCylindricalJoint, cylindricalJointTable, "cylindrical joints")
JOINT_OPERATION(SendOffUniversalJoint, universalJointTable, "universal joints")
JOINT_OPERATION(SendOffInlineJoint, inlineJointTable, "inline joints")
JOINT_OPERATION(SendOffOrientationJoint, orientationJointTable, "orientation joints")
JOINT_OPERATION(SendOffConstantVelocityJoint, constantVelocityJointTable,
                "constant velocity joints")
JOINT_OPERATION(SendOffPerpendicularJoint, perpendicularJointTable, "perpendicular joints")
JOINT_OPERATION(SendOffInplaneJoint, inplaneJointTable, "inplane joints")
JOINT_OPERATION(SendOffPlanarJoint, planarJointTable, "planar joints")
JOINT_OPERATION(SendOffParallelAxesJoint, parallelAxesJointTable, "parallel axes joints")

#undef JOINT_OPERATION

void MBS_Writer::SendOffTwoJointCoupler(ListPrefix list, const EntityTriple& entity,
                                        const std::array<CoupledJoint, 2>& joints, double ratio) {
  LogCount(list, "two-joint coupler constraints");
  MBS_Coupler coupler{
      .id = entity.id, .joint1Kind = joints[0].dof, .joint2Kind = joints[1].dof, .ratio = ratio};
  // The headers are copies made from the connectors passed in, not links to records in the joint
  // tables. Both carry the coupler's entity, and their order must match joint1Kind and joint2Kind
  // above.
  dataModel.FillConnectorHeader(coupler.joint1, entity, joints[0].connector);
  dataModel.FillConnectorHeader(coupler.joint2, entity, joints[1].connector);
  // Added once both headers are filled, so the table does not hold a half-built coupler. The local
  // is moved from and must not be read afterwards.
  dataModel.couplerTable.push_back(std::move(coupler));
}

void MBS_Writer::SendOffThreeJointCoupler(ListPrefix list, const EntityTriple& /*entity*/,
                                          const std::array<CoupledJoint, 3>& /*joints*/,
                                          double /*ratio1*/, double /*ratio2*/) {
  LogCount(list, "three-joint coupler constraints");
  log.Line();
  // Logged for each such coupler, not once per list. Nothing is stored, so couplerTable can hold
  // fewer entries than the model has couplers.
  log.Line(
      "WARNING: Three-joint coupler constraint NOT supported. This element will not be "
      "translated!");
}

}  // namespace pks2inp
