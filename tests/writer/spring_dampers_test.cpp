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
  // Stiffness 0 has no preload to lose.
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
  EXPECT_THAT(Warnings(), ElementsAre("WARNING: [g] (g, id 5) has preloads that the deck does not "
                                      "carry: fx 2.5, fz 4, tz -6!"));
  EXPECT_THAT(log, HasLines({" Sending off   2 general bushings ...",
                             "WARNING: [g] (g, id 5) has preloads that the deck does not "
                             "carry: fx 2.5, fz 4, tz -6!"}));
}

}  // namespace
}  // namespace pks2inp
