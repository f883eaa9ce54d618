#include "traversal/classifiers.h"

#include "tests/support/force_elements.h"
#include "tests/support/translation_test.h"
#include "text/text.h"

namespace pks2inp {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

using Classifiers = TraversalTest;

TEST_F(Classifiers, ACurveThatIsNotToBeWrittenIsLeftOut) {
  Traverse({Curve("kept", 1, "0, 1", "0, 1", R"("write": "WRITE")"),
            Curve("hidden", 2, "0, 1", "0, 1", R"("write": "NOWRITE")")});
  EXPECT_THAT(writer.Calls("SendOffXYCurve"), ElementsAre(StartsWith("SendOffXYCurve(1,")));
}

// Without the switch both the joint and its bushing are sent; true keeps the bushing alone and
// false the joint alone. The pair has just its "l" sides, so it gives the same counts as the
// single joint.
TEST_F(Classifiers, IsbushChoosesBetweenAJointAndItsBushing) {
  const std::string single = R"("$type": "Joint", "type": "RevJoint", "bush": {"$type": "Bush"})";
  const std::string pair = R"("$type": "JointPair", "l": {"$type": "Joint", "type": "RevJoint"},
                              "bush": {"$type": "BushPair", "l": {"$type": "Bush"}})";
  const struct {
    std::string isbush;
    std::size_t joints, bushings;
  } cases[] = {{R"("isbush": true)", 0, 1}, {R"("isbush": false)", 1, 0}, {"", 1, 1}};
  for (const std::string& joint : {single, pair}) {
    for (const auto& c : cases) {
      Traverse({Concat(R"("j": )", JsonObject({joint, c.isbush}))});
      EXPECT_EQ(writer.Calls("SendOffRevoluteJoint").size(), c.joints) << joint << c.isbush;
      EXPECT_EQ(writer.Calls("SendOffGeneralBushing").size(), c.bushings) << joint << c.isbush;
    }
  }
}

TEST_F(Classifiers, TheNativeSolverTakesABushingAsGeneralAtItsFirstPropertyThatIsNotLinear) {
  const auto typesAskedFor = [this](const std::string& bushing) {
    Lines asked;
    // The hook holds a reference to the local list, so it has to be cleared before the lambda
    // returns.
    standin::TheHost().childAskedFor = [&asked](std::string_view path, bool /*follow*/) {
      if (path.ends_with(".type")) asked.emplace_back(path);
    };
    Traverse({SolverMode("Varnost"), ArmOnGround(), bushing});
    standin::TheHost().childAskedFor = nullptr;
    return asked;
  };
  // One property that is an expression settles the matter: the search stops at ky, kz is never
  // asked for, and the bushing goes out as a general force. With linear properties alone it runs
  // on to ctz and no such force is sent.
  const Lines general = typesAskedFor(Bushing("b", 4, {{"ky", Expr("K")}}));
  EXPECT_THAT(general, Contains("ky.type"));
  EXPECT_THAT(general, Not(Contains("kz.type")));
  EXPECT_THAT(writer.Calls("SendOffActionReactionGeneralForceTorque"), SizeIs(1));
  EXPECT_THAT(typesAskedFor(Bushing("b", 4, {})), Contains("ctz.type"));
  EXPECT_THAT(writer.Calls("SendOffActionReactionGeneralForceTorque"), IsEmpty());
}

// The warning quotes the member that decided, which is itype for a coupler and usr_type for a user
// bushing. A type that is absent is quoted as empty brackets.
TEST_F(Classifiers, AnEntityOfATypeThatIsNotKnownIsLeftOutWithAWord) {
  const std::pair<std::string, std::string_view> cases[] = {
      {Joint("x", 5, "HingeJoint", "mi", "mj"), "type [HingeJoint]"},
      {Entity("x", "SpringDamper", 5, R"("type": "LeafSpring")"), "type [LeafSpring]"},
      {Entity("x", "Force", 5, R"("type": "PUSH")"), "type [PUSH]"},
      {Entity("x", "Force", 5, ""), "type []"},
      {Entity("x", "Coupler", 5, R"("itype": "4JOINT")"), "itype [4JOINT]"},
      {Entity("x", "Contact", 5, R"("type": "Glue")"), "type [Glue]"},
      {Entity("x", "Bush", 5, R"("user": true, "usr_type": "VFORCES")"), "usr_type [VFORCES]"}};
  for (const auto& [entity, type] : cases) {
    Traverse({ArmOnGround(), entity});
    Lines warnings = log;
    // The log also holds lines that are not warnings, which would break the exact match.
    std::erase_if(warnings, [](const auto& line) { return !line.starts_with("WARNING: "); });
    EXPECT_THAT(warnings, ElementsAre(Concat("WARNING: [x] (x, id 5) is left out: its ", type,
                                             " is not known!")))
        << entity;
    EXPECT_THAT(writer.calls, testing::Not(testing::Contains(testing::HasSubstr("\"x\""))))
        << entity;
  }
}

// ElementsAre fixes both the order and the end of each list, so a member asked for earlier, later
// or in addition fails the test.
TEST_F(Classifiers, AskForTheMembersThatSortAnElementInTheirOrder) {
  Load({ArmOnGround(), Joint("j", 5, "RevJoint", "mi", "mj"),
        CoilSpring("s", 6, {{"k", Lin("1")}, {"c", Lin("2")}}),
        Force("f", 7, "FORCE", {{"action_only", "true"}})});
  const auto asked = [this](void (*classify)(ModelTraversal&, int, int, pksIObject&),
                            std::string_view path) {
    Lines members;
    for (const std::string& call : AskedForBy(classify, path)) {
      // Calls that start with "Get" are dropped so that the lists hold member names alone.
      if (!call.starts_with("Get")) members.push_back(call);
    }
    return members;
  };
  EXPECT_THAT(asked(ClassifyJoint, "j"),
              ElementsAre("isbush", "b1.useflex", "b2.useflex", "b1.id", "b2.id", "type", "id"));
  EXPECT_THAT(asked(ClassifySpringDamper, "s"), ElementsAre("user", "type", "k.type", "c.type"));
  EXPECT_THAT(asked(ClassifyForce, "f"),
              ElementsAre("action_only", "user", "type", "fx.type", "fy.type", "fz.type"));
}

}  // namespace
}  // namespace pks2inp
