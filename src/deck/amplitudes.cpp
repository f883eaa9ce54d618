// The amplitudes. Writing them also lists, for the step, the motions and loads that use them.

#include "base/tables.h"
#include "deck/deck_smith.h"
#include "expression/evaluator.h"

namespace pks2inp {
namespace {

constexpr std::string_view kTime = "TIME";
constexpr std::string_view kTabular = "TABULAR";
constexpr std::string_view kEquallySpaced = "EQUALLY SPACED, FIXED INTERVAL=";

template <class... Definition>
void WriteAmplitude(DeckFile& deck, std::string_view name, std::span<const double> values,
                    const Definition&... definition) {
  deck.Separator();
  deck.Line("*AMPLITUDE, NAME=", Quoted(name), ", DEFINITION=", definition..., ", SMOOTH=0.05");
  deck.WriteValueList(values);
}

void WriteCurveAmplitude(DeckFile& deck, std::string_view name, const CurveData& curve) {
  if (curve.kind == CurveKind::Samples) {
    WriteAmplitude(deck, name, curve.values, kEquallySpaced, Parameter{curve.step},
                   ", BEGIN=", Parameter{curve.start});
  } else {
    WriteAmplitude(deck, name, curve.values, kTabular);
  }
}

std::string NameOf(const MBS_JointMotion& motion) {
  return Concat("motion ", motion.id, " [", motion.label, ']');
}

// Without its joint a motion would name an element set that does not exist.
bool CheckJoint(const Log& log, const MBS_JointMotion& motion) {
  if (motion.jointIndex != kUnset) return true;
  log.Line();
  log.Line("WARNING: No revolute, translational or cylindrical joint found for ", NameOf(motion),
           ". It will not be translated!");
  return false;
}

}  // namespace

void DeckSmith::WriteAmplitudes() {
  deckFile.Banner("**  AMPLITUDE (CURVE DATA)  *");
  WriteMotionAmplitudes();
  WriteLoadAmplitudes(model->curveForceTable, 'F', kFirstForceDof);
  WriteLoadAmplitudes(model->curveTorqueTable, 'T', kFirstTorqueDof);
  WriteLineForceAmplitudes();
  deckFile.Separator();
  deckFile.Line("*AMPLITUDE, NAME=STEP");
  deckFile.Data(0.0, 1.0, 1.0, 1.0);
}

// A motion names no node, and sampling its expression is costly.
void DeckSmith::WriteMotionAmplitudes() {
  if (isRehearsal) return;
  for (const MBS_JointMotion& motion : model->constantJointMotionTable) {
    if (CheckJoint(log, motion)) constantMotions.push_back({&motion, motion.value, "STEP"});
  }
  for (const MBS_JointMotion& motion : model->expressionJointMotionTable) {
    if (CheckJoint(log, motion)) WriteExpressionAmplitude(motion);
  }
  for (const MBS_JointMotion& motion : model->curveJointMotionTable) {
    if (!CheckJoint(log, motion)) continue;
    WriteAmplitude(deckFile, AddCurveMotion(motion), model->xyCurveTable[motion.curveIndex].Pairs(),
                   kTabular);
  }
}

// An expression of numbers alone needs no amplitude of its own.
void DeckSmith::WriteExpressionAmplitude(const MBS_JointMotion& motion) {
  const Evaluation atZero = EvaluateAtZero(motion.expression, kTime);
  if (atZero.IsConstant()) {
    if (!atZero.value) WarnNotEvaluated(log, NameOf(motion));
    constantMotions.push_back({&motion, atZero.value.value_or(0.0) * motion.scale, "STEP"});
    return;
  }
  const SampleGrid grid = TimeGrid(endTime, samplingSteps);
  const Samples samples = SampleExpression(motion.expression, kTime, grid, motion.scale);
  if (!samples.complete) WarnNotEvaluated(log, NameOf(motion));
  WriteAmplitude(deckFile, AddCurveMotion(motion), samples.values, kEquallySpaced,
                 Parameter{grid.step}, ", BEGIN=0.0");
}

std::string DeckSmith::AddCurveMotion(const MBS_JointMotion& motion) {
  std::string name = Concat("MOTION_CURVE/", curveMotions.size() + 1);
  curveMotions.push_back({&motion, 1.0, Quoted(name)});
  return name;
}

// A component lies along an axis of the reference marker. Its one amplitude drives a load in each
// global direction in which that axis has a share.
void DeckSmith::WriteLoadAmplitudes(const std::vector<MBS_VectorForce>& loads, char letter,
                                    int firstDof) {
  int number = 0;
  for (const MBS_VectorForce& load : loads) {
    const Orientation cosines = DirectionCosines(load);
    for (int axis = 0; axis < 3; ++axis) {
      const CurveData& curve = load.componentCurve[axis];
      if (IsConstant(curve)) continue;
      const std::string name = Concat("ACTION_", letter, "XYZ"[axis], "_CURVE ", ++number);
      WriteCurveAmplitude(deckFile, name, curve);
      for (const NodalLoad& share : NodalLoads(load, cosines.Axis(axis), firstDof)) {
        curveLoads.push_back({share, name});
      }
    }
  }
}

void DeckSmith::WriteLineForceAmplitudes() {
  for (int k = 0; k < Count(model->curveScalarForceTable); ++k) {
    const CurveData& curve = model->curveScalarForceTable[k].forceCurve;
    if (IsConstant(curve)) continue;
    const std::string name = Concat("LINE FORCE CURVE ", curveLineForces.size() + 1);
    WriteCurveAmplitude(deckFile, name, curve);
    curveLineForces.push_back({k, name});
  }
}

}  // namespace pks2inp
