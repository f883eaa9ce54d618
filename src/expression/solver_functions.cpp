/*
 * Computes the solver's functions on plain doubles and adapts them to the callback form of the
 * host's parser. The table near the end pairs a name with a callback, which copies the argument
 * numbers out of the parser's block and lets EvaluateSolverFunction check their count against the
 * signature. Arguments that a function cannot use give none, which the parser receives as 0 while
 * a flag is raised. All callbacks share that flag, and it stays up until TakeArgumentError clears
 * it, so it has to be taken after every evaluation.
 */
#include "expression/solver_functions.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <utility>

#include "base/geometry.h"

namespace pks2inp {
namespace {

using Coefficients = std::span<const double>;
// None for arguments outside the function's range.
using Value = std::optional<double>;

// A penetration depth below this counts as none.
constexpr double MachineEpsilon = std::numeric_limits<double>::epsilon();

// Set by a function that was given arguments it cannot use, until the evaluation takes it.
bool argumentError = false;

// The test for zero is exact, and a NaN fails both comparisons and gives the positive value.
double ComputeIf(double x, double negative, double zero, double positive) {
  return x < 0 ? negative : x == 0 ? zero : positive;
}

double ComputeDim(double a, double b) { return b < a ? a - b : 0.0; }

// h0 up to x0, h1 from x1 on, and between them the blend of the fraction of the way.
template <class Blend>
Value Transition(double x, double x0, double h0, double x1, double h1, Blend blend) {
  // Checked before x is looked at, so a reversed or empty interval is refused everywhere and the
  // division below never meets zero.
  if (x0 >= x1) return std::nullopt;
  if (x <= x0) return h0;
  if (x >= x1) return h1;
  return blend((x - x0) / (x1 - x0));
}

Value CubicStep(double x, double x0, double h0, double x1, double h1) {
  // Half way from 0 to 10, d = 0.5 gives (3 - 1) * (10 * 0.25) + 0 = 5. The slope is zero at both
  // ends.
  return Transition(x, x0, h0, x1, h1,
                    [&](double d) { return (3 - 2 * d) * ((h1 - h0) * d * d) + h0; });
}

Value QuinticStep(double x, double x0, double h0, double x1, double h1) {
  return Transition(x, x0, h0, x1, h1, [&](double d) {
    return ((10 - d * 15) + d * 6 * d) * ((h1 - h0) * d * d * d) + h0;
  });
}

Value ComputeHavsin(double x, double x0, double h0, double x1, double h1) {
  return Transition(x, x0, h0, x1, h1, [&](double d) {
    // The sine runs from -1 at d = 0 to 1 at d = 1, which gives h0 and h1 at the ends.
    return (std::sin((d - 0.5) * Pi) * (h1 - h0) + (h0 + h1)) * 0.5;
  });
}

double ComputeShf(double x, double x0, double a, double w, double phi, double b) {
  return a * std::sin(w * (x - x0) - phi) + b;
}

Value ComputeSweep(double x, double a, double x0, double f0, double x1, double f1, double dx) {
  const Value frequency = Transition(x, x0, f0, x1, f1, [&](double /*fraction*/) {
    // Only half the rise is taken because the sine multiplies the frequency by x. With x0 = 0, the
    // slope of that product then runs from f0 to f1.
    return (f1 - f0) * 0.5 * (x - x0) / (x1 - x0) + f0;
  });
  const Value envelope = CubicStep(x, 0, 0, dx, 1);  // ramps up from 0, not from x0
  if (!frequency || !envelope) return std::nullopt;
  return std::sin(*frequency * (2 * Pi) * x) * (*envelope * a);
}

double FourierSeries(double angle, Coefficients a, double (*wave)(double)) {
  // The first coefficient is the constant term and meets no wave. Without coefficients the sum is
  // 0.
  double sum = a.empty() ? 0.0 : a[0];
  for (std::size_t i = 1; i < a.size(); ++i) sum += a[i] * wave(static_cast<double>(i) * angle);
  return sum;
}

double ComputeForcos(double x, double x0, double w, Coefficients a) {
  return FourierSeries((x - x0) * w, a, [](double angle) { return std::cos(angle); });
}

double ComputeForsin(double x, double x0, double w, Coefficients a) {
  return FourierSeries((x - x0) * w, a, [](double angle) { return std::sin(angle); });
}

double ComputePoly(double x, double x0, Coefficients a) {
  double sum = 0.0;
  double power = 1.0;
  // For x - x0 = 2 and coefficients 1, 2, 3 the sum is 1 + 2 * 2 + 3 * 4 = 17.
  for (const double coefficient : a) {
    sum += coefficient * power;
    power *= x - x0;
  }
  return sum;
}

double ComputeCheby(double x, double x0, Coefficients a) {
  const double u = x - x0;
  double sum = 0.0;
  double term = 1.0;
  double next = u;
  for (const double coefficient : a) {
    sum += coefficient * term;
    // The new term is computed from the old pair before either changes. For u = 2 the terms run 1,
    // 2, 7, 26.
    term = std::exchange(next, 2 * u * next - term);
  }
  return sum;
}

// A stop at x1 that only pushes. Its damping grows to cmax over the depth d, which must not
// vanish against x1.
Value ComputeImpact(double x, double xd, double x1, double k, double e, double cmax, double d) {
  if (d < 0) return std::nullopt;
  if (x >= x1) return 0.0;
  // With x1 = 10 and d = 2, the damping is 0 at 10, half of cmax at 9 and all of it from 8 down.
  const Value c = d < MachineEpsilon ? cmax : CubicStep(x, x1 - d, cmax, x1, 0);
  if (!c) return std::nullopt;
  // A negative xd moves into the stop, so damping adds to the force. On the way out it subtracts,
  // and the limit at 0 keeps the stop from pulling.
  const double force = std::pow(x1 - x, e) * k - *c * xd;
  return force > 0 ? force : 0.0;
}

// Two such stops, with free play from x1 to x2.
Value ComputeBistop(double x, double xd, double x1, double x2, double k, double e, double cmax,
                    double d) {
  if (d < 0 || x1 > x2) return std::nullopt;
  // This covers the free play too, since ComputeImpact gives 0 from x1 on.
  if (x <= x2) return ComputeImpact(x, xd, x1, k, e, cmax, d);
  const Value c = d < MachineEpsilon ? cmax : CubicStep(x, x2, 0, x2 + d, cmax);
  if (!c) return std::nullopt;
  const double force = -(std::pow(x - x2, e) * k) - *c * xd;
  return force < 0 ? force : 0.0;
}

// A function accepts the arguments that its signature names. Coefficients take all the rest.
template <class Result, class... Parameters>
Value EvaluateSolverFunction(Result (*compute)(Parameters...), std::span<const double> arguments) {
  constexpr bool kIsSeries = (std::is_same_v<Parameters, Coefficients> || ...);
  constexpr std::size_t kNamed = sizeof...(Parameters) - (kIsSeries ? 1 : 0);
  // A series may come without coefficients: POLY needs only x and x0. The others need the exact
  // count, such as five for STEP.
  if (kIsSeries ? arguments.size() < kNamed : arguments.size() != kNamed) return std::nullopt;
  const auto call = [&]<std::size_t... I>(std::index_sequence<I...>) {
    if constexpr (kIsSeries) {
      return compute(arguments[I]..., arguments.subspan(kNamed));
    } else {
      return compute(arguments[I]...);
    }
  };
  return call(std::make_index_sequence<kNamed>());
}

template <auto compute>
symtab* SolverFunctionCallback(const ParserArgumentBlock& block) {
  std::array<double, std::tuple_size_v<decltype(block.slots)>> numbers;
  const auto count = static_cast<std::size_t>(block.count);
  Value value;
  // More arguments than the block has slots are refused before any is read.
  if (count <= numbers.size()) {
    for (std::size_t i = 0; i < count; ++i) numbers[i] = block.slots[i]->number;
    value = EvaluateSolverFunction(compute, std::span(numbers).first(count));
  }
  // The flag is only raised here, so a later call that succeeds cannot hide an earlier error in
  // the same expression.
  if (!value) argumentError = true;
  return symtab::New(value.value_or(0.0));
}

constexpr SolverFunction kSolverFunctions[] = {
    {"IF", SolverFunctionCallback<ComputeIf>},
    {"DIM", SolverFunctionCallback<ComputeDim>},
    {"STEP", SolverFunctionCallback<CubicStep>},
    {"STEP5", SolverFunctionCallback<QuinticStep>},
    {"HAVSIN", SolverFunctionCallback<ComputeHavsin>},
    {"SHF", SolverFunctionCallback<ComputeShf>},
    {"SWEEP", SolverFunctionCallback<ComputeSweep>},
    {"FORCOS", SolverFunctionCallback<ComputeForcos>},
    {"FORSIN", SolverFunctionCallback<ComputeForsin>},
    {"POLY", SolverFunctionCallback<ComputePoly>},
    {"CHEBY", SolverFunctionCallback<ComputeCheby>},
    {"BISTOP", SolverFunctionCallback<ComputeBistop>},
    {"IMPACT", SolverFunctionCallback<ComputeImpact>},
};

}  // namespace

// The table has static storage, so callers may keep the span and the names.
std::span<const SolverFunction> SolverFunctions() { return kSolverFunctions; }

bool TakeArgumentError() { return std::exchange(argumentError, false); }

}  // namespace pks2inp
