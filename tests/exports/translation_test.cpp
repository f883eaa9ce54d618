/*
 * Runs complete translations of small JSON models and compares what they leave behind: the log,
 * the deck and the files in the working directory. Most tests call Translate and then look at log
 * and deck. Those that need something to happen between loading and writing call Load and
 * WriteModel themselves, and read the deck with ReadDeck. A failed translation is recognized by
 * the last lines of the log, since WriteModel returns true in the failing cases here too.
 */
#include "tests/support/translation_test.h"

#include <sys/resource.h>

#include <csignal>
#include <system_error>

#include "exports/exports.h"
#include "text/text.h"

namespace pks2inp {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

class Translation : public TranslationTest {
 protected:
  // Compares the end of the log exactly, blank lines included, and so needs at least three lines
  // in it. The second check searches the whole log, so a completion line printed before the error
  // is caught as well.
  void ExpectFailure() {
    EXPECT_THAT(Lines(log.end() - 3, log.end()),
                ElementsAre("", "Error encountered in translation!", ""));
    EXPECT_THAT(log, Not(Contains("TRANSLATION COMPLETED")));
  }

  // The deck is named before the error line, with the system's reason.
  void ExpectDeckFailure(std::string_view path, std::errc reason) {
    // The reason comes from the standard library's own message for the error code, so the
    // expectation follows the platform's wording instead of a literal.
    EXPECT_THAT(Lines(log.end() - 4, log.end()),
                ElementsAre("",
                            Concat("ERROR: The deck [", path, "] cannot be written: ",
                                   std::make_error_code(reason).message(), '!'),
                            "Error encountered in translation!", ""));
    EXPECT_THAT(log, Not(Contains("TRANSLATION COMPLETED")));
  }
};

// Lets no file of the process grow beyond a size, for as long as it lives. A write beyond it fails,
// where the signal would end the process.
class FileSizeLimit {
 public:
  // The initializer ignores the signal before the body lowers the limit, so no write can meet the
  // limit while the signal still ends the process.
  explicit FileSizeLimit(rlim_t bytes) : previousHandler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit limit = previous;
    // Only the soft limit changes. The hard limit stays as it was, so the destructor may raise the
    // soft one again without privileges.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // A copy would restore the limit and the handler a second time, perhaps while the first object
  // still counts on them.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  // Undone in reverse order: the limit is lifted before the signal gets its old handler back.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
  }

 private:
  rlimit previous{};
  void (*previousHandler)(int);
};

