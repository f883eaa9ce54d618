#include "tests/support/deck_checker.h"

#include <gmock/gmock.h>

#include "text/text.h"

namespace pks2inp {
namespace {

using Lines = std::vector<std::string>;

// A node, an element of a set on it, and an orientation, which the cases add to.
const Lines kSound = {
    R"(*NODE, NSET="N")",
    "1, 0., 0., 0.",
    R"(*ELEMENT, TYPE=MASS, ELSET="E")",
    "2, 1",
    R"(*ORIENTATION, NAME="O")",
    "1., 0., 0., 0., 1., 0.",
};

Lines With(const Lines& more) {
  Lines deck = kSound;
  deck.insert(deck.end(), more.begin(), more.end());
  return deck;
}

TEST(DeckChecker, FindsWhatTheSolverRefuses) {
  const std::string label80(80, 'x');
  const std::string label81(81, 'x');
  const std::string line256 = "1," + std::string(254, ' ');
  const struct {
    Lines more;
    Lines problems;
  } cases[] = {
      {{}, {}},
      {{R"(*NODE, NSET="N")", "3, 0., 0., 1."}, {}},  // a node set in two blocks
      // Lines: their length, their entries, their characters. A comment may hold anything.
      {{"*NSET, NSET=\"M\"", line256}, {}},
      {{"*NSET, NSET=\"M\"", line256 + ' '}, {"line too long: " + line256 + ' '}},
      {{"*NSET, NSET=M", "1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1"},
       {"too many entries: 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1"}},
      {{"** \xC3\x9C\tber " + std::string(300, '*')}, {}},
      {{"*ELSET, ELSET=\"\xC3\x9C\"", "2"}, {"not 7-bit ASCII: *ELSET, ELSET=\"\xC3\x9C\""}},
      {{"*ELSET, ELSET=A\t", "2"}, {"not 7-bit ASCII: *ELSET, ELSET=A\t"}},
      {{"*NODE", "3, 0., 0., 0.\x7f"}, {"not 7-bit ASCII: 3, 0., 0., 0.\x7f"}},
      {{"*NODE", "4, inf, 0., 0."}, {"not finite after *NODE"}},
      // Labels
      {{"*ELSET, ELSET=\"" + label80 + '"', "2"}, {}},
      {{"*ELSET, ELSET=\"" + label81 + '"', "2", "*ELSET, ELSET=A", '"' + label81 + '"'},
       {"label too long: " + label81}},
      {{"*AMPLITUDE, NAME=\"" + label81 + '"', "0., 1."}, {"label too long: " + label81}},
      // Names defined once, and named only when defined
      {{R"(*ORIENTATION, NAME="O")", "1., 0., 0., 0., 1., 0."}, {"orientation O is defined twice"}},
      {{R"(*ELEMENT, TYPE=MASS, ELSET="E")", "3, 1"}, {"element set E is defined twice"}},
      {{R"(*ELSET, ELSET="E")", "2"}, {"element set E is defined twice"}},
      {{"*NODE", "1, 0., 0., 0."}, {"node 1 is defined twice"}},
      {{"*MATERIAL, NAME=M", "*MATERIAL, NAME=M"}, {"material M is defined twice"}},
      {{"*AMPLITUDE, NAME=STEP", "0., 1.", "*AMPLITUDE, NAME=STEP", "0., 1."},
       {"amplitude STEP is defined twice"}},
      {{"*CONNECTOR BEHAVIOR, NAME=B", "*CONNECTOR BEHAVIOR, NAME=B"},
       {"behaviour B is defined twice"}},
      {{R"(*MASS, ELSET="E")", "1.,", R"(*MASS, ELSET="E")", "2.,"},
       {"MASS of element set E is defined twice"}},
      {{R"(*CONNECTOR SECTION, ELSET="E", BEHAVIOR="B")", " AXIAL,", R"("O", "P")"},
       {"behaviour B is not defined", "orientation P is not defined"}},
      {{R"(*ELSET, ELSET="S")", R"(7, "F",  )"},
       {"element 7 is not defined", "element set F is not defined"}},
      // Sets that the step names
      {{"*STEP, AMPLITUDE=STEP", R"(*ELEMENT OUTPUT,  ELSET="E")", "*END STEP"}, {}},
      {{R"(*ELSET, ELSET="EMPTY")", "*STEP", R"(*ELEMENT OUTPUT,  ELSET="EMPTY")", " CTF,",
        "*END STEP"},
       {"element set EMPTY is empty"}},
      {{R"(*ELSET, ELSET="EMPTY")", "*STEP", "*DLOAD", R"("EMPTY",        GRAV, 1., 0., 0., -1.)",
        "*END STEP"},
       {"element set EMPTY is empty"}},
      // A set of sets holds what they hold.
      {{R"(*ELSET, ELSET="EMPTY")", R"(*ELSET, ELSET="SETS")", R"("EMPTY",  "E")", "*STEP",
        R"(*ELEMENT OUTPUT,  ELSET="SETS")", "*END STEP"},
       {}},
      {{R"(*ELSET, ELSET="EMPTY")", R"(*ELSET, ELSET="SETS")", R"("EMPTY",  )", "*STEP",
        R"(*ELEMENT OUTPUT,  ELSET="SETS")", "*END STEP"},
       {"element set SETS is empty"}},
      // An empty set that the step does not name is left to the solver's warning.
      {{R"(*ELSET, ELSET="EMPTY")", "*STEP", "*END STEP"}, {}},
  };
  for (const auto& [more, problems] : cases) {
    EXPECT_EQ(CheckDeck(With(more)), problems) << testing::PrintToString(more);
  }
}

}  // namespace
}  // namespace pks2inp
