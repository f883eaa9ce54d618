#include "senders/core/bushings.h"

#include <algorithm>

#include "access/objects.h"
#include "tests/support/force_elements.h"
#include "tests/support/translation_test.h"

namespace pks2inp {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BushingSender : public TraversalTest {
 protected:
  // The members that a bushing sender asks the host for, in the order in which it first asks for
  // each, named by the first part of their paths. The members of a property's child are left out.
  std::vector<std::string> MembersAskedFor(std::string_view mode, const std::string& properties,
                                           void (*emit)(ModelTraversal&, int, int, pksIObject&)) {
    Load({SolverMode(mode), ArmOnGround(),
          Bushing("b", 4, {{"jfloat", R"({"id": 12})"}}, properties)});
    const ObjectHandle bushing = Get("b");
    const Handle<qzISession> session = HostSession();
    ModelTraversal traversal(writer.Api(), session.Get(), *root);
    std::vector<std::string> asked;
    standin::TheHost().childAskedFor = [&asked](std::string_view path, bool /*follow*/) {
      const std::string name(path.substr(0, path.find('.')));
      const bool ofProperty = name == "type" || name == "lin" || name == "expr";
      if (!ofProperty && std::ranges::find(asked, name) == asked.end()) asked.push_back(name);
    };
    emit(traversal, 0, 1, *bushing);
    standin::TheHost().childAskedFor = nullptr;
    return asked;
  }
};

// Direction n has the stiffness n0, the damping n1 and the preload n2, but for kx and ctz.
JsonMembers MixedBushing(std::string_view mode) {
  return {SolverMode(mode), ArmOnGround(), Entity("crv7", "Curve", 7),
          Bushing("b", 4,
                  {{"jfloat", R"({"id": 12})"},
                   {"kx", Expr("K")},
                   {"cx", Lin("11")},
                   {"fx", "12"},
                   {"ky", Lin("20")},
                   {"cy", Lin("21")},
                   {"fy", "22"},
                   {"kz", Lin("30")},
                   {"cz", Lin("31")},
                   {"fz", "32"},
                   {"ktx", Lin("40")},
                   {"ctx", Lin("41")},
                   {"tx", "42"},
                   {"kty", Lin("50")},
                   {"cty", Lin("51")},
                   {"ty", "52"},
                   {"ktz", Lin("60")},
                   {"ctz", Crv("crv7", "W", "CUBIC")},
                   {"tz", "62"}})};
}

std::string Group(std::string_view expression) {
  return Concat(R"(, true, ")", expression, R"(", false, "", "", 0)");
}

TEST_F(BushingSender, SendsAMixedBushingInBothForms) {
  Traverse(MixedBushing("ABAQUS"));
  EXPECT_THAT(writer.Calls("SendOffLinear"),
              ElementsAre(R"(SendOffLinearBushing(1, 0, 4, "b", "b", 21, 11, 2, 1, )"
                          "0, 11, 0, 20, 21, 22, 30, 31, 32, 40, 41, 42, 50, 51, 52, 60, 0, 62)"));
  // Each preload goes with its stiffness: that of x to the general form, the others to the linear.
  const std::string linear = Concat(Group("0"), Group("0"), ", 0");
  EXPECT_THAT(writer.Calls("SendOffGeneral"),
              ElementsAre(Concat(R"(SendOffGeneralBushing(1, 0, 4, "b", "b", 21, 11, 2, 1)",
                                 Group("K"), Group("0"), ", 12", linear, linear, linear, linear,
                                 Group("0"), R"(, false, "", true, "CUB", "W", 7, 0))")));
}

TEST_F(BushingSender, GivesTheNativeSolverSixExpressions) {
  Traverse(MixedBushing("Varnost"));
  EXPECT_THAT(writer.Calls("SendOffLinear"), IsEmpty());
  EXPECT_THAT(writer.Calls("SendOffGeneral"), IsEmpty());
  EXPECT_THAT(
      writer.Calls("SendOffActionReaction"),
      ElementsAre(Concat(R"(SendOffActionReactionGeneralForceTorque(4, "b", "b", 21, 12, 11)",
                         Group("K - (11)*VX(21, 11, 11, 11)"),
                         Group("-(20)*(DY(21, 11, 11)) + (22) - (21)*VY(21, 11, 11, 11)"),
                         Group("-(30)*(DZ(21, 11, 11)) + (32) - (31)*VZ(21, 11, 11, 11)"),
                         Group("-(40)*(AX(21, 11)) + (42) - (41)*WX(21, 11, 11)"),
                         Group("-(50)*(AY(21, 11)) + (52) - (51)*WY(21, 11, 11)"),
                         Group("-(60)*(AZ(21, 11)) + (62) - CUBSPL( W, 0, 7 )"), ')')));
}

TEST_F(BushingSender, IsLinearUpToTheFirstTypeThatIsNot) {
  const std::vector<std::string> order = {"kx.type",  "ky.type",  "kz.type",  "cx.type",
                                          "cy.type",  "cz.type",  "ktx.type", "kty.type",
                                          "ktz.type", "ctx.type", "cty.type", "ctz.type"};
  std::vector<std::string> asked;
  const auto linear = [&](ElementMembers members) {
    Load({ArmOnGround(), Bushing("b", 4, std::move(members))});
    const ObjectHandle bushing = Get("b");
    asked.clear();
    standin::TheHost().childAskedFor = [&asked](std::string_view path, bool /*follow*/) {
      asked.emplace_back(path);
    };
    const bool answer = IsLinearBushing(Members(*bushing));
    standin::TheHost().childAskedFor = nullptr;
    return answer;
  };
  EXPECT_TRUE(linear({}));
  EXPECT_EQ(asked, order);
  EXPECT_FALSE(linear({{"kty", Expr("K")}}));
  EXPECT_EQ(asked, std::vector(order.begin(), order.begin() + 8));
  EXPECT_FALSE(linear({{"kx", "{}"}}));
  EXPECT_EQ(asked, std::vector(order.begin(), order.begin() + 1));
}

TEST_F(BushingSender, AsksForTheIdsBeforeThePropertiesAndThePropertiesInTheirOrder) {
  // All twelve types, then each direction's values: the preloads come last.
  EXPECT_THAT(MembersAskedFor("ABAQUS", Lin("1"), EmitLinearBushing),
              ElementsAre("id", "i", "j", "b1", "b2", "kx", "ky", "kz", "cx", "cy", "cz", "ktx",
                          "kty", "ktz", "ctx", "cty", "ctz", "fx", "fy", "fz", "tx", "ty", "tz"));
  // Both general forms read the floating marker and the bodies, though each carries only one of
  // them. Then all twelve properties, and the preloads, which go with stiffnesses that are not
  // linear.
  EXPECT_THAT(
      MembersAskedFor("ABAQUS", Expr("1"), EmitGeneralBushing),
      ElementsAre("id", "i", "j", "jfloat", "b1", "b2", "kx", "ky", "kz", "cx", "cy", "cz", "ktx",
                  "kty", "ktz", "ctx", "cty", "ctz", "fx", "fy", "fz", "tx", "ty", "tz"));
  // One expression for each direction, of its stiffness and its damping.
  EXPECT_THAT(MembersAskedFor("Varnost", Expr("1"), EmitGeneralBushing),
              ElementsAre("id", "i", "j", "jfloat", "b1", "b2", "kx", "cx", "ky", "cy", "kz", "cz",
                          "ktx", "ctx", "kty", "cty", "ktz", "ctz"));
}

// Its twelve measures name the markers as they were read, once, before the properties.
TEST_F(BushingSender, ReadsItsMarkersOnceForTheNativeLaws) {
  Load({SolverMode("Varnost"), ArmOnGround(),
        Bushing("b", 4, {{"jfloat", R"({"id": 12})"}}, Lin("1"))});
  const Lines asked = AskedForBy(EmitGeneralBushing, "b");
  EXPECT_EQ(std::ranges::count(asked, "i.id"), 1);
  EXPECT_EQ(std::ranges::count(asked, "j.id"), 1);
  EXPECT_LT(std::ranges::find(asked, "j.id"), std::ranges::find(asked, "kx.type"));
}

TEST_F(BushingSender, ReadsALinearDirectionsDampingThenItsStiffnessThenItsPreload) {
  Load({SolverMode("ABAQUS"), ArmOnGround(), Bushing("b", 4, {})});
  Lines expected = {
      "GetFullLocalVarname(b)", "GetFullLocalLabel(b)", "id", "i.id", "j.id", "b1.id", "b2.id"};
  for (const char* property :
       {"kx", "ky", "kz", "cx", "cy", "cz", "ktx", "kty", "ktz", "ctx", "cty", "ctz"}) {
    expected.push_back(Concat(property, ".type"));
  }
  for (const char* direction : {"x", "y", "z", "tx", "ty", "tz"}) {
    // The preloads are fx, fy, fz, tx, ty and tz.
    const std::string preload = direction[0] == 't' ? direction : Concat('f', direction);
    expected.insert(expected.end(),
                    {Concat('c', direction, ".lin"), Concat('k', direction, ".lin"), preload});
  }
  EXPECT_EQ(AskedForBy(EmitLinearBushing, "b"), expected);
}

}  // namespace
}  // namespace pks2inp
