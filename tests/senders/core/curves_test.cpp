/*
 * Sends curves and surfaces through a traversal and compares the recorded calls, covering which
 * ones are left out, how they are numbered and which defaults fill in for missing members.
 */
#include "tests/support/translation_test.h"

namespace pks2inp {
namespace {

using testing::ElementsAre;

using CurveSenders = TraversalTest;

TEST_F(CurveSenders, SendATableOnlyWhenItsListsAreOfOneLength) {
  // Uneven has three x values and two y values and is left out. So is empty, although its lists
  // are equally long, while a single point is enough. The last argument is true only for the curve
  // with LIN_EXTRAP.
  Traverse({Curve("ramp", 1, "0, 1, 2", "0, 10, 20.5", R"("extrap": "LIN_EXTRAP")"),
            Curve("uneven", 2, "0, 1, 2", "0, 10"), Curve("empty", 3, "", ""),
            Curve("point", 4, "1", "2")});
  EXPECT_THAT(writer.Calls("SendOffXYCurve"),
              ElementsAre(R"(SendOffXYCurve(1, "ramp", "ramp", [0, 1, 2], [0, 10, 20.5], true))",
                          R"(SendOffXYCurve(4, "point", "point", [1], [2], false))"));
}

TEST_F(CurveSenders, SendSpaceCurvesWithThePositionInTheirOwnList) {
  Traverse({R"("rail": {"$type": "CurvePair", "eq_type": "PARAMETRIC", "open_closed": "CLOSED",
                        "pt_type": "CURVE_POINTS",
                        "l": {"$type": "Curve", "id": 1, "x": [1, 2], "y": [3, 4], "z": [5]},
                        "r": {"$type": "Curve", "id": 2, "x": [1, 2], "y": [3, 4], "z": [5, 6]}})",
            Entity("cam", "Curve", 3, R"("eq_type": "CARTESIAN", "user": true, "usr_sub": "U",
                                         "minpar": -1, "maxpar": 2.5)")});
  // The left side has one z value for two points and is not sent, yet the right side keeps index 1
  // of 2. The user curve is counted in a list of its own, as 0 of 1.
  EXPECT_THAT(
      writer.calls,
      HasLines(
          {R"(SendOffUserSubParamCurve(1, 0, 3, "cam", "cam", false, -1, 2.5, "U", "", "CURSUB"))",
           R"(SendOffParamCurvePoints(2, 1, 2, "rail.r", "rail.r", true, true, [1, 2], [3, 4], [5, 6]))"}));
}

TEST_F(CurveSenders, SendEverySurfaceInItsUserSubroutineForm) {
  // The v direction needs VCLOSED: the plain CLOSED of surface a comes out as false. Bounds that
  // the model lacks are sent as 1, -1, 1, -1.
  Traverse({Entity("a", "Surface", 1, R"("uopen_closed": "UCLOSED", "vopen_closed": "CLOSED")"),
            Entity("b", "Surface", 2, R"("vopen_closed": "VCLOSED", "usr_sub": "U",
                   "use_local_dll": true, "local_dll": "lib", "local_funcname": "F")")});
  EXPECT_THAT(
      writer.Calls("SendOffUserSubParamSurface"),
      ElementsAre(
          R"(SendOffUserSubParamSurface(2, 0, 1, "a", "a", true, false, 1, -1, 1, -1, "", "", "SURSUB"))",
          R"(SendOffUserSubParamSurface(2, 1, 2, "b", "b", false, true, 1, -1, 1, -1, "U", "lib", "F"))"));
}

}  // namespace
}  // namespace pks2inp
