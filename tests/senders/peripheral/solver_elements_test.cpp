/*
 * Checks the calls for solver strings, variables, differential equations, arrays, state equations
 * and control blocks. Each test traverses a small model and compares the recorded calls, arguments
 * included. The models carry members that must be left out as well as those that must be sent, so
 * a value that slips through changes a line and fails the test.
 */
#include "tests/support/translation_test.h"

namespace pks2inp {
namespace {

using SolverElements = TraversalTest;

// d2 and v2 have no user member and still take the subroutine form; a missing user does not count
// as false. Absent members get defaults: d2 sends false for static_hold and 0 for ic_dot.
TEST_F(SolverElements, OnlyAUserOfFalseGivesTheExpressionForm) {
  Traverse({R"("sys": {"$type": "System", "$label": "Sys",
      "d1": {"$type": "SolverDiff", "id": 4, "user": false, "static_hold": true, "ic": 1.5,
             "ic_dot": 2.5, "value": {"type": "EXPR", "expr": "-TIME"}},
      "d2": {"$type": "SolverDiff", "id": 5, "implicit": true, "ic": 3, "usr_sub": "USER 2"},
      "v1": {"$type": "SolverVariable", "id": 2, "user": false, "value": {"type": "LIN", "lin": 7}},
      "v2": {"$type": "SolverVariable", "id": 3, "usr_sub": "USER 1"},
      "s": {"$type": "SolverString", "id": 1, "value": "road.rdf"}})"});
  // The first text is made of names and the second of labels: sys has the label Sys, while the
  // elements have none and appear under their names in both.
  EXPECT_THAT(writer.calls,
              HasLines({
                  R"(SendOffSolverString(1, 0, 1, "sys.s", "Sys.s", "road.rdf"))",
                  R"(SendOffSolverVariable(2, "sys.v1", "Sys.v1", true, "7", false, "", "", 0))",
                  R"(SendOffUserSubSolverVariable(3, "sys.v2", "Sys.v2", "USER 1", "", "VARSUB"))",
                  R"(SendOffSolverDiff(4, "sys.d1", "Sys.d1", true, 1.5, false, 2.5, )"
                  R"(true, "-TIME", false, "", "", 0))",
                  R"(SendOffUserSubSolverDiff(5, "sys.d2", "Sys.d2", false, 3, true, 0, )"
                  R"("USER 2", "", "DIFSUB"))",
              }));
}

// The first two arguments are the number of arrays of that kind and the position within it: the X
// arrays are sent as 2, 0 and 2, 1 though another array stands between them. The two sides of the
// pair have no itype and take PLANT_OUTPUT from p.
TEST_F(SolverElements, ArraysGoKindByKindAndAPairSideHasTheKindOfItsPair) {
  // The numbering skips sv_3, and the expected lists are [71, 72]: reading stops at the first gap,
  // so 74 is not sent.
  const std::string variables = R"("sv_1": {"id": 71}, "sv_2": {"id": 72}, "sv_4": {"id": 74})";
  Traverse({
      R"("p": {"$type": "SolverArrayPair", "itype": "PLANT_OUTPUT",
               "l": {"$type": "SolverArray", "id": 1, "sv_1": {"id": 70}, "use_in_mtx": true},
               "r": {"$type": "SolverArray", "id": 2}})",
      Entity("ic", "SolverArray", 3, R"("itype": "IC", "ic": [1, 2.5, 3])"),
      Entity("u", "SolverArray", 4, R"("itype": "U", )" + variables),
      Entity("in", "SolverArray", 5, R"("itype": "PLANT_INPUT", "use_in_mtx": true, )" + variables),
      Entity("y", "SolverArray", 6, R"("itype": "Y")"),
      Entity("x1", "SolverArray", 7, R"("itype": "X")"),
      Entity("other", "SolverArray", 8, R"("itype": "Z")"),
      Entity("x2", "SolverArray", 9, R"("itype": "X")"),
  });
  // Equal line lists fix the order of the kinds, which is nearly the reverse of the model's. The
  // array with itype Z leads to no call.
  EXPECT_EQ(writer.Calls("SendOffSolver"),
            (Lines{R"(SendOffSolverXArray(2, 0, 7, "x1", "x1", 0))",
                   R"(SendOffSolverXArray(2, 1, 9, "x2", "x2", 0))",
                   R"(SendOffSolverYArray(1, 0, 6, "y", "y", 1))",
                   R"(SendOffSolverControlInputArray(1, 0, 5, "in", "in", [71, 72], true))",
                   R"(SendOffSolverUArray(1, 0, 4, "u", "u", [71, 72]))",
                   R"(SendOffSolverICArray(1, 0, 3, "ic", "ic", [1, 2.5, 3]))",
                   R"(SendOffSolverControlOutputArray(2, 0, 1, "p.l", "p.l", [70], true))",
                   R"(SendOffSolverControlOutputArray(2, 1, 2, "p.r", "p.r", [], false))"}));
}

// Both state equations have the same four arrays and the same library; the switches and counts
// decide what is sent. Without them the array ids go out as 0 and the library and routines as
// empty text, while USER 1 is sent either way.
TEST_F(SolverElements, AStateEquationNamesOnlyWhatItUsesAndAControlBlockSendsBBeforeA) {
  const std::string members = R"(
      "x_array": {"id": 11}, "u_array": {"id": 12}, "y_array": {"id": 13}, "ic_array": {"id": 14},
      "usr_sub": "USER 1", "local_dll": "lib", "local_routine1": "F", "local_routine5": "G", )";
  // The scalar b of 3 must arrive as the list [3]. The state count lies just below the signed
  // 32-bit limit of 2147483647 and must arrive digit for digit.
  Traverse({Entity("c", "ControlSISO", 3, members + R"("static_hold": true, "a": [1, 2], "b": 3)"),
            Entity("all", "StateEquation", 1, members + R"(
                "num_continuous_states": 2000000000, "num_output_equations": 1, "static_hold": true,
                "use_u_array": true, "use_ic_array": true, "use_local_dll": true)"),
            Entity("none", "StateEquation", 2, members + R"("num_output_equations": -1)")});
  // An output count of -1 is passed on unchanged, but the y array is then sent as 0. Routines 1
  // and 5 keep their places, with empty text for the three between.
  EXPECT_THAT(writer.calls,
              HasLines({
                  R"(SendOffStateEquation(1, "all", "all", true, 14, 11, 12, 13, 2000000000, 1, )"
                  R"("USER 1", "lib", "F", "", "", "", "G"))",
                  R"(SendOffStateEquation(2, "none", "none", false, 0, 0, 0, 0, 0, -1, )"
                  R"("USER 1", "", "", "", "", "", ""))",
                  R"(SendOffControlSISO(1, 0, 3, "c", "c", true, 11, 12, 13, [3], [1, 2]))",
              }));
}

}  // namespace
}  // namespace pks2inp
