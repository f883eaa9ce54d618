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
  const std::pair<std::string, bool> cases[] = {
      {kTable, true}, {Crv("crv", "DIST"), true}, {Expr("1000"), false}, {Lin("1000"), false}};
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
                      {"ktz", Crv("crv", "DTZ")},
                      {"tz", "-6"}},
                     Expr("7")),
             Bushing("z", 6, {{"fx", "1"}, {"ty", "2"}}, Expr("0"))});
  EXPECT_THAT(log, HasLines({" Sending off   2 general bushings ...",
                             "WARNING: [g] (g, id 5) has preloads that the deck does not "
                             "carry: fx 2.5, fz 4, ty 5, tz -6!",
                             "WARNING: [z] (z, id 6) has preloads that the deck does not "
                             "carry: fx 1, ty 2!"}));
  EXPECT_THAT(Warnings(), testing::SizeIs(2));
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

}  // namespace
}  // namespace pks2inp
