#include <limits>

#include "base/geometry.h"
#include "tests/support/force_elements.h"
#include "tests/support/translation_test.h"
#include "text/numbers.h"

namespace pks2inp {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

const std::string kAlreadyWritten = "** ** ** ALREADY WRITTEN AS WITH CURVE ** ** **";
const std::string kCurve = Curve("crv", 7, "0, 1", "0, -100");

// The deck's force along a component at a deflection or a rate, pulling the ends together when
// positive: k*(d - reference) from a linear block, or else the table's force at d - reference,
// between the two points about it; a damper's at the rate itself. The tables here are in the order
// of their deflection, and the reference of a coil spring is its only value.
double ForceAt(const Lines& behaviour, std::string_view keyword, double deflection) {
  const auto isData = [](const std::string& line) { return !line.starts_with('*'); };
  double u = deflection;  // a rate has no reference
  if (keyword.starts_with("*CONNECTOR ELASTICITY")) {
    const auto reference = std::ranges::find(behaviour, kReferenceLine);
    if (reference == behaviour.end()) return std::numeric_limits<double>::quiet_NaN();
    u -= ParseRealList(reference[1]).back();
  }
  auto line = std::ranges::find_if(
      behaviour, [&](const std::string& text) { return text.starts_with(keyword); });
  if (line == behaviour.end()) return 0.0;
  if (!line->ends_with("NONLINEAR")) return ParseRealList(line[1])[0] * u;
  std::vector<std::vector<double>> points;
  for (++line; line != behaviour.end() && isData(*line); ++line) {
    points.push_back(ParseRealList(*line));
  }
  for (std::size_t k = 1; k < points.size(); ++k) {
    const double f0 = points[k - 1][0], u0 = points[k - 1][1];
    const double f1 = points[k][0], u1 = points[k][1];
    if (u0 <= u && u <= u1) return f0 + (f1 - f0) * (u - u0) / (u1 - u0);
  }
  return std::numeric_limits<double>::quiet_NaN();
}

class SpringDampers : public TranslationTest {
 protected:
  // The blocks of a set's behaviour; nothing when there is no such set.
  Lines Behaviour(std::string_view set) const {
    auto line = std::ranges::find(deck, Concat("*CONNECTOR BEHAVIOR, NAME=\"", set, "_BEHAVIOR\""));
    if (line == deck.end()) return {};
    const auto isComment = [](const std::string& text) { return text.starts_with("**"); };
    return {line + 1, std::find_if(line, deck.end(), isComment)};
  }

