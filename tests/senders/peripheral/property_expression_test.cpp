/*
 * Checks the text that BuildPropertyExpression gives for a property, by comparing whole strings. A
 * member list is wrapped in a model whose one property is named value, loaded through the fixture
 * and turned into text; the curve helper fills in the members that curve cases share and goes the
 * same way.
 */
#include "senders/peripheral/property_expression.h"

#include "tests/support/host_test.h"
#include "text/text.h"

namespace pks2inp {
namespace {

class PropertyExpression : public HostTest {
 protected:
  std::string Of(std::string_view members) {
    return BuildPropertyExpression(Members(Load({Concat(R"("value": {)", members, '}')})), "value");
  }

  // The default points hold an id and no x or y, so a spline call has to name the curve as 12.
  std::string OfCurve(std::string_view interpolation, std::string_view points = R"("id": 12)") {
    return Of(Concat(R"("type": "CRV", "indep_var": "T", "int_type": ")", interpolation,
                     R"(", "crv": {)", points, '}'));
  }
};

TEST_F(PropertyExpression, EachKindOfPropertyGivesItsText) {
  // Both lin and expr are present here and in the next case, so type alone decides which one is
  // used.
  EXPECT_EQ(Of(R"("type": "LIN", "lin": 2.5, "expr": "X")"), "2.5");
  EXPECT_EQ(Of(R"("type": "EXPR", "lin": 2.5, "expr": "X")"), "X");
  EXPECT_EQ(Of(R"("type": "SPL", "int_type": "AKIMA", "crv": {"id": 12})"), "");
  EXPECT_EQ(Of(R"("type": "CRV", "int_type": "AKIMA")"), "");
  EXPECT_EQ(OfCurve("AKIMA"), "AKISPL( T, 0, 12 )");
  EXPECT_EQ(OfCurve("CUBIC"), "CUBSPL( T, 0, 12 )");
  EXPECT_EQ(OfCurve("QUINTIC"), "QUISPL( T, 0, 12 )");
  EXPECT_EQ(OfCurve("BEZIER"), "");
}

// Each IF gives its three values for below, at and above zero, and one term at most is not zero.
// With x 0, 1, 2, 4 and y 0, 2, 3, 3 the slopes are 2, 1 and 0. At T = 1.5 the first and third
// terms give 0 and the second gives 2+0.5*1 = 2.5.
TEST_F(PropertyExpression, ALinearCurveIsAChainOfIfs) {
  // A surplus y is ignored: 4 and 3 over -1 to 1 give the slope -0.5, and the 9 plays no part.
  // Descending x values give the slope 0, and fewer y than x give no text.
  const std::pair<const char*, const char*> cases[] = {
      {R"("x": [0, 1, 2, 4], "y": [0, 2, 3, 3])",
       "IF(T-(2) :\n"
       ", 0, 3, 3+(T-(2))*0)+\n"
       ", IF(T-(1) :\n"
       ", 0, 2, IF(T-(2) :\n"
       ", 2+(T-(1))*1, 0, 0))+\n"
       ", IF(T-(1) :\n"
       ", 0+(T-(0))*2, 0, 0)"},
      // An interval without width has the slope of the next.
      {R"("x": [1, 1, 4], "y": [5, 0, 1])",
       "IF(T-(1) :\n"
       ", 0, 0, 0+(T-(1))*0.333333)+\n"
       ", IF(T-(1) :\n"
       ", 5+(T-(1))*0.333333, 0, 0)"},
      {R"("x": [-1, 1], "y": [4, 3, 9])", "4+(T-(-1))*-0.5"},
      {R"("x": [1, 0], "y": [4, 3])", "4+(T-(1))*0"},
      {R"("x": [1], "y": [4])", "4"},
      {R"("x": [], "y": [4])", ""},
      {R"("x": [0, 1, 2], "y": [4, 5])", ""},
  };
  for (const auto& [points, text] : cases) EXPECT_EQ(OfCurve("LINEAR", points), text) << points;
}

}  // namespace
}  // namespace pks2inp
