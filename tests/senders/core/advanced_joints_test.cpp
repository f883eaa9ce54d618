/*
 * Checks which writer operation an advanced joint, a user constraint or a gear is sent by, and
 * with which arguments. Traverse walks a JSON model and the writer records its calls as text,
 * which the tests compare. AdvancedJoint gives its members distinct values, so an argument taken
 * from the wrong member shows up in that text. One test runs a whole translation for its warnings,
 * and the last looks at the other end, the order in which members are asked for.
 */
#include "senders/core/advanced_joints.h"

#include <algorithm>

#include "tests/support/translation_test.h"
#include "text/text.h"

namespace pks2inp {
namespace {

using AdvancedJoints = TraversalTest;

// Every member that any type reads, each with a value of its own.
std::string AdvancedJoint(std::string_view name, int id, std::string_view type,
                          std::string_view hostType = "AdvJoint") {
  // The flags ic_use_vel, ic_use_xyz2 and ic_use_vel1 are missing on purpose of the comparison: a
  // flag that is absent must be sent as false, while its values, such as ic_vel, are still sent.
  return Entity(name, hostType, id, Concat(R"("type": ")", type, R"(",
      "i": {"id": 11}, "rm": {"id": 12}, "rm1": {"id": 13}, "rm2": {"id": 14},
      "b1": {"id": 21}, "b2": {"id": 22},
      "crv": {"id": 30}, "crv1": {"id": 31}, "crv2": {"id": 32},
      "surf": {"id": 40}, "surf1": {"id": 41}, "surf2": {"id": 42},
      "ic_use_xyz": true, "ic_x_disp": 0.1, "ic_y_disp": 0.2, "ic_z_disp": 0.3, "ic_vel": 0.4,
      "ic_use_xyz1": true, "ic_x_disp1": 1.1, "ic_y_disp1": 1.2, "ic_z_disp1": 1.3, "ic_vel1": 1.4,
      "ic_use_vel2": true, "ic_x_disp2": 2.1, "ic_y_disp2": 2.2, "ic_z_disp2": 2.3, "ic_vel2": 2.4
      )"));
}

// The first two arguments are the length of the list and the place in it. The joint of unknown
// type counts in the 8 and keeps place 3, so d goes out with 4. The deformable kinds count as
// well, but their operations take neither argument. Types with two shapes use rm1 and rm2 (13, 14)
// instead of i and rm (11, 12), and a curve on a surface uses crv and surf without a digit.
TEST_F(AdvancedJoints, EachTypeHasItsOperationAndAllShareOneList) {
  Traverse({AdvancedJoint("a", 1, "PointToCurveJoint"), AdvancedJoint("b", 2, "CurveToCurveJoint"),
            AdvancedJoint("c", 3, "PointToSurfaceJoint"), AdvancedJoint("unknown", 9, ""),
            AdvancedJoint("d", 4, "CurveToSurfaceJoint"),
            AdvancedJoint("e", 5, "SurfaceToSurfaceJoint"),
            AdvancedJoint("f", 6, "PointToDeformableCurveJoint"),
            AdvancedJoint("g", 7, "PointToDeformableSurfaceJoint")});
  const std::string one = "true, 0.1, 0.2, 0.3";
  const std::string both = "true, 1.1, 1.2, 1.3, false, 2.1, 2.2, 2.3";
  EXPECT_THAT(writer.calls,
              HasLines({
                  "BeginSendOffJoints()",
                  R"(SendOffPointToCurveJoint(8, 0, 1, "a", "a", 11, 12, 21, 22, 30, )" + one +
                      ", false, 0.4)",
                  R"(SendOffCVCVJoint(8, 1, 2, "b", "b", 13, 14, 21, 22, 31, 32, )" + both +
                      ", false, 1.4, true, 2.4, false)",
                  R"(SendOffPTSFJoint(8, 2, 3, "c", "c", 11, 12, 21, 22, 40, )" + one + ")",
                  R"(SendOffCVSFJoint(8, 4, 4, "d", "d", 13, 14, 21, 22, 30, 40, )" + both + ")",
                  R"(SendOffSFSFJoint(8, 5, 5, "e", "e", 13, 14, 21, 22, 41, 42, )" + both + ")",
                  R"(SendOffPointToDeformableCurveJoint(6, "f", "f", 11, 30))",
                  R"(SendOffPointToDeformableSurfaceJoint(7, "g", "g", 11, 40))",
              }));
  EXPECT_THAT(log, testing::Contains("WARNING: [unknown] (unknown, id 9) is left out: its type [] "
                                     "is not known!"));
}

// Entities of the host type Joint have a list for each kind, so p and q go as 0 and 1 of 2 and s
// as 0 of 1, with the curve joints first although s stands before them. The AdvJoint entity
// follows in a list of its own and is not counted with p and q.
TEST_F(AdvancedJoints, AJointOnACurveOrSurfaceGoesAsTheAdvancedJointOfItsKind) {
  Traverse({AdvancedJoint("s", 1, "SurfaceToSurfaceJoint", "Joint"),
            AdvancedJoint("p", 2, "PointToCurveJoint", "Joint"),
            AdvancedJoint("q", 3, "PointToCurveJoint", "Joint"),
            AdvancedJoint("a", 4, "PointToCurveJoint")});
  Lines calls = writer.calls;
  // Searching for "Joint(" keeps the joint calls and drops those that open a list, such as
  // BeginSendOffJoints().
  std::erase_if(calls, [](const auto& call) { return call.find("Joint(") == call.npos; });
  EXPECT_THAT(calls,
              testing::ElementsAre(testing::StartsWith("SendOffPointToCurveJoint(2, 0, 2,"),
                                   testing::StartsWith("SendOffPointToCurveJoint(2, 1, 3,"),
                                   testing::StartsWith("SendOffSFSFJoint(1, 0, 1,"),
                                   testing::StartsWith("SendOffPointToCurveJoint(1, 0, 4,")));
}

using AdvancedJointWarnings = TranslationTest;

// The two curve joints are both sent to the same operation, yet it warns once. The surface joint
// has an operation of its own and so its own warning.
TEST_F(AdvancedJointWarnings, ComeOnceForEachKindOfJoint) {
  Translate({ArmOnGround(), Joint("p", 1, "PointToCurveJoint", "mi", "mj"),
             Joint("q", 2, "PointToCurveJoint", "mi", "mj"),
             Joint("s", 3, "SurfaceToSurfaceJoint", "mi", "mj")});
  EXPECT_THAT(log, HasLines({" Sending off   1 SFSF joints ...",
                             "WARNING: SendOffSFSFJoint unused for the selected solver."}));
  EXPECT_THAT(Warnings(),
              testing::ElementsAre("WARNING: SendOffPTCVJoint unused for the selected solver.",
                                   "WARNING: SendOffSFSFJoint unused for the selected solver."));
}

// Inside a system the names are still "tie" and "gear", without "sys." before them. The member
// "label" goes before the host's own label, so the gear is Pinion and not Unused; the constraint
// has no such member and is called Tie.
TEST_F(AdvancedJoints, UserConstraintsAndGearsHaveTheirShortNames) {
  Traverse({Entity("sys", "System", 0, R"(
      "gear": {"$type": "Gear", "$label": "Unused", "label": "Pinion", "id": 5,
               "j1": {"id": 1}, "j2": {"id": 2}, "cv": {"id": 30}},
      "tie": {"$type": "UserConstraint", "$label": "Tie", "id": 6, "usr_sub": "USER 1"})")});
  EXPECT_THAT(writer.calls,
              HasLines({R"(SendOffUserConstraint(6, "tie", "Tie", "USER 1", "", "UCOSUB"))",
                        R"(SendOffGear(5, "gear", "Pinion", 1, 2, 30))"}));
}

// These expectations fix the order of the requests as well as their set, so moving a read in
// EmitAdvancedJoint makes the test fail even if the call sent stays the same.
TEST_F(AdvancedJoints, AskForTheIdAndTheFirstEndsBeforeTheNamesAndTheOtherEndsAfterTheType) {
  // The first members of what is asked for: those of every type, then these.
  const auto beginning = [](std::string_view name, const Lines& more) {
    Lines members = {"id",
                     "i.id",
                     "b1.id",
                     Concat("GetFullLocalVarname(", name, ')'),
                     Concat("GetFullLocalLabel(", name, ')'),
                     "type"};
    members.insert(members.end(), more.begin(), more.end());
    return members;
  };
  // Cuts the requests to the expected length, so that reads after the listed ones do not matter.
  // The min keeps the range valid when fewer were asked for; the comparison then fails in the
  // normal way.
  const auto first = [](const Lines& asked, const Lines& expected) {
    return Lines(asked.begin(), asked.begin() + std::min(asked.size(), expected.size()));
  };
  Load({AdvancedJoint("a", 1, "PointToCurveJoint"), AdvancedJoint("b", 2, "CurveToCurveJoint"),
        AdvancedJoint("f", 6, "PointToDeformableCurveJoint")});
  // A joint with one shape reads rm, and one with two reads rm1 and rm2, though i.id has been read
  // for both before the type is known.
  const Lines point = beginning("a", {"b2.id", "rm.id", "crv.id", "ic_use_xyz"});
  EXPECT_EQ(first(AskedForBy(EmitAdvancedJoint, "a"), point), point);
  const Lines shape = beginning("b", {"b2.id", "rm1.id", "rm2.id", "crv1.id", "crv2.id"});
  EXPECT_EQ(first(AskedForBy(EmitAdvancedJoint, "b"), shape), shape);
  // A deformable curve carries no second body.
  EXPECT_EQ(AskedForBy(EmitAdvancedJoint, "f"), beginning("f", {"crv.id"}));
}

}  // namespace
}  // namespace pks2inp
