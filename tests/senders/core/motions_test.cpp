/*
 * Checks how motions are sorted, sent, recorded on joint edges and read from the host.
 * ClassifyMotion reads a motion's names, kind, start values and what it moves; EmitMotion then
 * sends it with the help of a MotionRecord and reads just the label and the value or the
 * subroutine. A motion acts either on a joint or, with use_markers, on a pair of markers, and each
 * of the two has a constant, an expression, a curve and a user form. The first tests compare calls
 * and warnings, the last two the order of the questions.
 */
#include "senders/core/motions.h"

#include "tests/support/force_elements.h"
#include "tests/support/translation_test.h"
#include "traversal/traverse_model.h"

namespace pks2inp {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

using MotionSenders = TraversalTest;

// Both values are given wherever this is used, so a zero in an expected call shows what the kind
// discards: a DISP motion sends 0 and 0, a VEL motion 7 and 0. An ACCL motion sends both, 7 and 8.
const ElementMembers kStart = {{"ic_disp", "7"}, {"ic_vel", "8"}};

// Count and index run within one form: e and n are the two expression motions, 0 and 1 of 2. An
// empty value, as n has, counts as an expression with empty text. On the CylJoint the second
// letter comes from jt_type, 'T' for "TRANS", and is 0 where that is absent. The user call begins
// with the id 11 and has neither count nor index, and its Lin value is ignored.
TEST_F(MotionSenders, SendJointMotionsByTheFormOfTheirValue) {
  Traverse({ArmOnGround(), Curve("crv", 9, "0, 1", "0, 1"), Joint("r", 1, "RevJoint", "mi", "mj"),
            Joint("t", 2, "TransJoint", "mi", "mj"), Joint("c", 3, "CylJoint", "mi", "mj"),
            Joint("b", 4, "BallJoint", "mi", "mj"),
            Motion("u", 11, "b", "DISP", Lin("1"), {{"user", "true"}, {"usr_sub", R"("U")"}}),
            Motion("k", 12, "c", "ACCL", Crv("crv", "TIME", "CUBIC"),
                   {{"jt_type", R"("TRANS")"}, {"ic_disp", "7"}, {"ic_vel", "8"}}),
            Motion("e", 13, "t", "VEL", Expr("2*TIME"), kStart), Motion("n", 14, "c", "DISP", "{}"),
            Motion("l", 15, "r", "DISP", Lin("0.5"), kStart)});
  EXPECT_THAT(
      writer.calls,
      HasLines(
          {R"(SendOffConstantJointMotion(1, 0, 15, "l", "l", 1, 'R', 'R', 'D', 0, 0, 0.5))",
           R"(SendOffExpressionJointMotion(2, 0, 13, "e", "e", 2, 'T', 'T', 'V', 7, 0, "2*TIME"))",
           R"(SendOffExpressionJointMotion(2, 1, 14, "n", "n", 3, 'C', 0, 'D', 0, 0, ""))",
           R"(SendOffCurveJointMotion(1, 0, 12, "k", "k", 3, 'C', 'T', 'A', 7, 8, "CUB", "TIME", 9))",
           R"(SendOffUserSubJointMotion(11, "u", "u", 4, 0, 0, 'D', 0, 0, "U", "", "MOTSUB"))"}));
}

// The itype is compared with regard to case, so "disp" is as unknown as "SPEED" or an empty one,
// and use_markers makes no difference. Motions left out do not count: "kept" is sent as 0 of 1.
TEST_F(MotionSenders, LeaveOutAMotionOfAnUnknownKind) {
  Traverse({ArmOnGround(), Joint("r", 1, "RevJoint", "mi", "mj"),
            Motion("speed", 11, "r", "SPEED", Lin("1")), Motion("none", 12, "r", "", Expr("TIME")),
            Motion("markers", 13, "r", "disp", Lin("1"), {{"use_markers", "true"}}),
            Motion("kept", 14, "r", "DISP", Lin("1"))});
  Lines motionCalls = writer.calls;
  // Matching "Motion(" with its bracket finds the operations whose name ends in Motion.
  std::erase_if(motionCalls, [](const auto& call) { return call.find("Motion(") == call.npos; });
  EXPECT_THAT(motionCalls,
              ElementsAre(R"(SendOffConstantJointMotion(1, 0, 14, "kept", "kept", 1, 'R', 'R', )"
                          R"('D', 0, 0, 1))"));
  EXPECT_THAT(log,
              HasLines({"WARNING: [speed] (speed, id 11) is left out: its itype [SPEED] is "
                        "not known!",
                        "WARNING: [none] (none, id 12) is left out: its itype [] is not known!",
                        "WARNING: [markers] (markers, id 13) is left out: its itype [disp] is "
                        "not known!"}));
}

// The sides of the pair have neither use_markers nor direction of their own and take both from the
// pair. The first number of the user call is the id of p.l, not a count, which is easily misread
// since both are 1 here.
TEST_F(MotionSenders, SendMarkerMotionsWithTheDirectionOfTheirPair) {
  const ElementMembers markers = {{"use_markers", "true"}, {"direction", R"("Z")"}};
  Traverse({ArmOnGround(), Curve("crv", 9, "0, 1", "0, 1"),
            Concat(R"("p": {"$type": "MotionPair", "use_markers": true, "direction": "B1XY", )",
                   Motion("l", 1, "arm", "DISP", Lin("1"), {{"user", "true"}}), ", ",
                   Motion("r", 2, "arm", "DISP", Crv("crv", "TIME")), '}'),
            Motion("e", 3, "arm", "DISP", Expr("TIME"), markers),
            Motion("c", 4, "arm", "VEL", Lin("2"), markers)});
  EXPECT_THAT(
      writer.calls,
      HasLines(
          {R"(SendOffConstantMarkerMotion(1, 0, 4, "c", "c", 21, 11, "Z", 'V', 0, 0, 2))",
           R"(SendOffExpressionMarkerMotion(1, 0, 3, "e", "e", 21, 11, "Z", 'D', 0, 0, "TIME"))",
           R"(SendOffCurveMarkerMotion(1, 0, 2, "p.r", "p.r", 21, 11, "B1X", 'D', 0, 0, "AKI", "TIME", 9))",
           R"(SendOffUserSubMarkerMotion(1, "p.l", "p.l", 21, 11, "B1X", 'D', 0, 0, "", "", "MOTSUB"))"}));
}

TEST_F(MotionSenders, RecordConstantAndExpressionMotionsOnTheirJointsEdges) {
  // Joints ja and jc share id 7 on purpose. The curve motion m1 on ja is not recorded, while m3 on
  // jc is, so a lookup by id alone could put m3 on the wrong edge.
  Load({Ground(), Body("a", 2), Body("b", 3), Body("c", 4), Curve("crv", 9, "0, 1", "0, 1"),
        Joint("ja", 7, "RevJoint", "a.cm", "Global_Frame"),
        Joint("jb", 6, "RevJoint", "b.cm", "a.cm"), Joint("jc", 7, "TransJoint", "c.cm", "b.cm"),
        Marker("mi", 21, "a"), Marker("mj", 11, "B_Ground"), R"("arm": "@a")",
        Motion("m1", 1, "ja", "DISP", Crv("crv", "TIME")), Motion("m2", 2, "jb", "DISP", Lin("1")),
        Motion("m3", 3, "jc", "DISP", Expr("TIME"))});
  // The traversal is built by hand because the joint edges are read from it after the run.
  ModelTraversal traversal(writer.Api(), nullptr, *root);
  TraverseModel(traversal);
  std::vector<std::pair<EdgeMotion, int>> motions;
  for (const JointEdge& edge : traversal.jointEdges.Edges()) {
    motions.emplace_back(edge.motionKind1, edge.motionIndex1);
  }
  // The recorded index counts from 1 within the list of its form, and 0 goes with None. Both m2
  // and m3 are the first of their list and therefore have 1.
  EXPECT_THAT(motions,
              ElementsAre(FieldsAre(EdgeMotion::None, 0), FieldsAre(EdgeMotion::Constant, 1),
                          FieldsAre(EdgeMotion::Expression, 1)));
}

// "user" first; a user motion is asked for its subroutine, any other for its value, once.
TEST_F(MotionSenders, AskForTheirValueUnlessAUserSubroutineGivesIt) {
  Load({ArmOnGround(), Curve("crv", 9, "0, 1", "0, 1"), Joint("r", 1, "RevJoint", "mi", "mj"),
        Motion("u", 11, "r", "DISP", Lin("1"),
               {{"user", "true"}, {"use_local_dll", "true"}, {"usr_sub", R"("U")"}}),
        Motion("l", 12, "r", "DISP", Lin("1")), Motion("e", 13, "r", "DISP", Expr("TIME")),
        Motion("k", 14, "r", "DISP", Crv("crv", "TIME"), {{"use_markers", "true"}})});
  const auto emit = [](ModelTraversal& traversal, int index, int count, pksIObject& motion) {
    // One default record is enough for a single motion. Names, id and kind are absent from the
    // lists below because EmitMotion does not ask for them.
    EmitMotion(traversal, index, count, motion, std::vector<MotionRecord>(1));
  };
  // The subroutine comes before the library here, and the value of u is never read although it is
  // given.
  EXPECT_THAT(AskedForBy(emit, "u"), ElementsAre("GetFullLocalLabel(u)", "user", "usr_sub",
                                                 "use_local_dll", "local_dll", "local_funcname"));
  EXPECT_THAT(AskedForBy(emit, "l"),
              ElementsAre("GetFullLocalLabel(l)", "user", "value", "type", "lin"));
  EXPECT_THAT(AskedForBy(emit, "e"),
              ElementsAre("GetFullLocalLabel(e)", "user", "value", "type", "expr"));
  EXPECT_THAT(AskedForBy(emit, "k"), ElementsAre("GetFullLocalLabel(k)", "user", "value", "type",
                                                 "int_type", "crv.id", "indep_var"));
}

// "user", whether it is a side of a pair, "use_markers", the value, the names and the kind, then
// what it moves; the members of a pair through the one reading of the pair.
TEST_F(MotionSenders, AreSortedByTheirMembersInTheirOrder) {
  Load({ArmOnGround(), Joint("c", 1, "CylJoint", "mi", "mj"),
        Motion("m", 11, "c", "ACCL", Lin("1"), {{"jt_type", R"("T")"}}),
        Motion("u", 12, "c", "VEL", Expr("TIME"),
               {{"user", "true"}, {"use_markers", "true"}, {"direction", R"("X")"}})});
  // ACCL makes it ask for both start values, and the joint's id and type come before jt_type. The
  // value is already read here, since its type decides the form.
  EXPECT_THAT(AskedForBy(ClassifyMotion, "m"),
              ElementsAre("user", "GetVarname(m)", "use_markers", "value", "type", "lin",
                          "GetFullLocalVarname(m)", "id", "itype", "ic_disp", "ic_vel", "jt.id",
                          "jt.type", "jt_type"));
  // The value is not read because user is true, and VEL needs ic_disp alone. With use_markers the
  // two markers and the direction take the place of the joint.
  EXPECT_THAT(AskedForBy(ClassifyMotion, "u"),
              ElementsAre("user", "GetVarname(u)", "use_markers", "GetFullLocalVarname(u)", "id",
                          "itype", "ic_disp", "i.id", "j.id", "direction"));
}

}  // namespace
}  // namespace pks2inp
