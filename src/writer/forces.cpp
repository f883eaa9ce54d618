// Forces and torques. The deck has loads on one node and line forces only, so whatever else acts
// between two bodies becomes a pair of opposite loads.

#include "base/tables.h"
#include "writer/mbs_writer.h"

namespace pks2inp {
namespace {

// Turns forces and torques into load records in the tables of dataModel. Vector loads and scalar
// torques go through AddLoads, which appends one record for an action-only load or two for a pair
// and hands back a span of them. SetConstant or SetCurves then fills that span, giving the second
// record the opposite sign. Scalar forces stay single records made by AddConnector. The span
// points into the table, so it must be used before the table grows again.
constexpr std::array<std::string_view, 3> kForceNames = {"Fx", "Fy", "Fz"};
constexpr std::array<std::string_view, 3> kTorqueNames = {"Tx", "Ty", "Tz"};

using EndsOfPair = std::array<ActionOnlyQuadruple, 2>;

EndsOfPair PairOf(const ActionReactionSextuple& e) {
  return {{{e.iMarkerId, e.refMarkerId, e.body1Id, e.refBodyId},
           {e.jFloatMarkerId, e.refMarkerId, e.body2Id, e.refBodyId}}};
}

// Each half of a scalar torque has its own marker as its reference.
EndsOfPair PairOf(const ConnectorQuadruple& c) {
  return {{{c.iMarkerId, c.iMarkerId, c.body1Id, c.body1Id},
           {c.jMarkerId, c.jMarkerId, c.body2Id, c.body2Id}}};
}

// Defined for the least int too.
int Negated(int id) { return static_cast<int>(0U - static_cast<unsigned>(id)); }

void SetConstant(std::span<MBS_VectorForce> loads, Point3 value) {
  // The exchange hands out the present value and leaves its opposite for the next load: (0, 0, 5)
  // goes to the first and (0, 0, -5) to the second. A single load gets the value unchanged.
  for (MBS_VectorForce& load : loads) load.constantValue = std::exchange(value, -value);
}

CurveUse OverTime(std::string_view propertyName, std::string_view label, bool negate = false) {
  // The strict variable means that a curve over something other than TIME is refused and the
  // component set to zero, instead of being read as if it were over time.
  return {.variable = "TIME",
          .propertyName = propertyName,
          .label = label,
          .strictVariable = true,
          .negate = negate};
}

void WarnOfCload(const Log& log, ListPrefix list, std::string_view what) {
  // Logged with the last entity of the list, so a long list gives one warning.
  if (!list.IsLast()) return;
  log.Line();
  log.Line("WARNING: For ABAQUS, the Action Only ", what, " are ");
  log.Line("         translated into CLOAD (the closest match). ");
  log.Line("         The translation may not be correct if the");
  log.Line("         reference body rotates during the simulation.");
}

void WarnOfReplacement(const Log& log, std::string_view label, std::string_view what) {
  log.Line();
  log.Line("WARNING: [", label, "] is replaced by a pair of");
  log.Line("         Action Only ", what, '.');
}

// Says "Constant" of the general forces too.
void WarnOfForcePairs(const Log& log, ListPrefix list) {
  if (!list.IsLast()) return;
  log.Line();
  log.Line("WARNING: The force will behave incorrectly when relative trans.");
  log.Line("         displacement occurs between the two bodies is along any ");
  log.Line("         direction perpendicular to the direction of the force.");
  log.Line("         In addition, for ABAQUS, Action Only Constant Forces are");
  log.Line("         translated into CLOAD. The translation is not correct");
  log.Line("         if the reference body is not stationary.");
}

// Axes this close point the same way: the pair's net torque is at most this part of its torque.
constexpr double kSameAxis = 1e-6;

}  // namespace

// The host's torque and its reaction act about one axis. The deck's pair acts about the z axis of
// each marker, and so cancels only where the two point the same way.
void MBS_Writer::WarnIfTorquesDoNotCancel(const EntityTriple& entity,
                                          std::span<const MBS_VectorForce> pair) const {
  const Point3 zI = dataModel.markerTable[pair[0].markerI].orientation.zAxis;
  const Point3 zJ = dataModel.markerTable[pair[1].markerI].orientation.zAxis;
  // Axes that point opposite ways differ by 2 and are reported as well. There the reversed sign
  // and the reversed axis undo each other, so the two torques add up to twice the value.
  if (Length(zI - zJ) <= kSameAxis) return;
  WarnOfEntity(entity,
               "has markers I and J whose z axes do not point the same way at the start: the deck "
               "puts its torque about I's z axis and the reaction about J's, so the pair carries a "
               "net torque");
}

std::span<MBS_VectorForce> MBS_Writer::AddLoads(std::vector<MBS_VectorForce>& table,
                                                const EntityTriple& entity,
                                                std::span<const ActionOnlyQuadruple> ends) {
  // A copy, because its id changes from one end to the next while the warnings keep the id of the
  // model.
  EntityTriple owner = entity;
  for (const auto& [markerId, refMarkerId, bodyId, refBodyId] : ends) {
    WarnIfUnattached(entity, {markerId});
    // The reference marker only lends its axes, so any body will do for it.
    if (!dataModel.markerById.Find(refMarkerId)) WarnIfUnattached(entity, {refMarkerId});
    dataModel.FillConnectorHeader(table.emplace_back(), owner,
                                  {markerId, refMarkerId, bodyId, refBodyId});
    // The second half of a pair gets the negative id, which tells the two records apart: entity 12
    // gives loads 12 and -12.
    owner.id = Negated(owner.id);
  }
  // Taken after the loop, since emplace_back may move the table and would leave an earlier span
  // dangling.
  return std::span(table).last(ends.size());
}

void MBS_Writer::SetCurves(std::span<MBS_VectorForce> loads, const VectorProperty& components,
                           const std::array<std::string_view, 3>& names) {
  for (int k = 0; k < Count(loads); ++k) {
    // The halves of a pair are numbered in the log, as Fx1 and Fx2, while a single load keeps the
    // plain Fx.
    const std::string suffix = loads.size() > 1 ? Concat(k + 1) : "";
    for (int axis = 0; axis < 3; ++axis) {
      // The second load, k == 1, has its curve negated to form the reaction. The name built here
      // is a temporary that lives until the end of this statement, which covers the call that logs
      // it.
      loads[k].componentCurve[axis] = FillCurveData(
          components[axis], OverTime(Concat(names[axis], suffix), loads[k].label, k == 1));
    }
  }
}

void MBS_Writer::SendOffActionOnlyConstantForce(ListPrefix list, const EntityTriple& entity,
                                                const ActionOnlyQuadruple& ends, Point3 force) {
  LogCount(list, "action-only constant force");
  // A span of length 1 over the one quadruple lets single loads share AddLoads with the pairs.
  SetConstant(AddLoads(dataModel.constantForceTable, entity, {&ends, 1}), force);
  WarnOfCload(log, list, "Constant Forces");
}

void MBS_Writer::SendOffActionOnlyConstantTorque(ListPrefix list, const EntityTriple& entity,
                                                 const ActionOnlyQuadruple& ends, Point3 torque) {
  LogCount(list, "action-only constant torque");
  SetConstant(AddLoads(dataModel.constantTorqueTable, entity, {&ends, 1}), torque);
  WarnOfCload(log, list, "Constant Torques");
}

void MBS_Writer::SendOffActionReactionConstantForce(ListPrefix list, const EntityTriple& entity,
                                                    const ActionReactionSextuple& ends,
                                                    Point3 force) {
  LogCount(list, "action-reaction constant force");
  // This limit holds for the whole list, so it is logged with the first entity, whereas the
  // replacement below is logged for each one.
  if (list.IsFirst()) {
    log.Line();
    log.Line("WARNING: Action Reaction Constant Force using floating markers is");
    log.Line("         not supported in this solver!");
  }
  WarnOfReplacement(log, entity.label, "Constant Forces");
  SetConstant(AddLoads(dataModel.constantForceTable, entity, PairOf(ends)), force);
  WarnOfForcePairs(log, list);
}

void MBS_Writer::SendOffActionReactionConstantTorque(ListPrefix list, const EntityTriple& entity,
                                                     const ActionReactionSextuple& ends,
                                                     Point3 torque) {
  LogCount(list, "action-reaction constant torque");
  // The halves share a reference marker, so the torques cancel wherever the two markers lie. A
  // couple has no line of action, and the warning on sideways displacement that force pairs get
  // does not apply.
  SetConstant(AddLoads(dataModel.constantTorqueTable, entity, PairOf(ends)), torque);
}

void MBS_Writer::SendOffConstantScalarForce(ListPrefix list, const EntityTriple& entity,
                                            const ConnectorQuadruple& connector, double value) {
  LogCount(list, "constant scalar force");
  // A line force acts between its two markers, so one record holds both action and reaction and no
  // sign is turned.
  AddConnector(dataModel.constantScalarForceTable, list, entity, connector).constantValue = value;
}

void MBS_Writer::SendOffConstantScalarTorque(ListPrefix list, const EntityTriple& entity,
                                             const ConnectorQuadruple& connector, double value) {
  LogCount(list, "constant scalar torque");
  const std::span<MBS_VectorForce> pair =
      AddLoads(dataModel.constantTorqueTable, entity, PairOf(connector));
  SetConstant(pair, {0.0, 0.0, value});
  // Needed here because PairOf gives the halves of a connector different reference markers. The
  // check reads marker indices that AddLoads has filled in.
  WarnIfTorquesDoNotCancel(entity, pair);
}

void MBS_Writer::SendOffActionOnlyGeneralForce(ListPrefix list, const EntityTriple& entity,
                                               const ActionOnlyQuadruple& ends,
                                               const VectorProperty& force) {
  LogCount(list, "action-only general force");
  // Loads that vary go into tables of their own, apart from the constant ones.
  SetCurves(AddLoads(dataModel.curveForceTable, entity, {&ends, 1}), force, kForceNames);
  WarnOfCload(log, list, "General Forces");
}

void MBS_Writer::SendOffActionOnlyGeneralTorque(ListPrefix list, const EntityTriple& entity,
                                                const ActionOnlyQuadruple& ends,
                                                const VectorProperty& torque) {
  LogCount(list, "action-only general torque");
  SetCurves(AddLoads(dataModel.curveTorqueTable, entity, {&ends, 1}), torque, kTorqueNames);
  WarnOfCload(log, list, "General Torques");
}

void MBS_Writer::SendOffActionReactionGeneralForce(ListPrefix list, const EntityTriple& entity,
                                                   const ActionReactionSextuple& ends,
                                                   const VectorProperty& force) {
  LogCount(list, "action-reaction general force");
  if (list.IsFirst()) {
    log.Line();
    log.Line("WARNING: Action Reaction General Force using floating markers");
    log.Line("         is not supported in this solver!");
  }
  WarnOfReplacement(log, entity.label, "General Forces");
  SetCurves(AddLoads(dataModel.curveForceTable, entity, PairOf(ends)), force, kForceNames);
  WarnOfForcePairs(log, list);
}

void MBS_Writer::SendOffActionReactionGeneralTorque(ListPrefix list, const EntityTriple& entity,
                                                    const ActionReactionSextuple& ends,
                                                    const VectorProperty& torque) {
  LogCount(list, "action-reaction general torque");
  // As with constant torques, the shared reference marker makes the halves cancel, so no check of
  // the axes follows.
  SetCurves(AddLoads(dataModel.curveTorqueTable, entity, PairOf(ends)), torque, kTorqueNames);
}

void MBS_Writer::SendOffGeneralScalarForce(ListPrefix list, const EntityTriple& entity,
                                           const ConnectorQuadruple& connector,
                                           const PropertyValueGroup& force) {
  LogCount(list, "general scalar force");
  // The reference stays valid through the next line, because FillCurveData adds nothing to this
  // table.
  MBS_ScalarForce& record = AddConnector(dataModel.curveScalarForceTable, list, entity, connector);
  record.forceCurve = FillCurveData(force, OverTime("F", entity.label));
}

void MBS_Writer::SendOffGeneralScalarTorque(ListPrefix list, const EntityTriple& entity,
                                            const ConnectorQuadruple& connector,
                                            const PropertyValueGroup& torque) {
  LogCount(list, "general scalar torque");
  const std::span<MBS_VectorForce> pair =
      AddLoads(dataModel.curveTorqueTable, entity, PairOf(connector));
  // The torque fills the z component alone. The empty x and y groups come back from FillCurveData
  // as defaults without a message, so their empty names do not reach the log, while the z halves
  // appear as T1 and T2.
  SetCurves(pair, {{{}, {}, torque}}, {"", "", "T"});
  WarnIfTorquesDoNotCancel(entity, pair);
}

}  // namespace pks2inp
