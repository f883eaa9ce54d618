#include "senders/core/motions.h"

#include "access/objects.h"
#include "base/tables.h"
#include "senders/core/conventions.h"
#include "text/numbers.h"

namespace pks2inp {
namespace {

using T = ModelTraversal;
using Api = Model_API;

// How a motion's value is given.
enum class Form { Constant, Expression, Curve, User };
constexpr int kForms = 4;

// Joint motions, then marker motions; each in the order of Form.
constexpr MotionList kMotionLists[2 * kForms] = {
    {&T::constJointMotions, &T::constJointMotionRecords},
    {&T::exprJointMotions, &T::exprJointMotionRecords},
    {&T::curveJointMotions, &T::curveJointMotionRecords},
    {&T::userJointMotions, &T::userJointMotionRecords},
    {&T::constMarkerMotions, &T::constMarkerMotionRecords},
    {&T::exprMarkerMotions, &T::exprMarkerMotionRecords},
    {&T::curveMarkerMotions, &T::curveMarkerMotionRecords},
    {&T::userMarkerMotions, &T::userMarkerMotionRecords},
};

Form ReadForm(const Members& m) {
  if (m.Flag("user")) return Form::User;
  if (IsLinearProperty(m, "value")) return Form::Constant;
  return ReadPropertyValue(m, "value").isCurve ? Form::Curve : Form::Expression;
}

MotionStart ReadStart(const Members& m) {
  const std::string type = m.Text("itype");
  if (type == "DISP") return {MotionKind::Displacement};
  if (type == "VEL") return {MotionKind::Velocity, m.Real("ic_disp")};
  if (type == "ACCL") return {MotionKind::Acceleration, m.Real("ic_disp"), m.Real("ic_vel")};
  return {};
}

MovedJoint ReadJoint(const Members& m) {
  const int id = m.Int("jt.id");
  const std::string type = m.Text("jt.type");
  if (type == "RevJoint") return {id, JointKind::Revolute, DofKind::Rotational};
  if (type == "TransJoint") return {id, JointKind::Translational, DofKind::Translational};
  if (type != "CylJoint") return {id};
  return {id, JointKind::Cylindrical, DofKindOf(m.Shared().Text("jt_type"))};
}

MovedMarkers ReadMarkers(const Members& m) {
  return {m.Int("i.id"), m.Int("j.id"), m.Shared().Text("direction").substr(0, 3)};
}

void AttachToGraph(ModelTraversal& traversal, const Members& m, const MovedJoint& joint,
                   int motionNumber, EdgeMotion motionKind) {
  const auto position = traversal.jointByTypeAndId.Find({m.Text("jt.type"), joint.jointId});
  traversal.jointEdges.AttachMotionToEdge(motionNumber, motionKind, joint.jointKind,
                                          position.value_or(-1));
}

// What is moved is a MovedJoint or a MovedMarkers.
template <class Moved>
struct MotionOperations {
  template <class Value>
  using Listed = void (Api::*)(ListPrefix, const EntityTriple&, const Moved&, const MotionStart&,
                               Value);

  Listed<double> constant;
  Listed<std::string_view> expression;
  Listed<const CurveReference&> curve;
  void (Api::*user)(const EntityTriple&, const Moved&, const MotionStart&,
                    const UserSubroutineTriple&);
};

constexpr MotionOperations<MovedJoint> kJointOperations{
    &Api::SendOffConstantJointMotion, &Api::SendOffExpressionJointMotion,
    &Api::SendOffCurveJointMotion, &Api::SendOffUserSubJointMotion};

constexpr MotionOperations<MovedMarkers> kMarkerOperations{
    &Api::SendOffConstantMarkerMotion, &Api::SendOffExpressionMarkerMotion,
    &Api::SendOffCurveMarkerMotion, &Api::SendOffUserSubMarkerMotion};

template <class Moved>
void Send(Api& writer, const MotionOperations<Moved>& operations, ListPrefix list, const Members& m,
          const MotionRecord& record, const Moved& moved) {
  const EntityTriple entity{record.id, record.varname, m.Object().GetFullLocalLabel()};
  const PropertyValueGroup value = ReadPropertyValue(m, "value");
  switch (ReadForm(m)) {
    case Form::Constant:
      return (writer.*operations.constant)(list, entity, moved, record.start,
                                           ParseReal(value.expression));
    case Form::Expression:
      return (writer.*operations.expression)(list, entity, moved, record.start, value.expression);
    case Form::Curve:
      return (writer.*operations.curve)(
          list, entity, moved, record.start,
          {value.interpolation, value.independentVariable, value.curveId});
    case Form::User:
      return (writer.*operations.user)(entity, moved, record.start,
                                       ReadUserSubroutine(m, "MOTSUB"));
  }
}

}  // namespace

std::span<const MotionList> MotionLists() { return kMotionLists; }

void ClassifyMotion(ModelTraversal& traversal, int /*index*/, int /*count*/, pksIObject& motion) {
  const Members m(motion);
  const Form form = ReadForm(m);
  const bool isMarkerMotion = m.Shared().Flag("use_markers");
  const int id = m.Int("id");
  const MotionStart start = ReadStart(m);
  // A motion of no kind would hold its joint where it stands.
  if (start.motionKind == MotionKind::None) return WarnOfUnknownType(m, "itype");
  const MotionList& list = kMotionLists[(isMarkerMotion ? kForms : 0) + static_cast<int>(form)];
  std::vector<MotionRecord>& records = traversal.*list.records;
  AppendHandleCopy(traversal.*list.handles, motion);
  records.push_back({motion.GetFullLocalVarname(), id, start, isMarkerMotion});

  MotionRecord& record = records.back();
  if (isMarkerMotion) {
    record.markers = ReadMarkers(m);
    return;
  }
  record.joint = ReadJoint(m);
  if (form == Form::Constant || form == Form::Expression) {
    AttachToGraph(traversal, m, record.joint, Count(records),
                  form == Form::Constant ? EdgeMotion::Constant : EdgeMotion::Expression);
  }
}

void EmitMotion(ModelTraversal& traversal, int index, int count, pksIObject& motion,
                const std::vector<MotionRecord>& records) {
  const Members m(motion);
  const MotionRecord& record = records[index];
  if (record.isMarkerMotion) {
    Send(traversal.modelWriter, kMarkerOperations, {count, index}, m, record, record.markers);
  } else {
    Send(traversal.modelWriter, kJointOperations, {count, index}, m, record, record.joint);
  }
}

}  // namespace pks2inp
