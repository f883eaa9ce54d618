#include "tests/support/force_elements.h"
#include "tests/support/translation_test.h"

namespace pks2inp {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Preloads = TranslationTest;

const std::string kCurve = Curve("crv", 7, "0, 1", "0, -100");
const std::string kTable = Expr("-100*DIST; *Range('DIST', -1, 1, 2)");
const std::string kTableOfDx = Expr("-100*DX; *Range('DX', -1, 1, 2)");

TEST_F(Preloads, ACoilSpringLosesItsPreloadToATabulatedStiffness) {
  const std::pair<std::string, bool> cases[] = {{kTable, true},
                                                {Crv("crv", "DIST", "LINEAR"), true},
                                                {Expr("1000"), false},
                                                {Lin("1000"), false}};
  for (const auto& [stiffness, lost] : cases) {
    Translate({ArmOnGround(), kCurve,
               CoilSpring("s", 4, {{"k", stiffness}, {"c", Lin("5")}, {"len", "200"}, {"f", "50"}}),
               CoilSpring("free", 5, {{"k", stiffness}, {"c", Lin("5")}, {"len", "200"}})});
    if (lost) {
      EXPECT_THAT(Warnings(), ElementsAre("WARNING: [s] (s, id 4) has a preload that the deck does "
                                          "not carry with a tabulated stiffness: 50!"))
          << stiffness;
    } else {
      EXPECT_THAT(Warnings(), IsEmpty()) << stiffness;
    }
  }
}

TEST_F(Preloads, ABushingLosesThePreloadsWhereItsGeneralFormGivesTheStiffness) {
  // Only the linear stiffness of y, 10, carries its preload. An expression of 0 or -1 writes no
  // stiffness, and so no reference either.
  Translate({ArmOnGround(), kCurve,
             Bushing("g", 5,
                     {{"kx", kTableOfDx},
                      {"fx", "2.5"},
                      {"ky", Lin("10")},
                      {"fy", "3"},
                      {"fz", "4"},
                      {"kty", Expr("-1")},
                      {"ty", "5"},
                      {"ktz", Crv("crv", "DTZ", "LINEAR")},
                      {"tz", "-6"}},
                     Expr("7")),
             Bushing("z", 6, {{"fx", "1"}, {"ty", "2"}}, Expr("0"))});
  EXPECT_THAT(log, HasLines({" Sending off   2 general bushings ...",
                             "WARNING: [g] (g, id 5) has negative stiffnesses that the deck does "
                             "not carry: kty -1!",
                             "WARNING: [g] (g, id 5) has preloads that the deck does not "
                             "carry: fx 2.5, fz 4, ty 5, tz -6!",
                             "WARNING: [z] (z, id 6) has preloads that the deck does not "
                             "carry: fx 1, ty 2!"}));
  EXPECT_THAT(Warnings(), testing::SizeIs(3));
}

TEST_F(Preloads, ALinearOneLosesItsPreloadWithoutAStiffness) {
  // A coil or torsion spring's needs a positive stiffness, a bushing direction's one that is not 0.
  Translate({ArmOnGround(), CoilSpring("none", 4, {{"k", Lin("0")}, {"c", Lin("5")}, {"f", "50"}}),
             CoilSpring("negative", 5, {{"k", Lin("-10")}, {"c", Lin("5")}, {"f", "50"}}),
             CoilSpring("carried", 6, {{"k", Lin("10")}, {"c", Lin("5")}, {"f", "50"}}),
             TorsionSpring("torsion", 7, {{"kt", Lin("0")}, {"ct", Lin("5")}, {"t", "-2"}}),
             TorsionSpring("turned", 8, {{"kt", Lin("3")}, {"ct", Lin("5")}, {"t", "-2"}}),
             Bushing("b", 9,
                     {{"kx", Lin("-10")},
                      {"fx", "1"},
                      {"fy", "2"},
                      {"ktz", Lin("4")},
                      {"tz", "3"},
                      {"tx", "0.5"}})});
  const auto lost = [](std::string_view name, int id, std::string_view preload) {
    return Concat("WARNING: [", name, "] (", name, ", id ", id,
                  ") has a preload that the deck does not carry without a positive stiffness: ",
                  preload, '!');
  };
  EXPECT_THAT(
      Warnings(),
      ElementsAre(lost("none", 4, "50"), lost("negative", 5, "50"), lost("torsion", 7, "-2"),
                  "WARNING: [b] (b, id 9) has preloads that the deck does not carry: fy 2, "
                  "tx 0.5!"));
}

TEST_F(Preloads, ACoilSpringWithAConstantStiffnessOfZeroOrBelowLosesItsPreload) {
  const std::pair<std::string, std::string_view> cases[] = {
      {Expr("0"), ""},
      {Expr("2-3"),
       "WARNING: [s] (s, id 4) has a negative stiffness that the deck does not carry: "
       "-1!"}};
  for (const auto& [stiffness, negative] : cases) {
    Translate(
        {ArmOnGround(), CoilSpring("s", 4, {{"k", stiffness}, {"c", Lin("5")}, {"f", "50"}})});
    Lines expected = {
        "WARNING: [s] (s, id 4) has a preload that the deck does not carry without a "
        "positive stiffness: 50!"};
    if (!negative.empty()) expected.insert(expected.begin(), std::string(negative));
    EXPECT_EQ(Warnings(), expected) << stiffness;
  }
  // A linear stiffness takes the preload along in the linear form, whatever the damping.
  Translate({ArmOnGround(), kCurve,
             CoilSpring("mixed", 4,
                        {{"k", Lin("10")}, {"c", Crv("crv", "VEL", "LINEAR")}, {"f", "50"}})});
  EXPECT_THAT(Warnings(), IsEmpty());
}

using NegativeStiffness = TranslationTest;

// Each model has one element, which loses a stiffness below 0; the deck keeps the rest of it.
TEST_F(NegativeStiffness, IsNamedWhereTheDeckDoesNotCarryIt) {
  const auto lost = [](std::string_view name, std::string_view stiffness) {
    return Concat("WARNING: [", name, "] (", name,
                  ", id 4) has a negative stiffness that the deck "
                  "does not carry: ",
                  stiffness, '!');
  };
  const auto lostOfBushing = [](std::string_view stiffnesses) {
    return Concat("WARNING: [b] (b, id 4) has negative stiffnesses that the deck does not carry: ",
                  stiffnesses, '!');
  };
  const std::pair<std::string, std::string> cases[] = {
      // Torsion springs take only a positive stiffness, linear or constant.
      {TorsionSpring("t", 4, {{"kt", Lin("-10")}, {"ct", Lin("5")}}), lost("t", "-10")},
      {TorsionSpring("t", 4, {{"kt", Expr("-3")}, {"ct", Lin("5")}}), lost("t", "-3")},
      // So do the curve records of coil springs and bushings.
      {CoilSpring("c", 4, {{"k", Expr("-3")}, {"c", Expr("5")}}), lost("c", "-3")},
      {Bushing("b", 4, {{"ky", Expr("-4")}, {"ktz", Expr("-0.5")}, {"cx", Expr("1")}}, Lin("0")),
       lostOfBushing("ky -4, ktz -0.5")},
      // A linear coil spring or bushing without a force of another kind is left out whole.
      {CoilSpring("c", 4, {{"k", Lin("-10")}, {"c", Lin("0")}}), lost("c", "-10")},
      {Bushing("b", 4, {{"kx", Lin("-4")}}), lostOfBushing("kx -4")}};
  for (const auto& [element, warning] : cases) {
    Translate({ArmOnGround(), element});
    EXPECT_THAT(Warnings(), ElementsAre(warning)) << element;
  }
}

TEST_F(NegativeStiffness, OfALinearCoilSpringOrBushingThatDampsIsWritten) {
  Translate({ArmOnGround(), CoilSpring("c", 4, {{"k", Lin("-10")}, {"c", Lin("5")}}),
             Bushing("b", 5, {{"kx", Lin("-4")}, {"cx", Lin("1")}})});
  EXPECT_THAT(Warnings(), IsEmpty());
  EXPECT_THAT(deck, HasLines({"*CONNECTOR ELASTICITY, COMPONENT=1", Sole("-10.")}));
  EXPECT_THAT(deck, HasLines({"*CONNECTOR ELASTICITY, COMPONENT=1", Sole("-4.")}));
}

using NegativeDamping = TranslationTest;

// Each model has one element, which loses a damping below 0; the deck keeps the rest of it.
TEST_F(NegativeDamping, IsNamedWhereTheDeckDoesNotCarryIt) {
  const auto lost = [](std::string_view name, std::string_view damping) {
    return Concat("WARNING: [", name, "] (", name,
                  ", id 4) has a negative damping that the deck does not carry: ", damping, '!');
  };
  const std::pair<std::string, Lines> cases[] = {
      // A torsion spring's linear damping is written only where it is positive.
      {TorsionSpring("t", 4, {{"kt", Lin("10")}, {"ct", Lin("-5")}}), {lost("t", "-5")}},
      {TorsionSpring("t", 4, {{"kt", Lin("0")}, {"ct", Lin("-5")}}), {lost("t", "-5")}},
      // A constant of the general form, of a torsion or a coil spring, leaves the damping to a
      // linear one, which it does not have.
      {TorsionSpring("t", 4, {{"kt", Lin("10")}, {"ct", Expr("-2")}}), {lost("t", "-2")}},
      {CoilSpring("c", 4, {{"k", Lin("10")}, {"c", Expr("1-3")}}), {lost("c", "-2")}},
      // So does a bushing's, for each direction.
      {Bushing("b", 4, {{"kx", Expr("10")}, {"cy", Expr("-2")}, {"ctz", Expr("-0.5")}}, Lin("0")),
       {"WARNING: [b] (b, id 4) has negative dampings that the deck does not carry: cy -2, ctz "
        "-0.5!"}},
      // A linear coil spring or bushing without a force of another kind is left out whole.
      {CoilSpring("c", 4, {{"k", Lin("-10")}, {"c", Lin("-5")}}),
       {"WARNING: [c] (c, id 4) has a negative stiffness that the deck does not carry: -10!",
        lost("c", "-5")}},
      {Bushing("b", 4, {{"cx", Lin("-5")}, {"cty", Lin("-0.5")}}),
       {"WARNING: [b] (b, id 4) has negative dampings that the deck does not carry: cx -5, cty "
        "-0.5!"}},
      {Bushing("b", 4, {{"kz", Lin("-4")}, {"cx", Lin("-5")}}),
       {"WARNING: [b] (b, id 4) has negative stiffnesses that the deck does not carry: kz -4!",
        "WARNING: [b] (b, id 4) has negative dampings that the deck does not carry: cx -5!"}}};
  for (const auto& [element, warnings] : cases) {
    Translate({ArmOnGround(), element});
    EXPECT_EQ(Warnings(), warnings) << element;
  }
}

TEST_F(NegativeDamping, ThatTheDeckWritesIsNotNamed) {
  // A linear coil spring's, a torsion spring's that a curve record takes over, and a linear
  // bushing's that damps in another direction.
  Translate({ArmOnGround(), Curve("crv", 7, "0, 1", "0, -100"),
             CoilSpring("c", 4, {{"k", Lin("10")}, {"c", Lin("-5")}}),
             TorsionSpring("t", 5, {{"kt", Crv("crv", "DIST", "LINEAR")}, {"ct", Lin("-3")}}),
             Bushing("b", 6, {{"cx", Lin("1")}, {"cy", Lin("-2")}})});
  EXPECT_THAT(Warnings(), IsEmpty());
  EXPECT_THAT(deck, HasLines({"*CONNECTOR DAMPING, COMPONENT=1", Sole("-5.")}));
  EXPECT_THAT(deck, HasLines({"*CONNECTOR DAMPING, COMPONENT=6", Sole("-3.")}));
  EXPECT_THAT(deck, HasLines({"*CONNECTOR DAMPING, COMPONENT=2", Sole("-2.")}));
}

}  // namespace
}  // namespace pks2inp
