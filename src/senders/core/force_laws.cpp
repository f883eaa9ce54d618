/*
 * Turns a force law into what the writer takes: plain coefficients, general property values, or
 * one expression for the native solver. BuildForceExpression joins a stiffness part and a damping
 * part, whose text depends on whether the property is linear, an expression or a curve. The share
 * functions split a mixed law between a linear and a general form.
 */
#include "senders/core/force_laws.h"

#include <optional>

#include "base/tables.h"
#include "senders/core/conventions.h"
#include "text/text.h"

namespace pks2inp {
namespace {

struct Spline {
  std::string_view interpolation;
  std::string_view inStiffness;
  std::string_view inDamping;
};

// The blanks are part of the text sent. The damping openings follow " -", so AKIMA gives " -
// AKISPL( " and QUINTIC gives " -QUISPL( ".
constexpr Spline kSplines[] = {
    {"AKIMA", "AKISPL( ", " AKISPL( "},
    {"CUBIC", "CUBSPL( ", " CUBSPL( "},
    {"LINEAR", "LINSPL( ", " LINSPL( "},
    {"QUINTIC", "QUISPL( ", "QUISPL( "},  // the one without a leading blank
};

// Nothing when the curve is missing.
std::optional<std::string> CurveCall(const Members& property, std::string_view Spline::*opening) {
  const Members curve = property.Child("crv");
  if (!curve) return std::nullopt;
  const std::string curveId = curve.Text("id");
  const Spline* spline = FindRow(kSplines, &Spline::interpolation, property.Text("int_type"));
  const std::string variable = property.Text("indep_var");
  // With AKIMA, the variable TIME and curve 7, the stiffness call is "AKISPL( TIME, 0, 7 )".
  return Concat(spline ? spline->*opening : "", variable, ", 0, ", curveId, " )");
}

// A measure between the two markers, such as "DX(11, 12, 12)".
std::string Measure(const MarkerTexts& markers, char quantity, char direction, int jMarkerCount) {
  std::string call = Concat(quantity, direction, '(', markers.i);
  for (int k = 0; k < jMarkerCount; ++k) call += Concat(", ", markers.j);
  return call + ')';
}

std::string LinearStiffness(const Members& m, const MarkerTexts& markers, const ForceLaw& law,
                            std::string_view coefficient) {
  const bool hasFreeLength = !law.freeLength.empty();
  // For direction X, markers 11 and 12, a coefficient of 50, a preload of 3 and no free length,
  // the result is "-(50)*(DX(11, 12, 12)) + (3)". Along the line between the markers the distance
  // DM takes the place of a component.
  const std::string deflection =
      Measure(markers, law.rotational ? 'A' : 'D', law.direction == 'R' ? 'M' : law.direction,
              law.rotational || hasFreeLength ? 1 : 2);
  // The free length is subtracted inside the bracket that the measure opened, so both closings
  // must end that bracket. A free length of 200 gives "-(50)*(DM(11, 12)-200)+ (3)".
  const std::string closing = hasFreeLength ? Concat('-', m.Text(law.freeLength), ")+") : ") +";
  return Concat("-(", coefficient, ")*(", deflection, closing, " (", m.Text(law.preload), ')');
}

// Nothing when the curve is missing.
std::optional<std::string> StiffnessPart(const Members& m, const MarkerTexts& markers,
                                         const ForceLaw& law) {
  const Members property = m.Child(law.stiffness);
  const std::string type = property.Text("type");
  if (type == "LIN") return LinearStiffness(m, markers, law, property.Text("lin"));
  if (type == "EXPR") return property.Text("expr");
  if (type == "CRV") return CurveCall(property, &Spline::inStiffness);
  // An empty part is not a missing one: BuildForceExpression still adds the damping to it.
  return "";
}

std::string DampingPart(const Members& m, const MarkerTexts& markers, const ForceLaw& law) {
  const Members property = m.Child(law.damping);
  const std::string type = property.Text("type");
  if (type == "LIN") {
    const std::string coefficient = property.Text("lin");
    // Direction 'R' is kept here, giving VR, where the stiffness turns it into DM.
    return Concat(
        " - (", coefficient, ")*",
        Measure(markers, law.rotational ? 'W' : 'V', law.direction, law.velocityMarkerCount));
  }
  // Without brackets on purpose: the minus applies to the first term alone.
  if (type == "EXPR") return " -" + property.Text("expr");
  if (type != "CRV") return "";
  const std::optional<std::string> call = CurveCall(property, &Spline::inDamping);
  // A missing damping curve drops the damping alone, whereas a missing stiffness curve empties the
  // whole expression.
  return call ? " -" + *call : "";
}

}  // namespace

LawLinearity ReadLawLinearity(const Members& m, const ForceLaw& law) {
  LawLinearity linear{.stiffness = IsLinearProperty(m, law.stiffness)};
  linear.damping = IsLinearProperty(m, law.damping);
  return linear;
}

double ReadLinearShare(const Members& m, std::string_view property, bool linear) {
  // For a property "k" this reads "k.lin". A property that is not linear gives 0 without that
  // read.
  return linear ? m.Real(Concat(property, ".lin")) : 0.0;
}

PropertyValueGroup ReadGeneralShare(const Members& m, std::string_view property) {
  return ReadGeneralShare(m, property, IsLinearProperty(m, property));
}

PropertyValueGroup ReadGeneralShare(const Members& m, std::string_view property, bool linear) {
  // The linear form already carries this property's coefficient, so a zero here keeps it from
  // acting twice.
  if (linear) return {.isExpression = true, .expression = "0"};
  return ReadPropertyValue(m, property);
}

PropertyValueGroup BuildForceExpression(const Members& m, const MarkerTexts& markers,
                                        const ForceLaw& law) {
  const std::optional<std::string> stiffness = StiffnessPart(m, markers, law);
  // Without a stiffness the damping is not read, and the expression is empty.
  return {.isExpression = true,
          .expression = stiffness ? *stiffness + DampingPart(m, markers, law) : ""};
}

}  // namespace pks2inp
