// The amplitudes. Writing them also lists, for the step, the motions and loads that use them.

#include <algorithm>
#include <cmath>

#include "base/tables.h"
#include "deck/deck_smith.h"
#include "expression/evaluator.h"
#include "text/numbers.h"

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

// Of a tabular amplitude, which joins the points by straight lines and holds the last value after
// them. The writer keeps only a curve that starts at time 0 or before.
double ValueAtTimeZero(const XYCurve& curve) {
  const auto after = std::ranges::find_if(curve.x, [](double time) { return time >= 0.0; });
  if (after == curve.x.end()) return curve.y.back();
  const auto k = after - curve.x.begin();
  if (*after == 0.0) return curve.y[k];
  const double share = -curve.x[k - 1] / (curve.x[k] - curve.x[k - 1]);
  return curve.y[k - 1] + share * (curve.y[k] - curve.y[k - 1]);
}

// Rounding leaves a start of a few units in the last place of the motion's size (the largest
// absolute value that the deck gives it), which moves nothing; the floor holds a motion that is all
// rounding.
bool StartsStill(double atTimeZero, std::span<const double> values) {
  constexpr double kShareOfSize = 1e-9;
  constexpr double kFloor = 1e-12;
  double size = 0.0;
  for (const double value : values) size = std::max(size, std::abs(value));
  return std::abs(atTimeZero) <= std::max(kFloor, kShareOfSize * size);
}

// The solver counts a connector motion from where the joint starts, so a displacement that is not 0
// at time 0 moves the joint at once.
void WarnIfMovedAtOnce(const Log& log, const MBS_JointMotion& motion, double atTimeZero,
                       std::span<const double> values) {
  if (motion.motionKind != MotionKind::Displacement || StartsStill(atTimeZero, values)) return;
  const std::string value = FormatGeneral(atTimeZero, 6);
  log.Line();
  log.Line("WARNING: ", WarningName({motion.id, motion.name, motion.label}),
           " has a displacement of ", value,
           " at time 0: the solver counts it from where the joint starts, so the deck moves the "
           "joint by ",
           value, " at once!");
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
    if (!CheckJoint(log, motion)) continue;
    constantMotions.push_back({&motion, motion.value, "STEP"});
    WarnIfMovedAtOnce(log, motion, motion.value, {&motion.value, 1});
  }
  for (const MBS_JointMotion& motion : model->expressionJointMotionTable) {
    if (CheckJoint(log, motion)) WriteExpressionAmplitude(motion);
  }
  for (const MBS_JointMotion& motion : model->curveJointMotionTable) {
    if (!CheckJoint(log, motion)) continue;
    const XYCurve& curve = model->xyCurveTable[motion.curveIndex];
    WriteAmplitude(deckFile, AddCurveMotion(motion), curve.Pairs(), kTabular);
    WarnIfMovedAtOnce(log, motion, ValueAtTimeZero(curve), curve.y);
  }
}

// An expression of numbers alone needs no amplitude of its own.
void DeckSmith::WriteExpressionAmplitude(const MBS_JointMotion& motion) {
  const Evaluation atZero = EvaluateAtZero(motion.expression, kTime);
  if (atZero.IsConstant()) {
    if (!atZero.value) WarnNotEvaluated(log, NameOf(motion));
    constantMotions.push_back({&motion, atZero.value.value_or(0.0) * motion.scale, "STEP"});
    const double& value = constantMotions.back().value;
    WarnIfMovedAtOnce(log, motion, value, {&value, 1});
    return;
  }
  const SampleGrid grid = TimeGrid(endTime, samplingSteps);
  const Samples samples = SampleExpression(motion.expression, kTime, grid, motion.scale);
  if (!samples.complete) WarnNotEvaluated(log, NameOf(motion));
  WarnIfMovedAtOnce(log, motion, samples.values.front(), samples.values);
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
