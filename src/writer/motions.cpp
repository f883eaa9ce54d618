// Joint motions.

#include <algorithm>

#include "base/tables.h"
#include "expression/evaluator.h"
#include "text/numbers.h"
#include "writer/mbs_writer.h"

namespace pks2inp {
namespace {

constexpr std::pair<JointKind, JointTableOfModel> kMovableJoints[] = {
    {JointKind::Revolute, &MBS_Model::revoluteJointTable},
    {JointKind::Translational, &MBS_Model::translationalJointTable},
    {JointKind::Cylindrical, &MBS_Model::cylindricalJointTable},
};

// The connector motion starts where the model stands, whatever start the motion gives.
std::string LostStart(const MotionStart& start) {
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

// Of the deck's tabular amplitude, which joins the points by straight lines and holds the last
// value after them. The curve starts at time 0 or before.
double ValueAtTimeZero(const XYCurve& curve) {
  const auto after = std::ranges::find_if(curve.x, [](double time) { return time >= 0.0; });
  if (after == curve.x.end()) return curve.y.back();
  const auto k = after - curve.x.begin();
  if (*after == 0.0) return curve.y[k];
  const double share = -curve.x[k - 1] / (curve.x[k] - curve.x[k - 1]);
  return curve.y[k - 1] + share * (curve.y[k] - curve.y[k - 1]);
}

// The solver counts a connector motion from where the joint starts: a displacement of the joint
// that is not 0 at time 0 moves the joint at once. Only a motion that the deck holds is named.
std::string MovedAtOnce(const MBS_JointMotion& motion, double atTimeZero) {
  if (motion.motionKind != MotionKind::Displacement || motion.jointIndex == kUnset ||
      atTimeZero == 0.0) {
    return "";
  }
  const std::string value = FormatGeneral(atTimeZero, 6);
  return Concat("has a displacement of ", value,
                " at time 0: the solver counts it from where the joint starts, so the deck moves "
                "the joint by ",
                value, " at once");
}

}  // namespace

MBS_JointMotion MBS_Writer::JointMotion(ListPrefix list, const EntityTriple& entity,
                                        const MovedJoint& joint, const MotionStart& start) {
  if (list.IsFirst()) {  // all joints have arrived by now
    for (const auto& [kind, table] : kMovableJoints) {
      const std::vector<MBS_Connector>& joints = dataModel.*table;
      for (int k = 0; k < Count(joints); ++k) movableJoints.Add({kind, joints[k].id}, k);
    }
  }
  return {.id = entity.id,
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
  if (start.motionKind != MotionKind::None) motion.value = value;
  WarnIfAny(entity, LostStart(start));
  WarnIfAny(entity, MovedAtOnce(motion, value));
  dataModel.constantJointMotionTable.push_back(std::move(motion));
}

void MBS_Writer::SendOffExpressionJointMotion(ListPrefix list, const EntityTriple& entity,
                                              const MovedJoint& joint, const MotionStart& start,
                                              std::string_view expression) {
  LogCount(list, "expression joint motion constraints");
  MBS_JointMotion motion = JointMotion(list, entity, joint, start);
  motion.expression = expression;
  WarnIfAny(entity, LostStart(start));
  if (const std::optional<double> atTimeZero = EvaluateAtZero(expression, "TIME").value) {
    WarnIfAny(entity, MovedAtOnce(motion, *atTimeZero * motion.scale));
  }
  dataModel.expressionJointMotionTable.push_back(std::move(motion));
}

void MBS_Writer::SendOffCurveJointMotion(ListPrefix list, const EntityTriple& entity,
                                         const MovedJoint& joint, const MotionStart& start,
                                         const CurveReference& curve) {
  LogCount(list, "curve joint motion constraints");
  MBS_JointMotion motion = JointMotion(list, entity, joint, start);
  if (const std::optional<int> position = CheckTimeCurve(curve.curveId)) {
    motion.curveIndex = *position;
    motion.interpolation = curve.interpolation;
    WarnIfAny(entity, LostStart(start));
    WarnIfAny(entity, MovedAtOnce(motion, ValueAtTimeZero(dataModel.xyCurveTable[*position])));
    if (motion.jointIndex != kUnset) WarnOfInterpolation(curve.curveId, curve.interpolation);
    dataModel.curveJointMotionTable.push_back(std::move(motion));
  } else {
    log.Line("       This motion will be ignored.");  // two blanks fewer than elsewhere
  }
  if (list.IsLast() && Count(dataModel.curveJointMotionTable) < list.count) {
    log.Line("         Skipping illegal motions ...");
  }
}

}  // namespace pks2inp