TEST_F(Translation, ThePendulumGivesItsLogLineForLine) {
  TranslateExample("pendulum.json");
  const std::string stars(62, '*');
  const std::string empty = "**" + std::string(58, ' ') + "**";
  // Matches a box line with any text: 2 stars, 58 characters and 2 stars make the 62 of a full
  // line of stars. The text inside the box is thus not pinned.
  const auto boxed = MatchesRegex(R"(\*\*.{58}\*\*)");
  // Stops the test on a short log, because the iterators below reach nine lines into it.
  ASSERT_THAT(log, SizeIs(testing::Gt(9U)));
  EXPECT_THAT(Lines(log.begin(), log.begin() + 9),
              ElementsAre("", stars, empty, boxed, empty, stars, boxed, stars, ""));
  // Everything after the banner must match, so one line more or less fails. The counts belong
  // together: 12 coordinates less 11 constraints leave 1 degree of freedom.
  EXPECT_EQ(Lines(log.begin() + 9, log.end()), SplitLines(R"(*** Begin sending off model data
 Sending off 1 API version string [QZVERSION_10.0build60_May 11 2009_20:32:37]
 Sending off API version string [10.0] ...
 Sending off model unit ...
 Sending off gravity vector ...
 Sending off   5 markers ...
 Sending off   2 rigid bodies ...
 Sending off   1 revolute joints ...
*** End sending off model data

Model unit: length - MILLIMETER
            time   - SECOND
            force  - NEWTON
            mass   - KILOGRAM

Mass scaling factor [=0.001] is automatically applied for maintaining unit consistency.

<Model Summary>

Total Number of Generalized Coordinates = 12
      Number of Body Coordinates        = 12
      (including ground body)
      Number of Flex Modal Coordinates  = 0

Total Number of Kinematic Constraints   = 11
      (including ground constraints)
      Number of Joint Constraints       = 11
      Number of Motion Constraints      = 0

Net Degrees of Freedom of the Mechanism = 1
Number of Velocity Initial Conditions   = 0

 Translator:  pks2inp v10.0

 Writing Abaqus inp file ...J7

TRANSLATION COMPLETED

Output File : deck.inp

)"));
}

TEST_F(Translation, ThePendulumGivesItsHeadingAndItsOutputRequests) {
  TranslateExample("pendulum.json");
  EXPECT_EQ(deck.at(0), "*HEADING");
  // The time of the run changes, so only its form is checked, such as two digits, three capitals
  // and four digits for the date.
  EXPECT_THAT(
      deck.at(1),
      MatchesRegex(R"( MBS Translated From Pelorin PKS \([0-9]{2}-[A-Z]{3}-[0-9]{4} [0-9:]{8}\))"));
  EXPECT_THAT(deck, HasLines(SplitLines(R"(**
** Translator: pks2inp version 10.0
**
**   MODEL SUMMARY                                             |
**        PKS model units: (length: MILLIMETER, time: SECOND, force: NEWTON, mass: KILOGRAM)
**        Mass/Inertia scaled by a factor of [0.001] for unit consistency.
**        Generalized Coordinates  :   12
**        Body Coordinates         :   12 (including ground body)
**        Flex Modal Coordinates   :    0
**        Kinematic Constraints    :   11 (including ground constraints)
**        Joint Constraints        :   11
**        Motion Constraints       :    0
**        Net Degrees of Freedom   :    1
**
************************************************************************************
**                                 M O D E L   D A T A                             *
)")));
  // The sentence about a workaround is text of the deck that is compared here, not a note on this
  // test.
  EXPECT_THAT(
      deck,
      HasLines(SplitLines(R"(** This is to workaround a bug in Vistrel - remove when thats fixed.
*OUTPUT, FIELD, FREQUENCY=1
*NODE OUTPUT, VARIABLE=PRESELECT
*ELEMENT OUTPUT, VARIABLE=PRESELECT
**
*OUTPUT, HISTORY, FREQUENCY=1
*ELEMENT OUTPUT,  ELSET="PART_LPRF_COORD"
 CP,
**
**  Write to ascii result file
**
*EL FILE,  ELSET="PART_LPRF_COORD"
 CP,
*FILE FORMAT, ASCII
*END STEP
)")));
}

TEST_F(Translation, TheFourBarLinkageHasOneDegreeOfFreedom) {
  TranslateExample("four_bar.json");
  EXPECT_THAT(log, Contains("Net Degrees of Freedom of the Mechanism = 1"));
  EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(Translation, TheSuspensionCornersOutputsFindItsForceElements) {
  TranslateExample("suspension_corner.json");
  // The bushings' connectors have the global axes, as their J markers on the ground do.
  EXPECT_THAT(Warnings(),
              ElementsAre("WARNING: [Tie rod] (tie_rod, id 1) has a damping ratio that the deck "
                          "does not carry: 0.001!",
                          "WARNING: The force output [Damper force] (damper_force, id 2) asks for "
                          "the force of a coil spring, of which the solver reports only the force "
                          "along the spring!"));
  // Four parts and four joints take twelve elements. Then come the damper, the spring, the tyre,
  // the rear and the front bushing, and the tie rod.
  EXPECT_THAT(deck, Contains(R"(*ELEMENT, TYPE=B31, ELSET="BEAM_FORCE/1")"));
  // With the first element at 7000000, the twelve end at 7000011. The damper is then 7000012, the
  // rear bushing 7000015 and the front one 7000016. The set keeps an order of its own, not the
  // ascending one.
  EXPECT_THAT(deck,
              HasLines({R"(*ELSET, ELSET="GENERAL_FORCE_OUTPUTS")", "7000012, 7000016, 7000015"}));
}

TEST_F(Translation, MassesAreScaledOnlyByKnownAndInconsistentUnits) {
  // A pound-force accelerates a pound-mass by 386.09 inches per second squared, and 1/386.09 is
  // 0.00259008. The deck shows the arm's mass of 1 times this factor, with more digits than the
  // log.
  Translate({ArmOnGround(), Units("POUND_FORCE", "INCH", "POUND_MASS", "SECOND")});
  EXPECT_THAT(deck, Contains("** Mass:  0.0025900792|"));
  EXPECT_THAT(log, Contains(StartsWith("Mass scaling factor [=0.00259008]")));

  // A slug is by definition the mass that a pound-force accelerates by one foot per second
  // squared, so these units need no factor.
  Translate({ArmOnGround(), Units("POUND_FORCE", "FOOT", "SLUG", "SECOND")});
  EXPECT_THAT(deck, Contains("**        Consistent unit set detected. No mass scaling applied."));
  EXPECT_THAT(log, HasLines({"*** End sending off model data", "", "<Model Summary>"}));

  // The JSON text turns \n into a line break, which the deck must show as a blank. The name is cut
  // to 20 characters, "A VERY LONG NAME OF " with its last blank, hence the two blanks before
  // NEWTON.
  Translate(
      {ArmOnGround(), Units("NEWTON", "MILLIMETER", "kilogram", R"(A\nVERY LONG NAME OF A TIME)")});
  EXPECT_THAT(
      deck,
      HasLines(
          {"**        Unknown PKS model units: MILLIMETER A VERY LONG NAME OF  NEWTON kilogram",
           "**        WARNING: Mass scaling will not be applied due to unknown unit set."}));
  EXPECT_THAT(deck, Contains("** Mass:           1.|"));
  EXPECT_THAT(Warnings(),
              ElementsAre("WARNING: Mass Scaling Will Not Be Applied Due To Unknown Unit Set!"));
}

TEST_F(Translation, NamesTheSourceFileWithForwardSlashes) {
  Translate({R"("PKS_Filename": {"value": "C:\\run\\car.pks"})"});
  EXPECT_THAT(
      log, HasLines({"Source file:", " [C:/run/car.pks]", "", "*** Begin sending off model data"}));
}

TEST_F(Translation, ADeckThatCannotBeWrittenWholeIsAnErrorThatSaysWhy) {
  std::filesystem::create_directory("folder");
  // The log shows the path in one line: a control character as a blank, and only so much of it.
  const std::string longPath = "folder/" + std::string(3000, 'a');
  const struct {
    std::string given;
    std::string shown;
    std::errc reason;
  } cases[] = {
      {"", "", std::errc::no_such_file_or_directory},
      {"missing/deck.inp", "missing/deck.inp", std::errc::no_such_file_or_directory},
      {"folder", "folder", std::errc::is_a_directory},
      {"/dev/full", "/dev/full", std::errc::no_space_on_device},
      {R"(deck.inp\u0000.old)", "deck.inp .old", std::errc::invalid_argument},
      {R"(missing\r\n/deck.inp)", "missing  /deck.inp", std::errc::no_such_file_or_directory},
      {longPath, longPath.substr(0, 1023) + "...", std::errc::filename_too_long},
      {longPath.substr(0, 1023), longPath.substr(0, 1023), std::errc::filename_too_long},
  };
  for (const auto& [given, shown, reason] : cases) {
    Translate({ArmOnGround(), SolverMode("ABAQUS", given)});
    ExpectDeckFailure(shown, reason);
    EXPECT_THAT(deck, IsEmpty());
  }
  // Written in place: the device is not replaced by a file.
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
  // No partial or temporary deck may remain from any of the cases.
  EXPECT_THAT(FilesHere(), ElementsAre("folder"));
  WriteFile("m.json", "{}");
  EXPECT_EQ(RunPksHost("translate m.json -o /dev/full").status, 1);
}

TEST_F(Translation, ADeckThatCannotBeFinishedLeavesTheEarlierOne) {
  const std::string earlier = "** the deck of an earlier run\n";
  WriteFile("deck.inp", earlier);
  // Loaded outside the limit, so that the limit applies to the translation alone.
  Load({ArmOnGround(), SolverMode("ABAQUS", "deck.inp")});
  {
    const FileSizeLimit limit(1000);  // the heading and the summary alone are longer
    EXPECT_TRUE(WriteModel(root.Get()));
  }
  ExpectDeckFailure("deck.inp", std::errc::file_too_large);
  // The earlier deck must survive byte for byte, and the next line shows that no unfinished file
  // stays beside it.
  EXPECT_EQ(ReadFile("deck.inp"), earlier);
  EXPECT_THAT(FilesHere(), ElementsAre("deck.inp"));

  // Whole, it takes the earlier one's place.
  log.clear();
  EXPECT_TRUE(WriteModel(root.Get()));
  EXPECT_THAT(log, Contains("TRANSLATION COMPLETED"));
  ReadDeck();
  EXPECT_THAT(deck, Contains("*END STEP"));
  EXPECT_THAT(FilesHere(), ElementsAre("deck.inp"));
}

TEST_F(Translation, AnExceptionEndsInTheErrorLine) {
  Load({ArmOnGround(), SolverMode("ABAQUS")});
  // The failing call is given by its running number, so it is counted from the calls made up to
  // now and has to be set after Load.
  standin::TheHost().failingCall =
      standin::TheHost().calls + 2;  // the session, then the root's copy
  EXPECT_TRUE(WriteModel(root.Get()));
  ExpectFailure();
}

// Repeats "./" until the path has 1100 characters, more than the 1023 that the log would show. It
// still names deck.inp in the current directory, and a shortened path would lose that name.
TEST_F(Translation, ALongDeckPathIsKeptWhole) {
  std::string path;
  while (path.size() < 1100) path += "./";
  Translate({SolverMode("ABAQUS", path + "deck.inp")});
  EXPECT_THAT(deck, Contains("*END STEP"));
}

TEST_F(Translation, ANumberThatIsNotFiniteIsWarnedAbout) {
  Translate({ArmOnGround(R"("origin": {"x": "1e999"})")}, {"not finite after *NODE"});
  // The distance from the start counts from 0 and the warning counts lines from 1, hence the added
  // 1.
  const auto line =
      std::ranges::find(deck, Fields({"9000003", "INF.", "0.", "0."})) - deck.begin() + 1;
  EXPECT_THAT(Warnings(), ElementsAre(HasSubstr(Concat("not finite, first in line ", line, '!'))));
}

}  // namespace
}  // namespace pks2inp
