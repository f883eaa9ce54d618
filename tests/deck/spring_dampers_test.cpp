#include "tests/support/force_elements.h"
#include "tests/support/translation_test.h"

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
                         {"c", Crv("crv", "VEL")},
                         {"len", "200"},
                         {"f", "50"}})});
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
                Sole("199.95"),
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
      {Lin("1000"),
       Lin("-2"),
       "LINEAR_TSPDP/1",
       {elasticity, Sole("1000."), damping, Sole("-2."), kReferenceLine, Sole("199.95")}},
      {Lin("0"), Lin("2"), "LINEAR_TSPDP/1", {damping, Sole("2."), kReferenceLine, Sole("200.")}},
      {Lin("-5"),
       Lin("2"),
       "LINEAR_TSPDP/1",
       {elasticity, Sole("-5."), damping, Sole("2."), kReferenceLine, Sole("200.")}},
      {Expr("10"),
       Expr("3"),
       "CURVE_TSPDP/1",
       {elasticity, Sole("10."), kReferenceLine, Sole("195."), damping, Sole("3.")}},
      // Points change their sign, samples keep it.
      {Crv("crv", "DIST"),
       Lin("2"),
       "CURVE_TSPDP/1",
       {elasticity + ", NONLINEAR", Fields({"-0.", "0."}), Fields({"100.", "1."}), kReferenceLine,
        Sole("0."), damping, Sole("2.")}},
      {Expr("4*DIST; *Range('DIST', 1, 3, 1)"),
       Lin("0"),
       "CURVE_TSPDP/1",
       {elasticity + ", NONLINEAR", Fields({"4.", "1."}), Fields({"12.", "3."})}},
      // No linear record supplies the stiffness.
      {Expr("-1"), Expr("3"), "CURVE_TSPDP/1", {kReferenceLine, Sole("0."), damping, Sole("3.")}},
  };
  for (const auto& c : cases) {
    Translate({ArmOnGround(), kCurve,
               CoilSpring("s", 4, {{"k", c.k}, {"c", c.c}, {"len", "200"}, {"f", "50"}})});
    EXPECT_EQ(Behaviour(c.set), c.behaviour) << c.k << c.c;
  }
}

TEST_F(SpringDampers, ATorsionSpringTurnsAboutTheZAxesOfItsMarkers) {
  const std::string turned = Xyz("yaxis", 0, 0, 1) + ", " + Xyz("zaxis", 0, -1, 0);
  Translate({ArmOnGround(turned), kCurve,
             TorsionSpring("a", 4, {{"$label", R"("Bar")"}, {"kt", Crv("crv", "DIST")}}),
             TorsionSpring("b", 5, {{"kt", Lin("10")}, {"ct", Lin("0")}})});
  const std::string axesJ = Fields({"0.", "0.", "1.", "0.", "1.", "0."});
  const std::string axesI = Fields({"0.", "-1.", "0.", "0.", "0.", "1."});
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
                " EULER,",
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
                      " EULER", R"("TORS_SPR/1_PART/1", "TORS_SPR/1_PART/2")"}));
  // Without a free angle and a preload there is no reference.
  EXPECT_THAT(Behaviour("TORS_SPR/1"),
              ElementsAre("*CONNECTOR ELASTICITY, COMPONENT=5", Sole("10.")));
  EXPECT_THAT(log, HasLines({" Sending off   1 linear rotational spring-dampers ...",
                             " Sending off   1 general rotational spring-dampers ..."}));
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
  const std::string elasticity = "*CONNECTOR ELASTICITY, COMPONENT=5";
  const std::string damping = "*CONNECTOR DAMPING, COMPONENT=5";
  const std::string samples = Expr("2*VEL; *Range('VEL', 0, 1, 1)");
  const auto thenSamples = [&](Lines lines) {
    lines.insert(lines.end(),
                 {damping + ", NONLINEAR", Fields({"0.", "0."}), Fields({"2.", "1."})});
    return lines;
  };
  // 0.6 rad is 34.377468 degrees, 0.5 rad 28.64789, and 0.4 rad 22.918312.
  const struct {
    std::string kt;
    std::string ct;
    std::string set;
    Lines behaviour;
  } cases[] = {
      {Lin("10"),
       Lin("-2"),
       "TORS_SPR/1",
       {elasticity, Sole("10."), kReferenceLine, " , , , , " + Sole("34.377468")}},
      {Lin("0"),
       Lin("2"),
       "TORS_SPR/1",
       {damping, Sole("2."), kReferenceLine, " , , , , " + Sole("28.64789")}},
      {Lin("-10"),
       Lin("2"),
       "TORS_SPR/1",
       {damping, Sole("2."), kReferenceLine, " , , , , " + Sole("22.918312")}},
      {Lin("10"), samples, "CURVE_RSPDP/1",
       thenSamples({elasticity, Sole("10."), kReferenceLine, " , , , ," + Sole("34.377468")})},
      {Lin("-10"), samples, "CURVE_RSPDP/1",
       thenSamples({kReferenceLine, " , , , ," + Sole("28.64789")})},
      {Crv("crv", "DIST"),
       Lin("0"),
       "CURVE_RSPDP/1",
       {elasticity + ", NONLINEAR", Fields({"-0.", "0."}), Fields({"100.", "1."}), kReferenceLine,
        " , , , ," + Sole("0."), damping, Sole("0.")}},
      // A positive constant expression stands for a linear record of its own, whose angle has no
      // preload: the general form carries none. Another constant leaves its property to the twin.
      {Expr("10"), samples, "CURVE_RSPDP/1",
       thenSamples({elasticity, Sole("10."), kReferenceLine, " , , , ," + Sole("28.64789")})},
      {Expr("-10"), samples, "CURVE_RSPDP/1",
       thenSamples({kReferenceLine, " , , , ," + Sole("0.")})},
      {Expr("4*DIST; *Range('DIST', 1, 3, 1)"),
       Expr("3"),
       "CURVE_RSPDP/1",
       {elasticity + ", NONLINEAR", Fields({"4.", "1."}), Fields({"12.", "3."}), damping,
        Sole("3.")}},
      {Expr("10"),
       Expr("3"),
       "CURVE_RSPDP/1",
       {elasticity, Sole("10."), kReferenceLine, " , , , ," + Sole("28.64789"), damping,
        Sole("3.")}},
      {Expr("10"),
       Lin("2"),
       "CURVE_RSPDP/1",
       {elasticity, Sole("10."), kReferenceLine, " , , , ," + Sole("28.64789"), damping,
        Sole("2.")}},
      {Lin("10"),
       Expr("3"),
       "CURVE_RSPDP/1",
       {elasticity, Sole("10."), kReferenceLine, " , , , ," + Sole("34.377468"), damping,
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
