/*
 * Checks which calls a model's joints produce, in what order, and what the host is asked for on
 * the way. Two tests traverse whole models and compare the stretch of calls that JointCalls cuts
 * out; the last one runs EmitJoint on a single joint and compares the members read. Joints are
 * grouped by kind whatever their order in the model, and a call for initial velocities comes right
 * after the joint that it belongs to.
 */
#include "senders/core/joints.h"

#include "tests/support/translation_test.h"
#include "text/text.h"

namespace pks2inp {
namespace {

using testing::ElementsAre;

class JointSenders : public TraversalTest {
 protected:
  // Needs a finished traversal, as both bounding calls must be in the record. The range starts one
  // past the opening call and ends before QueryMetaFile, so neither of them is returned.
  Lines JointCalls() const {
    const auto first = std::ranges::find(writer.calls, "BeginSendOffJoints()") + 1;
    return {first, std::ranges::find(writer.calls, "QueryMetaFile()")};
  }
};

// The model's order differs from the expected one, so the grouping must come from the sender. All
// joints share id 5 and are named after their type, which makes the name tell them apart.
TEST_F(JointSenders, JointsAreSentKindByKind) {
  JsonMembers model = {ArmOnGround()};
  for (const char* type :
       {"ParallelAxesJoint", "PlanarJoint", "InplaneJoint", "PerpAxesJoint", "CVJoint",
        "OrientJoint", "InlineJoint", "UJoint", "TransJoint", "BallJoint", "RevJoint", "CylJoint",
        "ScrewJoint", "FixedJoint", "PointToCurveJoint", "NoSuchJoint"}) {
    model.push_back(Joint(type, 5, type, "mi", "mj", R"("$label": "J", "pitch": 2.5)"));
  }
  // This one must not appear among the joint calls: with isbush set, a RevJoint is not sent as a
  // joint, and the revolute count stays 1.
  model.push_back(Joint("compliant", 6, "RevJoint", "mi", "mj", R"("isbush": true)"));
  Traverse(model);
  // Count 1 and index 0 hold for every kind, since the count runs over the joints of one kind and
  // not over the whole model. For example, call("Universal", "U") gives SendOffUniversalJoint(1,
  // 0, 5, "UJoint", ...).
  const auto call = [](const char* kind, const char* name) {
    return Concat("SendOff", kind, "Joint(1, 0, 5, \"", name, R"(Joint", "J", 21, 11, 2, 1, 0))");
  };
  EXPECT_THAT(
      JointCalls(),
      ElementsAre(call("Fixed", "Fixed"),
                  R"(SendOffScrewJoint(5, "ScrewJoint", "J", 21, 11, 2, 1, 2.5))",
                  call("Cylindrical", "Cyl"), call("Revolute", "Rev"), call("Spherical", "Ball"),
                  call("Translational", "Trans"), call("Universal", "U"), call("Inline", "Inline"),
                  call("Orientation", "Orient"), call("ConstantVelocity", "CV"),
                  call("Perpendicular", "PerpAxes"), call("Inplane", "Inplane"),
                  call("Planar", "Planar"), call("ParallelAxes", "ParallelAxes"),
                  // After the lower pairs, as the advanced joint of its kind.
                  R"(SendOffPointToCurveJoint(1, 0, 5, "PointToCurveJoint", "J", 21, 0, 2, 1, 0, )"
                  "false, 0, 0, 0, false, 0)"));
  EXPECT_THAT(log, testing::Contains("WARNING: [J] (NoSuchJoint, id 5) is left out: its type "
                                     "[NoSuchJoint] is not known!"));
}

TEST_F(JointSenders, InitialVelocitiesFollowTheirJoint) {
  // Both velocities are present in each case, so the flag alone decides. A RevJoint with just
  // ic_use_trans still gets its call, but with 0, because its rotation flag is not set. "neither"
  // is a member name that sets no flag, and a UJoint gets no such call at all.
  const std::array<std::string, 3> cases[] = {
      {"CylJoint", "ic_use_trans", "SendOffCylindricalJointIC(5, true, 2, false, 0)"},
      {"RevJoint", "ic_use_rot", "SendOffRevoluteJointIC(5, 3)"},
      {"RevJoint", "ic_use_trans", "SendOffRevoluteJointIC(5, 0)"},
      {"TransJoint", "ic_use_trans", "SendOffTranslationalJointIC(5, 2)"},
      {"RevJoint", "neither", ""},
      {"UJoint", "ic_use_rot", ""}};
  for (const auto& [type, flag, call] : cases) {
    Traverse({ArmOnGround(),
              Joint("j", 5, type, "mi", "mj",
                    Concat(R"("ic_trans_vel": 2, "ic_rot_vel": 3, ")", flag, "\": true"))});
    const Lines calls = JointCalls();
    // The joint itself is calls[0]. Without a second call the empty string is compared, which is
    // what the last two cases expect.
    EXPECT_EQ(calls.size() > 1 ? calls[1] : "", call) << type << ' ' << flag;
  }
}

// The ids, the names and the type; then, for the three kinds with initial conditions, both flags
// before the velocities that they give.
TEST_F(JointSenders, AskForTheIdsBeforeTheNamesAndTheFlagsBeforeTheVelocities) {
  // A velocity is read when its own flag is set, even if the kind cannot send it: a RevJoint with
  // both flags reads ic_trans_vel too. Kinds without initial conditions do not even ask for the
  // flags, and a ScrewJoint asks for its pitch instead.
  const struct {
    const char* type;
    const char* flags;
    Lines then;
  } cases[] = {
      {"RevJoint", "", {"ic_use_trans", "ic_use_rot"}},
      {"RevJoint",
       R"("ic_use_trans": true, "ic_use_rot": true)",
       {"ic_use_trans", "ic_use_rot", "ic_trans_vel", "ic_rot_vel"}},
      {"CylJoint",
       R"("ic_use_trans": true, "ic_use_rot": true)",
       {"ic_use_trans", "ic_use_rot", "ic_trans_vel", "ic_rot_vel"}},
      {"TransJoint", R"("ic_use_rot": true)", {"ic_use_trans", "ic_use_rot", "ic_rot_vel"}},
      {"ScrewJoint", R"("ic_use_trans": true)", {"pitch"}},
      {"BallJoint", R"("ic_use_trans": true, "ic_use_rot": true)", {}},
      {"UJoint", R"("ic_use_trans": true, "ic_use_rot": true)", {}},
      {"FixedJoint", R"("ic_use_trans": true, "ic_use_rot": true)", {}},
      {"PlanarJoint", R"("ic_use_trans": true, "ic_use_rot": true)", {}},
  };
  for (const auto& [type, flags, then] : cases) {
    Load({ArmOnGround(), Joint("j", 5, type, "mi", "mj", flags)});
    Lines expected = {
        "id",  "i.id", "j.id", "b1.id", "b2.id", "GetFullLocalVarname(j)", "GetFullLocalLabel(j)",
        "type"};
    expected.insert(expected.end(), then.begin(), then.end());
    EXPECT_EQ(AskedForBy(EmitJoint, "j"), expected) << type << ' ' << flags;
  }
}

}  // namespace
}  // namespace pks2inp
