#include "deck/behaviour.h"

#include "base/tables.h"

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
    for (int k = 0; k + 1 < Count(values); k += 2) deck.Data(sign * values[k + 1], values[k]);
  }
}

}  // namespace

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
    WriteUnlessZero(deck, keyword, component, IsEffective(curve) ? curve.constant : linearValue);
  } else {
    WriteTableBlock(deck, keyword, component, curve, tableSign);
  }
}

}  // namespace pks2inp
