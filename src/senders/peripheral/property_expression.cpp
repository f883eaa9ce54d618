#include "senders/peripheral/property_expression.h"

#include <vector>

#include "senders/core/conventions.h"
#include "text/numbers.h"
#include "text/text.h"

namespace pks2inp {
namespace {

std::string Number(double value) { return FormatGeneral(value, 6); }

// An interval without width takes the slope of the one after it; the last one is then flat.
std::vector<double> Slopes(const std::vector<double>& x, const std::vector<double>& y) {
  std::vector<double> slopes(x.size(), 0.0);
  for (std::size_t k = x.size() - 1; k-- > 0;) {
    const double width = x[k + 1] - x[k];
    slopes[k] = width > 0.0 ? (y[k + 1] - y[k]) / width : slopes[k + 1];
  }
  return slopes;
}

// A sum of one IF for each interval, from the last to the first, that is 0 outside its interval.
// The two outer intervals have no outer end. A line that continues the text begins with ", ".
std::string BuildLinearCurveExpression(pksIObject& curve, std::string_view variable) {
  const std::vector<double> x = SplitRealList(GetDataMemberString(curve, "x", "%.10f"));
  const std::vector<double> y = SplitRealList(GetDataMemberString(curve, "y", "%.10f"));
  if (x.empty() || y.size() < x.size()) return {};
  if (x.size() == 1) return Number(y[0]);

  const std::vector<double> slopes = Slopes(x, y);
  const auto offset = [&](std::size_t k) { return Concat(variable, "-(", Number(x[k]), ')'); };
  const auto line = [&](std::size_t k) {
    return Concat(Number(y[k]), "+(", offset(k), ")*", Number(slopes[k]));
  };
  const auto from = [&](std::size_t k, std::string_view value) {
    return Concat("IF(", offset(k), " :\n, 0, ", Number(y[k]), ", ", value, ')');
  };
  const auto lineUpToItsEnd = [&](std::size_t k) {
    return Concat("IF(", offset(k + 1), " :\n, ", line(k), ", 0, 0)");
  };

  const std::size_t last = x.size() - 2;
  if (last == 0) return line(0);
  std::string text = from(last, line(last));
  for (std::size_t k = last - 1; k > 0; --k) text += Concat("+\n, ", from(k, lineUpToItsEnd(k)));
  return Concat(text, "+\n, ", lineUpToItsEnd(0));
}

}  // namespace

std::string BuildPropertyExpression(const Members& m, std::string_view property) {
  const Members value = m.Child(property);
  const std::string type = value.Text("type");
  if (type == "LIN") return value.Text("lin");
  if (type == "EXPR") return value.Text("expr");
  const Members curve = value.Child("crv");
  if (type != "CRV" || !curve) return {};

  const std::string interpolation = value.Text("int_type");
  const std::string variable = value.Text("indep_var");
  if (interpolation == "LINEAR") return BuildLinearCurveExpression(curve.Object(), variable);
  const auto spline = CodeOf<std::string_view>(
      interpolation, "", {{"AKIMA", "AKISPL"}, {"CUBIC", "CUBSPL"}, {"QUINTIC", "QUISPL"}});
  if (spline.empty()) return {};
  return Concat(spline, "( ", variable, ", 0, ", curve.Text("id"), " )");
}

}  // namespace pks2inp
