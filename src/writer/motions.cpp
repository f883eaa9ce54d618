// Joint motions.

#include "base/tables.h"
#include "text/numbers.h"
#include "writer/mbs_writer.h"

namespace pks2inp {
namespace {

// The joint kinds that a motion can find its joint in. A joint of a kind that is not listed here
// is never indexed, so its motion keeps kUnset as jointIndex.
constexpr std::pair<JointKind, JointTableOfModel> kMovableJoints[] = {
    {JointKind::Revolute, &MBS_Model::revoluteJointTable},
    {JointKind::Translational, &MBS_Model::translationalJointTable},
    {JointKind::Cylindrical, &MBS_Model::cylindricalJointTable},
};

// The connector motion starts where the model stands, whatever start the motion gives.
std::string LostStart(const MotionStart& start) {
  // With ic_disp 0 and ic_vel 2.5 the text is "has initial values that the deck does not carry:
  // ic_vel 2.5". With both at zero it stays empty, which WarnIfAny takes as no warning.
  std::string lost;
  const auto add = [&](std::string_view name, double value) {
    if (value == 0.0) return;
    lost += Concat(lost.empty() ? "has initial values that the deck does not carry: " : ", ", name,
                   ' ', FormatGeneral(value, 6));
  };
  add("ic_disp", start.icDisplacement);
  add("ic_vel", start.icVelocity);
  return lost;
}

}  // namespace

// Fills the part common to the three kinds of motion; the value, expression or curve is left to
// the caller. A joint that is not found gives no warning here, only kUnset.
MBS_JointMotion MBS_Writer::JointMotion(ListPrefix list, const EntityTriple& entity,
                                        const MovedJoint& joint, const MotionStart& start) {
  if (list.IsFirst()) {  // all joints have arrived by now
    for (const auto& [kind, table] : kMovableJoints) {
      const std::vector<MBS_Connector>& joints = dataModel.*table;
      // The position k counts within the table of one kind, so revolute joint 3 and cylindrical
      // joint 3 are separate keys, and jointIndex has a meaning only together with jointKind.
      for (int k = 0; k < Count(joints); ++k) movableJoints.Add({kind, joints[k].id}, k);
    }
  }
  return {.id = entity.id,
          .name = entity.varname,
          .label = entity.label,
          .jointIndex = movableJoints.Find({joint.jointKind, joint.jointId}).value_or(kUnset),
          .jointKind = joint.jointKind,
          .direction = joint.dofKind,
          .motionKind = start.motionKind,
          .icDisplacement = start.icDisplacement,
          .icVelocity = start.icVelocity};
}

void MBS_Writer::SendOffConstantJointMotion(ListPrefix list, const EntityTriple& entity,
                                            const MovedJoint& joint, const MotionStart& start,
                                            double value) {
  LogCount(list, "constant joint motion constraints");
  MBS_JointMotion motion = JointMotion(list, entity, joint, start);
  // For MotionKind::None the record keeps its default value and the one passed in is dropped.
  if (start.motionKind != MotionKind::None) motion.value = value;
  dataModel.constantJointMotionTable.push_back(std::move(motion));
  // LostStart reads the caller's start and not the record, which has been moved from by now.
  WarnIfAny(entity, LostStart(start));
}

void MBS_Writer::SendOffExpressionJointMotion(ListPrefix list, const EntityTriple& entity,
                                              const MovedJoint& joint, const MotionStart& start,
                                              std::string_view expression) {
  LogCount(list, "expression joint motion constraints");
  MBS_JointMotion motion = JointMotion(list, entity, joint, start);
  // Stored as text; nothing is parsed or sampled at this point.
  motion.expression = expression;
  dataModel.expressionJointMotionTable.push_back(std::move(motion));
  WarnIfAny(entity, LostStart(start));
}

void MBS_Writer::SendOffCurveJointMotion(ListPrefix list, const EntityTriple& entity,
                                         const MovedJoint& joint, const MotionStart& start,
                                         const CurveReference& curve) {
  LogCount(list, "curve joint motion constraints");
  // Comes before the curve check on purpose: the first motion of the list fills the joint index,
  // which later motions need even if this one is ignored.
  MBS_JointMotion motion = JointMotion(list, entity, joint, start);
  if (const std::optional<int> position = CheckTimeCurve(curve.curveId)) {
    // The record refers to the curve by its position, not by the id that the sender uses.
    motion.curveIndex = *position;
    motion.interpolation = curve.interpolation;
    // Without its joint the motion does not count as bringing the curve into the deck, so the
    // interpolation is not warned of.
    if (motion.jointIndex != kUnset) WarnOfInterpolation(curve.curveId, curve.interpolation);
    dataModel.curveJointMotionTable.push_back(std::move(motion));
    WarnIfAny(entity, LostStart(start));
  } else {
    log.Line("       This motion will be ignored.");  // two blanks fewer than elsewhere
  }
  // Ignored motions leave the table short: with 5 announced and one refused it holds 4, and the
  // last call logs this single closing line.
  if (list.IsLast() && Count(dataModel.curveJointMotionTable) < list.count) {
    log.Line("         Skipping illegal motions ...");
  }
}

}  // namespace pks2inp
