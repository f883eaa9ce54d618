/*
 * Files motions into eight pairs of lists, by what they move and by how their value is given, and
 * later sends them from there. ClassifyMotion adds a handle and a record at the same position of
 * one pair, and ties constant and expression motions of joints to the edges of the joint graph.
 * EmitMotion takes the record by that position, reads the value from the host again and picks the
 * writer operation that fits. Joints have to be classified first, since the graph is reached
 * through their positions.
 */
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
// This has to equal the number of enumerators in Form, since it is the distance in the table from
// a joint motion's row to the marker motion's row of the same form.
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

// The default form is User, so an empty MotionValue already describes a user motion.
struct MotionValue {
  Form form = Form::User;
  PropertyValueGroup value;
};

// The value of a motion that is not a user motion; a user subroutine's value is not read.
MotionValue ReadValue(const Members& m, bool user) {
  if (user) return {};
  PropertyReading reading = ReadProperty(m, "value");
  // A curve is asked for first, so whether the reading is linear matters only for a value that is
  // not a curve.
  const Form form = reading.value.isCurve ? Form::Curve
                    : reading.isLinear    ? Form::Constant
                                          : Form::Expression;
  return {form, std::move(reading.value)};
}

// A start needs the quantities below the one prescribed: none for a displacement, the displacement
// for a velocity, and both displacement and velocity for an acceleration. Any other text gives the
// default start, which ClassifyMotion tests for.
MotionStart ReadStart(const Members& m) {
  const std::string type = m.Text("itype");
  if (type == "DISP") return {MotionKind::Displacement};
  if (type == "VEL") return {MotionKind::Velocity, m.Real("ic_disp")};
  if (type == "ACCL") return {MotionKind::Acceleration, m.Real("ic_disp"), m.Real("ic_vel")};
  return {};
}

// The joint of the host type given; shared is where the members of a pair are.
MovedJoint ReadJoint(const Members& shared, int id, std::string_view type) {
  if (type == "RevJoint") return {id, JointKind::Revolute, DofKind::Rotational};
  if (type == "TransJoint") return {id, JointKind::Translational, DofKind::Translational};
  // Joints of other types keep their id but no kind. Only a cylindrical joint has to be asked
  // which of its two freedoms is moved, as the type settles it for the two above.
  if (type != "CylJoint") return {id};
  return {id, JointKind::Cylindrical, DofKindOf(shared.Text("jt_type"))};
}

// The marker ids are the motion's own, while the direction belongs to the pair. At most three
// characters of the direction are kept, and a shorter text stays whole.
MovedMarkers ReadMarkers(const Members& m, const Members& shared) {
  return {m.Int("i.id"), m.Int("j.id"), shared.Text("direction").substr(0, 3)};
}

void AttachToGraph(ModelTraversal& traversal, std::string_view jointType, const MovedJoint& joint,
                   int motionNumber, EdgeMotion motionKind) {
  // The position of the joint is looked up by type and id together. A joint that is not found is
  // passed on as -1, not skipped.
  const auto position = traversal.jointByTypeAndId.Find({std::string(jointType), joint.jointId});
  traversal.jointEdges.AttachMotionToEdge(motionNumber, motionKind, joint.jointKind,
                                          position.value_or(-1));
}

// What is moved is a MovedJoint or a MovedMarkers.
template <class Moved>
struct MotionOperations {
  // The three listed forms differ only in the type of their last argument. The user form takes no
  // list prefix, so it is declared apart.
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

// The form is worked out afresh from the host, not taken from the list that the motion came from.
// What is moved and how it starts come from the record instead, so the two must describe the same
// motion.
template <class Moved>
void Send(Api& writer, const MotionOperations<Moved>& operations, ListPrefix list, const Members& m,
          const MotionRecord& record, const Moved& moved) {
  const EntityTriple entity{record.id, record.varname, m.Object().GetFullLocalLabel()};
  const auto [form, value] = ReadValue(m, m.Flag("user"));
  switch (form) {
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
  const bool user = m.Flag("user");
  const Members shared = m.Shared();
  const bool isMarkerMotion = shared.Flag("use_markers");
  const Form form = ReadValue(m, user).form;
  std::string varname = motion.GetFullLocalVarname();
  const int id = m.Int("id");
  const MotionStart start = ReadStart(m);
  // A motion of no kind would hold its joint where it stands.
  if (start.motionKind == MotionKind::None) return WarnOfUnknownType(m, "itype");
  // A marker motion given by a curve has row 4 + 2 = 6, the curve marker motions. Changing the
  // order of Form or of the table alone would file motions in the wrong lists.
  const MotionList& list = kMotionLists[(isMarkerMotion ? kForms : 0) + static_cast<int>(form)];
  std::vector<MotionRecord>& records = traversal.*list.records;
  // Handle and record are added together, after the last early return that would leave one without
  // the other. EmitMotion relies on both having the same index.
  AppendHandleCopy(traversal.*list.handles, motion);
  records.push_back({std::move(varname), id, start, isMarkerMotion});

  MotionRecord& record = records.back();
  if (isMarkerMotion) {
    record.markers = ReadMarkers(m, shared);
    return;
  }
  const int jointId = m.Int("jt.id");
  const std::string jointType = m.Text("jt.type");
  record.joint = ReadJoint(shared, jointId, jointType);
  // Only these two forms go into the graph; joint motions by curve or by user subroutine are filed
  // but leave the edge as it is.
  if (form == Form::Constant || form == Form::Expression) {
    // The record is already in the list, so the count is its number starting from one: the first
    // motion of a list is attached as 1, not 0.
    AttachToGraph(traversal, jointType, record.joint, Count(records),
                  form == Form::Constant ? EdgeMotion::Constant : EdgeMotion::Expression);
  }
}

void EmitMotion(ModelTraversal& traversal, int index, int count, pksIObject& motion,
                const std::vector<MotionRecord>& records) {
  const Members m(motion);
  // The records must be those paired with the list of handles that is being sent, since the index
  // is used without a check.
  const MotionRecord& record = records[index];
  if (record.isMarkerMotion) {
    Send(traversal.modelWriter, kMarkerOperations, {count, index}, m, record, record.markers);
  } else {
    Send(traversal.modelWriter, kJointOperations, {count, index}, m, record, record.joint);
  }
}

}  // namespace pks2inp
