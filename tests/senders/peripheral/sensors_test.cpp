/*
 * Checks the calls that a Sensor leads to: one for the sensor itself and, with do_evaluate, a
 * second for its evaluation. Models are traversed into a recording writer, and the recorded calls
 * are compared as whole lines in their order. The last test looks at the other end, the order in
 * which EmitSensor asks the model for members.
 */
#include "senders/peripheral/sensors.h"

#include "tests/support/translation_test.h"

namespace pks2inp {
namespace {

using testing::ElementsAre;

using Sensors = TraversalTest;

// The codes and values are two arrays matched by position. dt has code 2, so 0.2 stands second;
// stepsize has code 7, so 0.01 stands seventh. The evaluation has code 9 and carries the sensor's
// id, 301. Actions without a value keep their place with -999, or later values would shift to the
// wrong code. The members stand in another order in the model.
TEST_F(Sensors, ActionsGoInTheOrderOfTheirCodesAndAnEvaluationFollows) {
  Traverse({R"("sys": {"$type": "System", "s": {"$type": "Sensor", "id": 301, "user": false,
      "expr": {"type": "EXPR", "expr": "DZ"}, "value": 2, "error": 0.5, "operator": "GE",
      "do_evaluate": true, "evaluate_expr": {"type": "EXPR", "expr": "VZ"},
      "yydump": "YYDUMP", "use_stepsize": true, "stepsize": 0.01, "return": "RETURN",
      "restart": "RESTART", "print": "PRINT", "halt": "HALT", "use_dt": true, "dt": 0.2,
      "codgen": "CODGEN"}})"});
  EXPECT_EQ(writer.Calls("SendOffSensor"),
            (Lines{R"(SendOffSensor(301, "s", "s", true, "DZ", false, "", "", 0, 2, 0.5, 1, )"
                   "[1, 2, 3, 4, 5, 6, 7, 8, 9], "
                   "[-999, 0.2, -999, -999, -999, -999, 0.01, -999, 301], 301)",
                   R"(SendOffSensorEvaluation(301, "s", "s", true, "VZ", false, "", "", 0))"}));
}

// The three sensors share their subroutine members and differ in the switches. The first has no
// do_evaluate, so its evaluation members lead to no call. The second does not set
// eval_use_local_dll, so lib and EVAL are left out and SEVSUB is sent; the third sets it and both
// go through.
TEST_F(Sensors, TheSensorAndItsEvaluationHaveSubroutinesOfTheirOwn) {
  const std::string members = R"("usr_sub": "S", "evaluate_user": true, "evaluate_usr_sub": "E",
      "eval_local_dll": "lib", "eval_local_funcname": "EVAL", )";
  Traverse(
      {Entity("a", "Sensor", 1, members + R"("operator": "LE", "halt": true)"),
       Entity("b", "Sensor", 2, members + R"("do_evaluate": true)"),
       Entity("c", "Sensor", 3, members + R"("do_evaluate": true, "eval_use_local_dll": true)")});
  // The seventh argument follows the operator: LE gives -1 and no operator gives 0, where GE gave
  // 1 above.
  EXPECT_EQ(writer.Calls("SendOffUserSubSensor"),
            (Lines{R"(SendOffUserSubSensor(1, "a", "a", "S", "", "SENSUB", 0, 0, -1, [], [], 0))",
                   R"(SendOffUserSubSensor(2, "b", "b", "S", "", "SENSUB", 0, 0, 0, [9], [2], 2))",
                   R"(SendOffUserSubSensorEvaluation(2, "b", "b", "E", "", "SEVSUB"))",
                   R"(SendOffUserSubSensor(3, "c", "c", "S", "", "SENSUB", 0, 0, 0, [9], [3], 3))",
                   R"(SendOffUserSubSensorEvaluation(3, "c", "c", "E", "lib", "EVAL"))"}));
}

TEST_F(Sensors, AskForAnEvaluationsParameterTextBeforeItsLibrary) {
  Load({Entity("s", "Sensor", 1, R"("do_evaluate": true, "evaluate_user": true,
                                    "eval_use_local_dll": true)")});
  Lines asked;
  for (const std::string& path : AskedForBy(EmitSensor, "s")) {
    // The second condition is needed because evaluate_usr_sub does not begin with eval_. The
    // filter drops evaluate_user and the sensor's other members, whose order is not fixed here.
    if (path.starts_with("eval_") || path == "evaluate_usr_sub") asked.push_back(path);
  }
  EXPECT_THAT(asked, ElementsAre("evaluate_usr_sub", "eval_use_local_dll", "eval_local_dll",
                                 "eval_local_funcname"));
}

}  // namespace
}  // namespace pks2inp
