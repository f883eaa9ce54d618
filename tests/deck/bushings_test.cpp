#include <cmath>

#include "tests/support/force_elements.h"
#include "tests/support/translation_test.h"

namespace pks2inp {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Bushings : public TranslationTest {
 protected:
  // The sets of the bushings in their order, with a dash for each separator.
  Lines Outline() const {
    Lines outline;
    for (const std::string& line : deck) {
      if (line.starts_with("**  AMPLITUDE")) break;
      if (line.starts_with("*ELEMENT") && line.find("BUSHING") != line.npos) {
        outline.emplace_back(Split(line, '"')[1]);
      }
      if (line == kSeparator && !outline.empty()) outline.emplace_back("-");
    }
    return outline;
  }
};

TEST_F(Bushings, ALinearOneActsAlongTheAxesOfMarkerJ) {
  Translate({ArmOnGround("", Xyz("xaxis", 0, 1, 0) + ", " + Xyz("yaxis", -1, 0, 0)),
             Bushing("b", 4,
                     {{"kx", Lin("1000")},
                      {"fx", "50"},
                      {"cy", Lin("-2")},
                      {"fy", "9"},
                      {"kz", Lin("-5")},
                      {"ktx", Lin("10")},
                      {"ctx", Lin("3")},
                      {"tx", "1"}})});
  EXPECT_THAT(
      deck,
      HasLines(
          {"**",
           std::string(28, '*'),
           "**  BUSHING FORCE ELEMENT  *",
           std::string(28, '*'),
           "**",
           R"(*ELEMENT, TYPE=CONN3D2, ELSET="LINEAR_BUSHING/1")",
           Fields({"7000002", "9000004", "9000003"}),
           R"(*ORIENTATION, NAME="LINEAR_BUSHING/1_PART/1")",
           Fields({"0.", "1.", "0.", "-1.", "0.", "0."}),
           R"(*ORIENTATION, NAME="LINEAR_BUSHING/1_PART/2")",
           Fields({"1.", "0.", "0.", "0.", "1.", "0."}),
           R"(*CONNECTOR SECTION, ELSET="LINEAR_BUSHING/1", BEHAVIOR="LINEAR_BUSHING/1_BEHAVIOR")",
           " CARTESIAN, ROTATION",
           R"("LINEAR_BUSHING/1_PART/1", "LINEAR_BUSHING/1_PART/2")",
           R"(*CONNECTOR BEHAVIOR, NAME="LINEAR_BUSHING/1_BEHAVIOR")",
           "*CONNECTOR ELASTICITY, COMPONENT=1",
           Sole("1000."),
           "*CONNECTOR DAMPING, COMPONENT=2",
           Sole("-2."),
           "*CONNECTOR ELASTICITY, COMPONENT=3",
           Sole("-5."),
           "*CONNECTOR ELASTICITY, COMPONENT=4",
           Sole("10."),
           "*CONNECTOR DAMPING, COMPONENT=4",
           Sole("3."),
           kReferenceLine,
           Fields({"0.05", "0.", "-0.", "5.729578", "0.", "0."})}));
}

// Marker I's axes are the second orientation, so that the solver measures the rotation from J's
// axes to I's as the markers stand, and not from 0 at the start.
TEST_F(Bushings, TwistFromTheTurnOfMarkerIAgainstMarkerJAtTheStart) {
  // I is turned by 0.2 rad about J's z axis, J has the global axes: I's x axis is (cos 0.2,
  // sin 0.2, 0) = (0.98006658, 0.19866933, 0). With 3000 about z, the host's torque at the start
  // is -3000*0.2 = -600, and so is the deck's, as it sees the twist of 0.2 rad.
  const double c = std::cos(0.2);
  const double s = std::sin(0.2);
  Translate(
      {ArmOnGround(Axes({c, s, 0}, {-s, c, 0}, kUnitZ)), Bushing("b", 4, {{"ktz", Lin("3000")}})});
  EXPECT_THAT(
      deck,
      HasLines({R"(*ORIENTATION, NAME="LINEAR_BUSHING/1_PART/1")",
                Fields({"1.", "0.", "0.", "0.", "1.", "0."}),
                R"(*ORIENTATION, NAME="LINEAR_BUSHING/1_PART/2")",
                Fields({"0.98006658", "0.19866933", "0.", "-0.19866933", "0.98006658", "0."}),
                R"(*CONNECTOR SECTION, ELSET="LINEAR_BUSHING/1", )"
                R"(BEHAVIOR="LINEAR_BUSHING/1_BEHAVIOR")",
                " CARTESIAN, ROTATION", R"("LINEAR_BUSHING/1_PART/1", "LINEAR_BUSHING/1_PART/2")",
                R"(*CONNECTOR BEHAVIOR, NAME="LINEAR_BUSHING/1_BEHAVIOR")",
                "*CONNECTOR ELASTICITY, COMPONENT=6", Sole("3000."), kReferenceLine,
                Fields({"0.", "0.", "0.", "0.", "0.", "0."})}));

  // J is turned by 90 degrees about global z, so that its x axis is global y; I is turned from J
  // by 0.5 rad about that axis: its y axis is cos 0.5 * yJ + sin 0.5 * zJ = (-0.87758256, 0,
  // 0.47942554), its z axis -sin 0.5 * yJ + cos 0.5 * zJ = (0.47942554, 0, 0.87758256). A curve
  // bushing of 100 about x gives -100*0.5 = -50 at the start, in the host and in the deck.
  const double c5 = std::cos(0.5);
  const double s5 = std::sin(0.5);
  Translate({ArmOnGround(Axes(kUnitY, {-c5, 0, s5}, {s5, 0, c5}), Axes(kUnitY, -kUnitX, kUnitZ)),
             Bushing("b", 4, {{"ktx", Expr("100")}})});
  EXPECT_THAT(deck, HasLines({R"(*ORIENTATION, NAME="CURVE_BUSHING/1_PART/1")",
                              Fields({"0.", "1.", "0.", "-1.", "0.", "0."}),
                              R"(*ORIENTATION, NAME="CURVE_BUSHING/1_PART/2")",
                              Fields({"0.", "1.", "0.", "-0.87758256", "0.", "0.47942554"}),
                              R"(*CONNECTOR SECTION, ELSET="CURVE_BUSHING/1", )"
                              R"(BEHAVIOR="CURVE_BUSHING/1_BEHAVIOR")",
                              " CARTESIAN, ROTATION",
                              R"("CURVE_BUSHING/1_PART/1", "CURVE_BUSHING/1_PART/2")",
                              R"(*CONNECTOR BEHAVIOR, NAME="CURVE_BUSHING/1_BEHAVIOR")",
                              "*CONNECTOR ELASTICITY, COMPONENT=4", Sole("100.")}));
  EXPECT_THAT(deck, Not(Contains(HasSubstr("LINEAR_BUSHING"))));
}

TEST_F(Bushings, AMixedOneTakesEachPropertyFromTheRecordThatHasIt) {
  Translate({ArmOnGround(), Curve("crv", 7, "-1, 1", "100, -100"),
             Bushing("b", 4,
                     {{"kx", Crv("crv", "DX", "LINEAR")},
                      {"cx", Crv("crv", "VX", "LINEAR")},
                      {"fx", "9"},
                      {"ky", Expr("4*DY; *Range('DY', 1, 3, 1)")},
                      {"cy", Lin("2")},
                      {"kz", Expr("8")},
                      {"cz", Expr("-1")},
                      {"fz", "9"},
                      {"ktx", Lin("-5")},
                      {"cty", Expr("3")},
                      {"ktz", Lin("10")},
                      {"tz", "1"}})});
  // The host's forces 4*1 and 4*3 in y are negated, as the points in x are.
  EXPECT_THAT(deck, HasLines({R"(*CONNECTOR BEHAVIOR, NAME="CURVE_BUSHING/1_BEHAVIOR")",
                              "*CONNECTOR ELASTICITY, COMPONENT=1, NONLINEAR",
                              Fields({"-100.", "-1."}),
                              Fields({"100.", "1."}),
                              "*CONNECTOR DAMPING, COMPONENT=1, NONLINEAR",
                              Fields({"100.", "-1."}),
                              Fields({"-100.", "1."}),
                              "*CONNECTOR ELASTICITY, COMPONENT=2, NONLINEAR",
                              Fields({"-4.", "1."}),
                              Fields({"-12.", "3."}),
                              "*CONNECTOR DAMPING, COMPONENT=2",
                              Sole("2."),
                              "*CONNECTOR ELASTICITY, COMPONENT=3",
                              Sole("8."),
                              "*CONNECTOR ELASTICITY, COMPONENT=4",
                              Sole("-5."),
                              "*CONNECTOR DAMPING, COMPONENT=5",
                              Sole("3."),
                              "*CONNECTOR ELASTICITY, COMPONENT=6",
                              Sole("10."),
                              kReferenceLine,
                              Fields({"0.", "0.", "0.", "0.", "0.", "5.729578"})}));
  EXPECT_THAT(Outline(), ElementsAre("CURVE_BUSHING/1"));
  // The damping -1 in z is lost: the deck has no damping of component 3.
  EXPECT_THAT(log, HasLines({" Sending off   1 linear bushings ...",
                             " Sending off   1 general bushings ...",
                             "WARNING: [b] (b, id 4) has negative dampings that the deck does not "
                             "carry: cz -1!",
                             "WARNING: [b] (b, id 4) has preloads that the deck does not carry: "
                             "fx 9, fz 9!"}));
  EXPECT_THAT(Warnings(), testing::SizeIs(2));
}

// The host's -100*DX restores: sampled at -1, 0 and 1 it is 100, 0 and -100. The deck's force, the
// host's negated, rises with DX: -100, 0 and 100, from the reference 0. A damper's 5*VX, which the
// host subtracts, keeps its sign: -5, 0 and 5 at -1, 0 and 1.
TEST_F(Bushings, ARestoringExpressionRisesWithItsDeflection) {
  Translate({ArmOnGround(), Bushing("b", 4,
                                    {{"kx", Expr("-100*DX; *Range('DX', -1, 1, 2)")},
                                     {"cx", Expr("5*VX; *Range('VX', -1, 1, 2)")}})});
  EXPECT_THAT(deck, HasLines({R"(*CONNECTOR BEHAVIOR, NAME="CURVE_BUSHING/1_BEHAVIOR")",
                              "*CONNECTOR ELASTICITY, COMPONENT=1, NONLINEAR",
                              Fields({"-100.", "-1."}), Fields({"0.", "0."}),
                              Fields({"100.", "1."}), "*CONNECTOR DAMPING, COMPONENT=1, NONLINEAR",
                              Fields({"-5.", "-1."}), Fields({"0.", "0."}), Fields({"5.", "1."}),
                              kReferenceLine, Fields({"0.", "0.", "0.", "0.", "0.", "0."})}));
}

// Its rear bushing's "-1000*DY - 100*DY^3" restores: at DY = 4 the host's force is -4000 - 6400 =
// -10400, at -4 it is 10400. The deck's, negated, rises: -10400 at -4 and 10400 at 4.
TEST_F(Bushings, TheSuspensionCornersRearBushingRestores) {
  TranslateExample("suspension_corner.json");
  EXPECT_THAT(
      deck, HasLines({"*CONNECTOR ELASTICITY, COMPONENT=2, NONLINEAR", Fields({"-10400.", "-4."}),
                      Fields({"-5700.", "-3."}), Fields({"-2800.", "-2."}),
                      Fields({"-1100.", "-1."}), Fields({"0.", "0."}), Fields({"1100.", "1."}),
                      Fields({"2800.", "2."}), Fields({"5700.", "3."}), Fields({"10400.", "4."})}));
}

TEST_F(Bushings, ASkippedRecordKeepsItsNumberAndLeavesItsTwin) {
  const std::string linear = Bushing("e", 8, {{"ctz", Lin("1")}});
  Translate({ArmOnGround(), Bushing("a", 4, {{"kx", Expr("-1")}, {"ky", Lin("1")}}),
             Bushing("b", 5, {}, Expr("1")),
             Bushing("c", 6, {{"ctz", Expr("1")}, {"kx", Lin("1")}}),
             Bushing("d", 7, {{"kx", Lin("-1")}, {"fy", "5"}}), linear});
  EXPECT_THAT(Outline(), ElementsAre("CURVE_BUSHING/2", "-", "CURVE_BUSHING/3", "LINEAR_BUSHING/1",
                                     "-", "LINEAR_BUSHING/4", "-"));

  Translate({ArmOnGround(), Bushing("a", 4, {}, Lin("1")), linear});
  EXPECT_THAT(Outline(), ElementsAre("LINEAR_BUSHING/1", "-", "LINEAR_BUSHING/2"));

  Translate({ArmOnGround()});
  EXPECT_THAT(deck, Not(Contains(HasSubstr("BUSHING"))));
}

TEST_F(Bushings, EachPropertyIsAFunctionOfItsOwnVariable) {
  Translate({ArmOnGround(), Bushing("b", 4, {}, Expr("2*OTHER"))});
  Lines expected;
  for (const std::string direction : {"x", "y", "z", "tx", "ty", "tz"}) {
    for (const auto& [property, quantity] : {std::pair("spring", 'D'), std::pair("damping", 'V')}) {
      expected.push_back(Concat("WARNING: The acceptable expression for [f", direction, '_',
                                property, "] here should"));
      EXPECT_THAT(log,
                  HasLines({expected.back(), Concat("         be a function of the parameter \"",
                                                    quantity, ToUpper(direction), "\" only!")}));
    }
  }
  EXPECT_EQ(Warnings(), expected);
}

}  // namespace
}  // namespace pks2inp
