// XY curves, and the sampling that turns a property into numbers.

#include <algorithm>
#include <cmath>
#include <sstream>

#include "base/tables.h"
#include "expression/evaluator.h"
#include "host/utilities.h"
#include "text/numbers.h"
#include "writer/mbs_writer.h"

namespace pks2inp {
namespace {

// Stores xy curves and turns a property into a CurveData: a constant, the points of a stored
// curve, or samples of an expression. FillCurveData picks the path. A curve goes through checks of
// its variable, its presence and, over TIME, its coverage of the simulation, while an expression
// is evaluated at zero first and then sampled over its own range or the simulation time. A refused
// property is logged and comes back as a default CurveData. Curves are looked up in dataModel at
// the time of the call, so they must be sent off before the properties that refer to them.
constexpr int kMaxRangeSteps = 1000000;

// What may follow an expression after a ';', such as: *Range("DIST", -1, 1, 20, "LIN")
struct RangeSpec {
  // The two equal bounds and the zero step count make a default RangeSpec unusable, which is how
  // ParseRangeSpec reports failure.
  double lower = 0.0;
  double upper = 0.0;
  int steps = 0;
  std::string interpolation = "CUB";

  // Kept apart from IsUsable because CurveOfExpression warns of too many steps even where a range
  // is optional.
  bool IsTooFine() const { return steps > kMaxRangeSteps; }
  bool IsUsable() const {
    // NaN bounds fail the comparison. The test on the difference rejects infinite bounds and also
    // finite ones whose distance overflows, and at least one step keeps Grid from dividing by
    // zero.
    return upper > lower && std::isfinite(upper - lower) && steps >= 1 && !IsTooFine();
  }
  // The range -1 to 1 in 20 steps gives a grid that starts at -1 with a step of 0.1.
  SampleGrid Grid() const { return {lower, (upper - lower) / steps, steps}; }
};

// Not usable unless the text is a range of this variable.
RangeSpec ParseRangeSpec(std::string_view text, std::string_view variable) {
  std::istringstream stream(Concat(text, '\n'));
  ScriptLine line(false);
  // A string_view must not be built from a null pointer, so a null piece becomes empty text, which
  // then fails the comparisons below.
  const auto orEmpty = [](const char* piece) { return std::string_view(piece ? piece : ""); };
  const auto token = [&](int position) { return orEmpty(line.Token(position)); };
  // The four tokens needed are the variable, the two bounds and the step count. The interpolation
  // is a fifth that may be left out.
  if (!(stream >> line) || !EqualsIgnoringCase(orEmpty(line.Keyword()), "Range") ||
      line.NumTokens() < 4 || !EqualsIgnoringCase(token(0), variable)) {
    return {};
  }
  RangeSpec range{ParseReal(token(1)), ParseReal(token(2)), ParseInt(token(3))};
  // Three characters decide, and case counts: "LINEAR" is taken as LIN, while "lin" or a missing
  // token leaves CUB.
  const std::string_view code = token(4).substr(0, 3);
  if (code == "LIN" || code == "AKI") range.interpolation = code;
  return range;
}

// "optinal" is on purpose.
void LogRangeExample(const Log& log, std::string_view variable) {
  log.Line("Example: 5*", variable, '+', variable, "^2; *Range(\"", variable,
           "\",-1,1,20,\"CUB\")");
  log.Line("         The last argument is the optinal interpolation type.");
  log.Line(R"(         It can be "CUB" (default), "LIN", or "AKI".)");
}

void WarnOfMissingVariable(const Log& log, const CurveUse& use) {
  log.Line();
  log.Line("WARNING: The acceptable expression for [", use.propertyName, "] here should");
  log.Line("         be a function of the parameter \"", use.variable, "\" only!");
  if (use.requireRange) LogRangeExample(log, use.variable);
}

void WarnOfMissingRange(const Log& log, const CurveUse& use) {
  log.Line();
  log.Line("WARNING: [", use.propertyName, "] expression needs range spec, i.e.,");
  log.Line("         *Range(\"", use.variable, "\", <lower_bound>, <upper_bound>, <num_steps>)");
  log.Line("         with (lower_bound<upper_bound) and (num_steps>=1).");
  LogRangeExample(log, use.variable);
}

std::string NameOf(const CurveUse& use) {
  return Concat('[', use.propertyName, "] of [", use.label, ']');
}

// Closes a warning.
CurveData SetToZero(const Log& log, const CurveUse& use) {
  // The default CurveData lets a caller log and return in one statement.
  log.Line("         ", NameOf(use), " set to ZERO!");
  return {};
}

// False when the property must not use the curve.
bool CheckVariable(const Log& log, const PropertyValueGroup& property, const CurveUse& use) {
  if (EqualsIgnoringCase(property.independentVariable, use.variable)) return true;
  log.Line();
  log.Line("WARNING: Indep_var for curve ", property.curveId,
           use.strictVariable ? " must be " : " do not match ", use.variable, '!');
  // A strict use, such as a load over TIME, drops the curve here. Otherwise the curve is kept and
  // its x values are read as use.variable.
  if (use.strictVariable) return false;
  log.Line("         Indep_var ", use.propertyName, " of [", use.label, ']');
  log.Line("         will be assumed to be ", use.variable, " in the translation!");
  return true;
}

void WarnOfCurve(const Log& log, int curveId, std::string_view problem) {
  log.Line();
  log.Line("WARNING: Curve ", curveId, ' ', problem, '!');
}

struct Interpolation {
  std::string_view code;
  std::string_view name;  // as the model gives it
};

// Those that the deck does not carry.
constexpr Interpolation kCurvedInterpolations[] = {
    {"AKI", "AKIMA"}, {"CUB", "CUBIC"}, {"QUI", "QUINTIC"}};

void LogEndTimeHelp(const Log& log) {
  log.Line("         Make sure the model contains the following datasets:");
  log.Line(R"(         "ABAQUS Simulation Options", "Static Simulation Options" and )");
  log.Line(R"(         "Dynamic Simulation Options". If it does, reduce simulation end time)");
  log.Line("         to less than or equal to the curve end time. These datasets are");
  log.Line("         defined in the standard include file.");
}

}  // namespace

void MBS_Writer::SendOffXYCurve(const EntityTriple& entity, Reals x, Reals y,
                                bool /*linearExtrapolation*/) {
  if (dataModel.xyCurveTable.empty()) log.Line(" Sending off xy curves ...");
  // Lists of unequal length are cut to the shorter one, so that x and y stay paired: 5 and 3
  // values give 3 points.
  const std::size_t pointCount = std::min(x.size(), y.size());
  if (pointCount == 0) {
    log.Line();
    log.Line("ERROR: Curve ", entity.id, " has no data!");
  }
  // An empty curve is stored as well, so a later CheckCurve reports that it has no data rather
  // than that it is not found.
  dataModel.AddXYCurve(
      {entity.id, {x.begin(), x.begin() + pointCount}, {y.begin(), y.begin() + pointCount}});
}

CurveData MBS_Writer::FillCurveData(const PropertyValueGroup& property, const CurveUse& use) {
  if (property.isExpression) return CurveOfExpression(property.expression, use);
  // A property that is neither an expression nor a curve gives the default without a warning.
  // General scalar torques rely on this for their x and y components.
  if (!property.isCurve) return {};
  if (!CheckVariable(log, property, use)) return SetToZero(log, use);
  const std::optional<int> position = EqualsIgnoringCase(use.variable, "TIME")
                                          ? CheckTimeCurve(property.curveId)
                                          : CheckCurve(property.curveId);
  if (!position) return SetToZero(log, use);
  WarnOfInterpolation(property.curveId, property.interpolation);
  // Sign() turns the values round for the second half of a pair of loads, so the stored curve
  // itself stays as it was given.
  return {.kind = CurveKind::Points,
          .values = dataModel.xyCurveTable[*position].Pairs(use.Sign()),
          .interpolation = property.interpolation};
}

CurveData MBS_Writer::CurveOfExpression(std::string_view text, const CurveUse& use) const {
  const std::size_t semicolon = text.rfind(';');
  // Without a semicolon the position is npos, and substr then takes the whole text.
  const std::string_view expression = text.substr(0, semicolon);
  const Evaluation atZero = EvaluateAtZero(expression, use.variable);
  if (atZero.IsConstant()) {
    // A constant that could not be evaluated is reported and counts as 0.
    if (!atZero.value) WarnNotEvaluated(log, NameOf(use));
    return {.constant = atZero.value.value_or(0.0) * use.Sign(), .interpolation = "CUB"};
  }
  if (atZero.matches == 0) {
    WarnOfMissingVariable(log, use);
    return SetToZero(log, use);
  }

  // The test for npos is needed: npos + 1 wraps to 0, and the whole expression would be parsed as
  // a range.
  const RangeSpec range = semicolon == text.npos
                              ? RangeSpec()
                              : ParseRangeSpec(text.substr(semicolon + 1), use.variable);
  // A required range that is unusable ends in zero. An optional one with too many steps is
  // reported and replaced by the time grid; one that is missing or has reversed bounds is replaced
  // without a message.
  if (!range.IsUsable() && (use.requireRange || range.IsTooFine())) {
    WarnOfMissingRange(log, use);
    if (use.requireRange) return SetToZero(log, use);
    log.Line("         ", NameOf(use), " is sampled over the simulation time instead.");
  }
  const SampleGrid grid = range.IsUsable() ? range.Grid() : TimeGrid(simEndTime, sampleSteps);
  Samples samples = SampleExpression(expression, use.variable, grid, use.Sign());
  // Incomplete samples are reported but still used.
  if (!samples.complete) WarnNotEvaluated(log, NameOf(use));
  return {.kind = CurveKind::Samples,
          .values = std::move(samples.values),
          .step = grid.step,
          .start = grid.start,
          .interpolation = range.interpolation};
}

std::optional<int> MBS_Writer::CheckCurve(int curveId) const {
  const std::optional<int> position = dataModel.xyCurveById.Find(curveId);
  // Returns the position in xyCurveTable, not the curve id. A single point counts as no data.
  if (position && dataModel.xyCurveTable[*position].x.size() >= 2) return position;
  WarnOfCurve(log, curveId, position ? "has no data" : "not found");
  return std::nullopt;
}

std::optional<int> MBS_Writer::CheckTimeCurve(int curveId) const {
  const std::optional<int> position = CheckCurve(curveId);
  if (!position) return std::nullopt;
  const std::vector<double>& times = dataModel.xyCurveTable[*position].x;
  // CheckCurve has ensured two points, so front and back exist. They stand for the earliest and
  // latest time, which holds for times in ascending order.
  const bool coversStart = times.front() <= 0.0;
  const bool coversEnd = simEndTime <= times.back();
  if (coversStart && coversEnd) return position;
  const std::string end = Concat(FormatGeneral(simEndTime, 6), "[end_time]");
  // With an end time of 5, a curve over 0 to 3 lacks "5[end_time]", one over 1 to 9 lacks "0", and
  // one over 1 to 3 lacks both.
  const std::string missing = coversStart ? end : coversEnd ? "0" : "0 and " + end;
  WarnOfCurve(log, curveId, "has no data at time=" + missing);
  // The help is about the end time, so it is left out when the start is missing too.
  if (coversStart) LogEndTimeHelp(log);
  return std::nullopt;
}

void MBS_Writer::WarnOfInterpolation(int curveId, std::string_view interpolation) {
  const Interpolation* curved = FindRow(kCurvedInterpolations, &Interpolation::code, interpolation);
  // The set limits the warning to one per curve, however many properties use it. The order
  // matters: a curve used with LIN returns before it is entered, and can still be reported for a
  // later cubic use.
  if (!curved || !curvesOfOtherInterpolation.insert(curveId).second) return;
  WarnOfCurve(log, curveId,
              Concat("has the interpolation ", curved->name,
                     ", but the deck joins its points by straight lines"));
}

}  // namespace pks2inp
