/*
 * Writes one component's behaviour to the deck, as a single linear value or as a nonlinear table,
 * and words the messages about negative values. WriteCurveBlock picks the form by whether the
 * curve is constant. The message functions write nothing themselves; an empty string means that
 * there is nothing to report.
 */
#include "deck/behaviour.h"

#include "base/tables.h"
#include "text/numbers.h"

namespace pks2inp {
namespace {

// A line for each sample or point, the force first.
void WriteTableBlock(DeckFile& deck, std::string_view keyword, int component,
                     const CurveData& curve, double sign) {
  deck.Line(keyword, ", COMPONENT=", component, ", NONLINEAR");
  const std::vector<double>& values = curve.values;
  if (curve.kind == CurveKind::Samples) {
    for (int k = 0; k < Count(values); ++k)
      deck.Data(sign * values[k], curve.start + k * curve.step);
  } else {
    // Points lie flat as x, y pairs: {0, 5, 2, 8} with sign -1 gives the rows -5, 0 and -8, 2. A
    // last value without a partner is left out.
    for (int k = 0; k + 1 < Count(values); k += 2) deck.Data(sign * values[k + 1], values[k]);
  }
}

std::string LostValue(std::string_view quantity, double value) {
  if (value >= 0.0) return "";
  return Concat("has a negative ", quantity,
                " that the deck does not carry: ", FormatGeneral(value, 6));
}

std::string LostValues(std::string_view quantities, std::span<const std::string_view, 6> names,
                       const std::array<double, 6>& values) {
  std::string lost;
  for (int k = 0; k < Count(values); ++k) {
    if (values[k] >= 0.0) continue;
    // The first negative entry brings the heading and later ones a comma, so all of them share one
    // message.
    lost +=
        Concat(lost.empty() ? Concat("has negative ", quantities, " that the deck does not carry: ")
                            : ", ",
               names[k], ' ', FormatGeneral(values[k], 6));
  }
  return lost;
}

}  // namespace

std::string LostStiffness(double stiffness) { return LostValue("stiffness", stiffness); }

std::string LostDamping(double damping) { return LostValue("damping", damping); }

std::string LostStiffnesses(const std::array<double, 6>& stiffnesses) {
  return LostValues("stiffnesses", kBushingStiffnesses, stiffnesses);
}

std::string LostDampings(const std::array<double, 6>& dampings) {
  return LostValues("dampings", kBushingDampings, dampings);
}

void WriteLinearBlock(DeckFile& deck, std::string_view keyword, int component, double value) {
  deck.Line(keyword, ", COMPONENT=", component);
  deck.Line(value, ',');
}

void WriteUnlessZero(DeckFile& deck, std::string_view keyword, int component, double value) {
  if (value != 0.0) WriteLinearBlock(deck, keyword, component, value);
}

void WriteCurveBlock(DeckFile& deck, std::string_view keyword, int component,
                     const CurveData& curve, double linearValue, double tableSign) {
  if (IsConstant(curve)) {
    // An effective constant takes precedence over linearValue, and a zero from either writes no
    // block. Neither is multiplied by tableSign, which applies to table rows only.
    WriteUnlessZero(deck, keyword, component, IsEffective(curve) ? curve.constant : linearValue);
  } else {
    WriteTableBlock(deck, keyword, component, curve, tableSign);
  }
}

}  // namespace pks2inp