  // The order of the records, elements and separators, as a letter for each.
  std::string Outline() const {
    std::string outline;
    for (const std::string& line : deck) {
      if (line.starts_with("**  AMPLITUDE")) break;
      if (line == "**ENTITY INFO") outline += 'i';
      if (line.starts_with("*CONNECTOR BEHAVIOR")) outline += 'E';
      if (line == kAlreadyWritten) outline += 'w';
      if (line == kSeparator && !outline.empty()) outline += '-';
    }
    return outline;
  }
};

TEST_F(SpringDampers, AMixedCoilSpringIsOneConnectorWithBothShares) {
  Translate({ArmOnGround(), kCurve,
             CoilSpring("s", 4,
                        {{"$label", R"("Strut")"},
                         {"k", Lin("1000")},
                         {"c", Crv("crv", "VEL", "LINEAR")},
                         {"len", "200"},
                         {"f", "50"}})});
  // The host's -1000*(l - 200) + 50 is the deck's 1000*(l - 200.05), negated.
  EXPECT_THAT(
      deck,
      HasLines({"**",
                std::string(34, '*'),
                "**  TRANSLATIONAL SPRING-DAMPER  *",
                std::string(34, '*'),
                "**",
                "**ENTITY INFO",
                "**SPRING DAMPER TRANSLATIONAL (COIL) WITH CURVE",
                "**   Label / VarName / ID: Strut / s / 4",
                "**  CONNECTION",
                "**   Body1 ID / Label: 1 / arm",
                "**   Body2 ID / Label: 0 / B_Ground",
                "**   Point1 ID / Label: 21 / mi",
                "**   Point2 ID / Label: 11 / mj",
                "**END OF ENTITY INFO",
                R"(*ELEMENT, TYPE=CONN3D2, ELSET="CURVE_TSPDP/1")",
                Fields({"7000002", "9000004", "9000003"}),
                R"(*CONNECTOR SECTION, ELSET="CURVE_TSPDP/1", BEHAVIOR="CURVE_TSPDP/1_BEHAVIOR")",
                " AXIAL,",
                R"(*CONNECTOR BEHAVIOR, NAME="CURVE_TSPDP/1_BEHAVIOR")",
                "*CONNECTOR ELASTICITY, COMPONENT=1",
                Sole("1000."),
                kReferenceLine,
                Sole("200.05"),
                "*CONNECTOR DAMPING, COMPONENT=1, NONLINEAR",
                Fields({"0.", "0."}),
                Fields({"-100.", "1."}),
                "**ENTITY INFO",
                "**SPRING DAMPER TRANSLATIONAL (COIL)",
                "**                 Label : Strut",
                "**               VarName : s",
                "**                    ID : 4",
                "**               Body1LB : 1:arm",
                "**               Body2LB : 0:B_Ground",
                "**END OF ENTITY INFO",
                kAlreadyWritten}));
  EXPECT_THAT(log, HasLines({" Sending off   1 linear translational spring-dampers ...",
                             " Sending off   1 general translational spring-dampers ..."}));
  EXPECT_THAT(Warnings(), IsEmpty());
  EXPECT_THAT(deck, Not(Contains(HasSubstr("TORSIONAL"))));
}

TEST_F(SpringDampers, ACoilSpringsBehaviourFollowsItsProperties) {
  const std::string elasticity = "*CONNECTOR ELASTICITY, COMPONENT=1";
  const std::string damping = "*CONNECTOR DAMPING, COMPONENT=1";
  const struct {
    std::string k;
    std::string c;
    std::string set;
    Lines behaviour;
  } cases[] = {
      // The reference is 200 + 50/1000, where the host's force -1000*(l - 200) + 50 is 0.
      {Lin("1000"),
       Lin("-2"),
       "LINEAR_TSPDP/1",
       {elasticity, Sole("1000."), damping, Sole("-2."), kReferenceLine, Sole("200.05")}},
      {Lin("0"), Lin("2"), "LINEAR_TSPDP/1", {damping, Sole("2."), kReferenceLine, Sole("200.")}},
      {Lin("-5"),
       Lin("2"),
       "LINEAR_TSPDP/1",
       {elasticity, Sole("-5."), damping, Sole("2."), kReferenceLine, Sole("200.")}},
      // 200 + 50/10.
      {Expr("10"),
       Expr("3"),
       "CURVE_TSPDP/1",
       {elasticity, Sole("10."), kReferenceLine, Sole("205."), damping, Sole("3.")}},
      // A table, of points or of samples, changes its sign and is measured from 0: the points (0,
      // 0) and (1, -100) and the samples 4*1 and 4*3 are forces of the host.
      {Crv("crv", "DIST"),
       Lin("2"),
       "CURVE_TSPDP/1",
       {elasticity + ", NONLINEAR", Fields({"-0.", "0."}), Fields({"100.", "1."}), kReferenceLine,
        Sole("0."), damping, Sole("2.")}},
      {Expr("4*DIST; *Range('DIST', 1, 3, 1)"),
       Lin("0"),
       "CURVE_TSPDP/1",
       {elasticity + ", NONLINEAR", Fields({"-4.", "1."}), Fields({"-12.", "3."}), kReferenceLine,
        Sole("0.")}},
      // No linear record supplies the stiffness.
      {Expr("-1"), Expr("3"), "CURVE_TSPDP/1", {kReferenceLine, Sole("0."), damping, Sole("3.")}},
  };
  for (const auto& c : cases) {
    Translate({ArmOnGround(), kCurve,
               CoilSpring("s", 4, {{"k", c.k}, {"c", c.c}, {"len", "200"}, {"f", "50"}})});
    EXPECT_EQ(Behaviour(c.set), c.behaviour) << c.k << c.c;
  }
}

TEST_F(SpringDampers, ACoilSpringsPreloadLengthensItsReference) {
  Translate({ArmOnGround(),
             CoilSpring("s", 4, {{"k", Lin("10")}, {"c", Lin("0")}, {"len", "120"}, {"f", "50"}})});
  // The host's -10*(l - 120) + 50 is the deck's 10*(l - 125), negated: 120 + 50/10.
  const Lines behaviour = Behaviour("LINEAR_TSPDP/1");
  EXPECT_EQ(behaviour, Lines({"*CONNECTOR ELASTICITY, COMPONENT=1", Sole("10."), kReferenceLine,
                              Sole("125.")}));
  // At 100 the deck pulls with 10*(100 - 125) = -250, so it pushes 250 apart, as the host's
  // -10*(100 - 120) + 50 = 250 does.
  EXPECT_DOUBLE_EQ(ForceAt(behaviour, "*CONNECTOR ELASTICITY", 100), -250);
}

// The host's law -10*(l - 120) as a linear stiffness, as a curve through (0, 1200) and (200, -800),
// and as an expression sampled at 0, 100 and 200: 1200, 200, -800. Each table is negated and
// measured from 0. At 100 the deck's force is 10*(100 - 120) = -200; the curve's, between (-1200,
// 0) and (800, 200), is -1200 + 2000*100/200 = -200; the samples' is their middle one, -200. At
// 150: 10*(150 - 120) = 300; -1200 + 2000*150/200 = 300; and halfway from -200 to 800, 300. The
// host pushes apart with 200 at 100 and pulls with 300 at 150: the deck's forces negated.
TEST_F(SpringDampers, OneCoilLawGivesOneForceWhateverItsForm) {
  const std::string elasticity = "*CONNECTOR ELASTICITY, COMPONENT=1";
  const struct {
    std::string k;
    std::string set;
    Lines behaviour;
  } cases[] = {
      {Lin("10"), "LINEAR_TSPDP/1", {elasticity, Sole("10."), kReferenceLine, Sole("120.")}},
      {Crv("law", "DIST", "LINEAR"),
       "CURVE_TSPDP/1",
       {elasticity + ", NONLINEAR", Fields({"-1200.", "0."}), Fields({"800.", "200."}),
        kReferenceLine, Sole("0.")}},
      {Expr("-10*(DIST-120); *Range('DIST', 0, 200, 2)"),
       "CURVE_TSPDP/1",
       {elasticity + ", NONLINEAR", Fields({"-1200.", "0."}), Fields({"-200.", "100."}),
        Fields({"800.", "200."}), kReferenceLine, Sole("0.")}},
  };
  for (const auto& c : cases) {
    Translate({ArmOnGround(), Curve("law", 8, "0, 200", "1200, -800"),
               CoilSpring("s", 4, {{"k", c.k}, {"c", Lin("0")}, {"len", "120"}})});
    const Lines behaviour = Behaviour(c.set);
    EXPECT_EQ(behaviour, c.behaviour) << c.k;
    EXPECT_NEAR(ForceAt(behaviour, elasticity, 100), -200, 1e-9) << c.k;
    EXPECT_NEAR(ForceAt(behaviour, elasticity, 150), 300, 1e-9) << c.k;
  }
}

// The host subtracts 5*VR, a curve of VEL or an expression of it: -5*v in each form, through
// (-1, -5) and (1, 5) and sampled at -1, 0 and 1. The deck's damping force keeps the sign of each:
// at v = 0.5 it is 5*0.5 = 2.5, -5 + 10*1.5/2 = 2.5 between the points, and halfway from 0 to 5,
// 2.5: it resists the rate as the host's -2.5 does.
TEST_F(SpringDampers, OneDamperLawGivesOneForceWhateverItsForm) {
  const std::string damping = "*CONNECTOR DAMPING, COMPONENT=1";
  const struct {
    std::string c;
    std::string set;
    Lines behaviour;
  } cases[] = {
      {Lin("5"), "LINEAR_TSPDP/1", {damping, Sole("5."), kReferenceLine, Sole("0.")}},
      {Crv("rate", "VEL", "LINEAR"),
       "CURVE_TSPDP/1",
       {kReferenceLine, Sole("0."), damping + ", NONLINEAR", Fields({"-5.", "-1."}),
        Fields({"5.", "1."})}},
      {Expr("5*VEL; *Range('VEL', -1, 1, 2)"),
       "CURVE_TSPDP/1",
       {kReferenceLine, Sole("0."), damping + ", NONLINEAR", Fields({"-5.", "-1."}),
        Fields({"0.", "0."}), Fields({"5.", "1."})}},
  };
  for (const auto& c : cases) {
    Translate({ArmOnGround(), Curve("rate", 8, "-1, 1", "-5, 5"),
               CoilSpring("s", 4, {{"k", Lin("0")}, {"c", c.c}})});
    const Lines behaviour = Behaviour(c.set);
    EXPECT_EQ(behaviour, c.behaviour) << c.c;
    EXPECT_NEAR(ForceAt(behaviour, damping, 0.5), 2.5, 1e-9) << c.c;
  }
}

// The rotation runs from the axes of marker J to those of marker I, whose x and y axes the
// orientations give; its third component is the twist about their z axes.
TEST_F(SpringDampers, ATorsionSpringTurnsAboutTheZAxesOfItsMarkers) {
  const std::string turned = Xyz("yaxis", 0, 0, 1) + ", " + Xyz("zaxis", 0, -1, 0);
  Translate({ArmOnGround(turned), kCurve,
             TorsionSpring("a", 4, {{"$label", R"("Bar")"}, {"kt", Crv("crv", "DIST")}}),
             TorsionSpring("b", 5, {{"kt", Lin("10")}, {"ct", Lin("0")}})});
  const std::string axesJ = Fields({"1.", "0.", "0.", "0.", "1.", "0."});
  const std::string axesI = Fields({"1.", "0.", "0.", "0.", "0.", "1."});
  EXPECT_THAT(
      deck,
      HasLines({std::string(49, '*'),
                "**  TORSIONAL SPRING CONNECTORS                 *",
                std::string(49, '*'),
                "**",
                "**ENTITY INFO",
                "**SPRING DAMPER TORSIONAL (WITH CURVE)",
                "**                 Label : Bar",
                R"(**           VarName (ID): "a"(4))",
                R"(**           Body1LB (ID): "arm"(1))",
                R"(**           Body2LB (ID): "B_Ground"(0))",
                "**END OF ENTITY INFO",
                R"(*ELEMENT, TYPE=CONN3D2, ELSET="CURVE_RSPDP/1")",
                Fields({"7000002", "9000004", "9000003"}),
                R"(*ORIENTATION, NAME="TORS_SPR_CRV/1_PART/1")",
                axesJ,
                R"(*ORIENTATION, NAME="TORS_SPR_CRV/1_PART/2")",
                axesI,
                R"(*CONNECTOR SECTION, ELSET="CURVE_RSPDP/1", BEHAVIOR="CURVE_RSPDP/1_BEHAVIOR")",
                " ROTATION,",
                R"("TORS_SPR_CRV/1_PART/1", "TORS_SPR_CRV/1_PART/2")",
                R"(*CONNECTOR BEHAVIOR, NAME="CURVE_RSPDP/1_BEHAVIOR")"}));
  EXPECT_THAT(
      deck, HasLines({"**SPRING DAMPER TORSION", "**                 Label : b",
                      "**           VarName (ID): b (5)", R"(**           Body1LB (ID): "arm"(1))",
                      R"(**           Body2LB (ID): "B_Ground"(0))", "**END OF ENTITY INFO",
                      R"(*ELEMENT, TYPE=CONN3D2, ELSET="TORS_SPR/1")",
                      Fields({"7000003", "9000004", "9000003"}),
                      R"(*ORIENTATION, NAME="TORS_SPR/1_PART/1")", axesJ,
                      R"(*ORIENTATION, NAME="TORS_SPR/1_PART/2")", axesI,
                      R"(*CONNECTOR SECTION, ELSET="TORS_SPR/1", BEHAVIOR="TORS_SPR/1_BEHAVIOR")",
                      " ROTATION", R"("TORS_SPR/1_PART/1", "TORS_SPR/1_PART/2")"}));
  // Without a free angle and a preload the stiffness is measured from 0.
  EXPECT_THAT(Behaviour("TORS_SPR/1"),
              ElementsAre("*CONNECTOR ELASTICITY, COMPONENT=6", Sole("10."), kReferenceLine,
                          " , , , , , " + Sole("0.")));
  EXPECT_THAT(log, HasLines({" Sending off   1 linear rotational spring-dampers ...",
                             " Sending off   1 general rotational spring-dampers ..."}));
}

// A twist of -0.3 about the z axis of J is -0.3 in the third component of the rotation, where the
// EULER connection, on the markers' z and y axes, took its fifth component, the angle between the
// markers' x axes: +0.3. With kt 10 and a free angle of 0.1 (5.729578 degrees), the deck's torque
// 10*(-0.3 - 0.1) = -4 is the host's -10*(-0.3 - 0.1) = 4 negated: it turns the spring back
// towards 0.1.
TEST_F(SpringDampers, ATorsionSpringsTwistIsTheThirdComponentOfItsRotation) {
  Translate({ArmOnGround(),
             TorsionSpring("s", 4, {{"kt", Lin("10")}, {"ct", Lin("0")}, {"ang", "0.1"}})});
  EXPECT_THAT(deck,
              HasLines({R"(*CONNECTOR SECTION, ELSET="TORS_SPR/1", BEHAVIOR="TORS_SPR/1_BEHAVIOR")",
                        " ROTATION"}));
  const Lines behaviour = Behaviour("TORS_SPR/1");
  EXPECT_EQ(behaviour, Lines({"*CONNECTOR ELASTICITY, COMPONENT=6", Sole("10."), kReferenceLine,
                              " , , , , , " + Sole("5.729578")}));
  EXPECT_NEAR(10 * (-0.3 - ParseRealList(behaviour[3]).back() / DegreesPerRadian), -4, 1e-6);
}

// Marker I stands a quarter turn about z from J at the start, and the spring's free angle is 0:
// the host's torque there is -10*(pi/2 - 0). The deck's 10*(pi/2 - reference) is its negation
// only with the reference 0; without one the solver would measure from the start, torque-free.
TEST_F(SpringDampers, ATorsionSpringTwistedAtTheStartIsMeasuredFromItsFreeAngle) {
  const std::string quarterTurn = Xyz("xaxis", 0, 1, 0) + ", " + Xyz("yaxis", -1, 0, 0);
  Translate(
      {ArmOnGround(quarterTurn), TorsionSpring("s", 4, {{"kt", Lin("10")}, {"ct", Lin("0")}})});
  EXPECT_THAT(deck, HasLines({R"(*ORIENTATION, NAME="TORS_SPR/1_PART/2")",
                              Fields({"0.", "1.", "0.", "-1.", "0.", "0."})}));
  EXPECT_EQ(Behaviour("TORS_SPR/1"), Lines({"*CONNECTOR ELASTICITY, COMPONENT=6", Sole("10."),
                                            kReferenceLine, " , , , , , " + Sole("0.")}));

  // A damper alone has no reference.
  Translate(
      {ArmOnGround(quarterTurn), TorsionSpring("s", 4, {{"kt", Lin("0")}, {"ct", Lin("2")}})});
  EXPECT_EQ(Behaviour("TORS_SPR/1"), Lines({"*CONNECTOR DAMPING, COMPONENT=6", Sole("2.")}));
}

TEST_F(SpringDampers, ATorsionSpringWithBothEndsOnOneBodyTellsItsOrientationsApart) {
  const struct {
    std::string kt;
    std::string_view orientations;
  } cases[] = {{Lin("10"), "TORS_SPR/1"}, {Crv("crv", "DIST"), "TORS_SPR_CRV/1"}};
  for (const auto& [kt, orientations] : cases) {
    Translate({ArmOnGround(), kCurve, Marker("mk", 22, "arm"),
               TorsionSpring("s", 4, {{"kt", kt}, {"j", R"("@mk")"}, {"b2", R"("@arm")"}})});
    EXPECT_THAT(
        deck, Contains(Concat('"', orientations, R"(_PART/2", ")", orientations, R"(_PART/2_I")")))
        << orientations;
  }
}

TEST_F(SpringDampers, ATorsionSpringsBehaviourFollowsItsProperties) {
  const std::string elasticity = "*CONNECTOR ELASTICITY, COMPONENT=6";
  const std::string damping = "*CONNECTOR DAMPING, COMPONENT=6";
  const std::string samples = Expr("2*VEL; *Range('VEL', 0, 1, 1)");
  const auto thenSamples = [&](Lines lines) {
    lines.insert(lines.end(),
                 {damping + ", NONLINEAR", Fields({"0.", "0."}), Fields({"2.", "1."})});
    return lines;
  };
  // The reference is 0.5 + 1/kt: 0.6 rad is 34.377468 degrees, 0.5 rad 28.64789, and 0.4 rad
  // 22.918312. The samples of 2*VEL keep their sign: the host subtracts a damper's force.
  const struct {
    std::string kt;
    std::string ct;
    std::string set;
    Lines behaviour;
  } cases[] = {
      {Lin("10"),
       Lin("-2"),
       "TORS_SPR/1",
       {elasticity, Sole("10."), kReferenceLine, " , , , , , " + Sole("34.377468")}},
      {Lin("0"),
       Lin("2"),
       "TORS_SPR/1",
       {damping, Sole("2."), kReferenceLine, " , , , , , " + Sole("28.64789")}},
      {Lin("-10"),
       Lin("2"),
       "TORS_SPR/1",
       {damping, Sole("2."), kReferenceLine, " , , , , , " + Sole("22.918312")}},
      {Lin("10"), samples, "CURVE_RSPDP/1",
       thenSamples({elasticity, Sole("10."), kReferenceLine, " , , , , ," + Sole("34.377468")})},
      {Lin("-10"), samples, "CURVE_RSPDP/1",
       thenSamples({kReferenceLine, " , , , , ," + Sole("28.64789")})},
      {Crv("crv", "DIST"),
       Lin("0"),
       "CURVE_RSPDP/1",
       {elasticity + ", NONLINEAR", Fields({"-0.", "0."}), Fields({"100.", "1."}), kReferenceLine,
        " , , , , ," + Sole("0."), damping, Sole("0.")}},
      // A positive constant expression stands for a linear record of its own, whose angle has no
      // preload: the general form carries none. Another constant leaves its property to the twin.
      {Expr("10"), samples, "CURVE_RSPDP/1",
       thenSamples({elasticity, Sole("10."), kReferenceLine, " , , , , ," + Sole("28.64789")})},
      {Expr("-10"), samples, "CURVE_RSPDP/1",
       thenSamples({kReferenceLine, " , , , , ," + Sole("0.")})},
      // The host's torques 4*1 and 4*3, negated, against the angle itself.
      {Expr("4*DIST; *Range('DIST', 1, 3, 1)"),
       Expr("3"),
       "CURVE_RSPDP/1",
       {elasticity + ", NONLINEAR", Fields({"-4.", "1."}), Fields({"-12.", "3."}), kReferenceLine,
        " , , , , ," + Sole("0."), damping, Sole("3.")}},
      {Expr("10"),
       Expr("3"),
       "CURVE_RSPDP/1",
       {elasticity, Sole("10."), kReferenceLine, " , , , , ," + Sole("28.64789"), damping,
        Sole("3.")}},
      {Expr("10"),
       Lin("2"),
       "CURVE_RSPDP/1",
       {elasticity, Sole("10."), kReferenceLine, " , , , , ," + Sole("28.64789"), damping,
        Sole("2.")}},
      {Lin("10"),
       Expr("3"),
       "CURVE_RSPDP/1",
       {elasticity, Sole("10."), kReferenceLine, " , , , , ," + Sole("34.377468"), damping,
        Sole("3.")}},
  };
  for (const auto& c : cases) {
    Translate({ArmOnGround(), kCurve,
               TorsionSpring("s", 4, {{"kt", c.kt}, {"ct", c.ct}, {"ang", "0.5"}, {"t", "1"}})});
    EXPECT_EQ(Behaviour(c.set), c.behaviour) << c.kt << c.ct;
    // A curve record takes over its linear twin.
    if (c.set != "TORS_SPR/1") {
      EXPECT_THAT(Behaviour("TORS_SPR/1"), IsEmpty()) << c.kt << c.ct;
    }
  }
}

TEST_F(SpringDampers, ASkippedRecordKeepsItsNumberAndLeavesItsTwin) {
  for (const bool torsion : {false, true}) {
    const auto spring = [torsion](std::string_view name, std::string k, std::string c) {
      return torsion ? TorsionSpring(name, 4, {{"kt", k}, {"ct", c}})
                     : CoilSpring(name, 4, {{"k", k}, {"c", c}});
    };
    const std::string curve = Crv("crv", "VEL");
    const std::string linear = spring("e", Lin("5"), Lin("0"));
    Translate({ArmOnGround(), kCurve, spring("a", Lin("1"), Expr("-2")),
               spring("b", Lin("3"), curve), spring("c", Expr("0"), curve),
               spring("d", Lin("0"), Lin("-1")), linear});
    EXPECT_EQ(Outline(), Concat("i", "iE-", "iE", "iE-", "iw", "i", torsion ? "iE" : "iE-"));
    EXPECT_THAT(Behaviour(torsion ? "CURVE_RSPDP/2" : "CURVE_TSPDP/2"), Contains(Sole("3.")));
    EXPECT_THAT(Behaviour(torsion ? "TORS_SPR/4" : "LINEAR_TSPDP/4"), Contains(Sole("5.")));

    Translate({ArmOnGround(), spring("a", Lin("1"), Lin("0")), linear});
    EXPECT_EQ(Outline(), "iE-iE");
  }
}

TEST_F(SpringDampers, WarningsNameThePropertyAndAMissingMarkerOnce) {
  Translate({ArmOnGround(), CoilSpring("c", 4, {{"k", Expr("2*DIST")}, {"c", Expr("2*VEL")}}),
             TorsionSpring("t", 5, {{"kt", Expr("2*DIST")}, {"ct", Expr("2*VEL")}}),
             CoilSpring("mixed", 6, {{"k", Lin("1")}, {"c", Expr("2")}, {"i", R"({"id": 77})"}})});
  EXPECT_THAT(Warnings(),
              ElementsAre(HasSubstr("marker 77 is not found"),
                          StartsWith("WARNING: [f_spring] expression needs range spec"),
                          StartsWith("WARNING: [f_damping] expression needs range spec"),
                          StartsWith("WARNING: [t_spring] expression needs range spec"),
                          StartsWith("WARNING: [t_damping] expression needs range spec")));
}

TEST_F(SpringDampers, AModelWithoutBodiesShowsEmptyTitles) {
  Translate({Entity("s", "SpringDamper", 4, R"("type": "CoilSpring")")});
  EXPECT_THAT(deck, Contains("**   Body1 ID / Label: 0 / "));
}

}  // namespace
}  // namespace pks2inp
