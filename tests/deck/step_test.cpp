/*
 * Translates small JSON models and compares lines of the resulting deck, log and warnings, for the
 * step's procedure, the gravity load and the texts of templates. The helpers build single JSON
 * members as text, and Translate takes a list of them. The fixture's deck and log then belong to
 * the latest run, so one test can translate several models in turn. Where a deck is meant to hold
 * lines that the deck checker rejects, the second argument of Translate lists those complaints.
 */
#include <algorithm>
#include <map>

#include "tests/support/translation_test.h"
#include "text/text.h"

namespace pks2inp {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

using Step = TranslationTest;

// A value in double quotes is an option, any other a real.
std::string DataSet(std::string_view name,
                    const std::vector<std::pair<const char*, std::string>>& values) {
  // Values are pasted in as raw JSON, so each must be valid JSON by itself: "STATIC" with its
  // quotes becomes an OptionData member, 250.9 a RealData one. The result is one named member, not
  // a whole document.
  JsonMembers members = {R"("$type": "SimoptsDS")"};
  for (const auto& [member, value] : values) {
    members.push_back(Concat('"', member, R"(": {"$type": ")",
                             value[0] == '"' ? "OptionData" : "RealData", R"(", "value": )", value,
                             '}'));
  }
  return Concat('"', name, "\": ", JsonObject(members));
}

std::string StepLine(std::string_view parameters) {
  return Concat("*STEP, ", parameters, R"(, NLGEOM=YES, NAME="DYNAMIC ANALYSIS", UNSYMM=YES)");
}

TEST_F(Step, TheDatasetsChooseTheProcedure) {
  // The value is matched with its case: STATIC chooses *STATIC, while the second case below writes
  // "static" and still gets *DYNAMIC.
  const std::string isStatic = DataSet("DS_ABAQUS_simopts", {{"simtype", R"("STATIC")"}});
  const std::string defaults = StepLine("AMPLITUDE=STEP, EXTRAPOLATION=LINEAR, INC=1000");
  // The data line holds the suggested increment, the period, and the smallest and largest
  // increments. INC drops the fraction, 250.9 giving 250, and stops at the largest int for 1e99.
  // HAFTOL needs inc_control_method to name it, so haftol 1e9 alone leaves just ALPHA=-0.3. In the
  // case of the quoted "7", the period keeps its default of 1. and the largest increment its 0.1.
  const std::pair<JsonMembers, Lines> cases[] = {
      {{}, {defaults, "*DYNAMIC, ALPHA=0", Fields({"0.001", "1."})}},
      {{DataSet("DS_ABAQUS_simopts", {{"simtype", R"("static")"},
                                      {"hist_step_amplitude", R"("RAMP")"},
                                      {"hist_step_extrap", R"("NO")"},
                                      {"hist_step_incr", "250.9"}}),
        DataSet("DS_ABAQUS_dyn_simopts", {{"inc_control_method", R"("HAFTOL")"},
                                          {"alpha", "-0.05"},
                                          {"haftol", "1e9"},
                                          {"suggested_inc", "0.01"},
                                          {"time_period", "3"},
                                          {"min_inc", "1e-6"},
                                          {"max_inc", "0.5"}})},
       {StepLine("AMPLITUDE=RAMP, EXTRAPOLATION=NO, INC=250"),
        "*DYNAMIC, ALPHA=-0.05, HAFTOL=1e+09", Fields({"0.01", "3.", "1.00000E-06", "0.5"})}},
      {{isStatic, DataSet("DS_ABAQUS_stat_simopts", {{"inc_control_method", R"("NO STOP")"},
                                                     {"damping_factor", "0.0002"},
                                                     {"suggested_inc", "0.02"},
                                                     {"time_period", "2.5"},
                                                     {"min_inc", "0.01"},
                                                     {"max_inc", "0.2"}})},
       {defaults, "*STATIC, DIRECT=NO STOP, FACTOR=0.0002",
        Fields({"0.02", "2.5", "0.01", "0.2"})}},
      {{isStatic, DataSet("DS_ABAQUS_stat_simopts", {{"inc_control_method", R"("DIRECT")"}})},
       {"*STATIC, DIRECT, FACTOR=0"}},
      // Eight significant digits: -0.0512345678 rounds to -0.051234568, 123456.789 to 123456.79 and
      // 0.000212345678 to 0.00021234568.
      {{DataSet("DS_ABAQUS_dyn_simopts", {{"inc_control_method", R"("HAFTOL")"},
                                          {"alpha", "-0.0512345678"},
                                          {"haftol", "123456.789"}})},
       {"*DYNAMIC, ALPHA=-0.051234568, HAFTOL=123456.79"}},
      {{DataSet("DS_ABAQUS_dyn_simopts", {{"alpha", "-0.3"}, {"haftol", "1e9"}})},
       {"*DYNAMIC, ALPHA=-0.3", Fields({"0.001", "1."})}},
      {{isStatic, DataSet("DS_ABAQUS_stat_simopts", {{"damping_factor", "0.000212345678"}})},
       {"*STATIC, FACTOR=0.00021234568"}},
      // A member of the wrong type and a dataset of another name change nothing.
      {{isStatic, DataSet("DS_ABAQUS_stat_simopts", {{"time_period", R"("7")"}}),
        DataSet("DS_ABAQUS_stat_simopts2", {{"max_inc", "7"}})},
       {"*STATIC, FACTOR=0", Fields({"0.001", "1.", "0.", "0.1"})}},
      {{DataSet("DS_ABAQUS_simopts",
                {{"hist_step_extrap", R"("PARABOLIC")"}, {"hist_step_incr", "1e99"}})},
       {StepLine("AMPLITUDE=STEP, EXTRAPOLATION=PARABOLIC, INC=2147483647")}},
  };
  for (const auto& [datasets, lines] : cases) {
    Translate(datasets);
    EXPECT_THAT(deck, HasLines(lines));
  }
}

TEST_F(Step, GravityIsAMagnitudeAndADirection) {
  // The length is 5, as 9 + 0 + 16 = 25, so the expected direction has short decimals: 3 / 5 = 0.6
  // and -4 / 5 = -0.8.
  const std::string vector =
      R"("igrav": {"value": 3}, "jgrav": {"value": 0}, "kgrav": {"value": -4})";
  Translate({ArmOnGround(), Concat(R"("DS_Gravity": {)", vector, '}')});
  EXPECT_THAT(deck,
              HasLines({std::string(19, '*'), "**  Gravity load  *", std::string(19, '*'), "*DLOAD",
                        R"("RBODY_MASS",        GRAV,)" + Fields({"5.", "0.6", "0.", "-0.8"})}));
  // Switched off, the load is still written, with magnitude 0 and the direction 0, 0, -1 in place
  // of the vector's own.
  Translate(
      {ArmOnGround(), Concat(R"("DS_Gravity": {"op_gravity": {"value": "Off"}, )", vector, '}')});
  EXPECT_THAT(deck, Contains(R"("RBODY_MASS",        GRAV,)" + Fields({"0.", "0.", "0.", "-1."})));
  // The same vector brings no load when the model lacks the arm, and the step must still be
  // closed.
  Translate({Ground(), Concat(R"("DS_Gravity": {)", vector, '}')});
  EXPECT_THAT(deck, Not(Contains("*DLOAD")));
  EXPECT_THAT(deck,
              HasLines({"*OUTPUT, HISTORY, FREQUENCY=1", "*FILE FORMAT, ASCII", "*END STEP"}));
}

// The text goes into the JSON unescaped: callers write \n as two characters in a raw string, and
// parsing the JSON turns them into a line break.
std::string Template(int n, std::string_view text, std::string_view type = "SOLVER_INPUT") {
  return Entity(Concat('t', n), "Template", n,
                Concat(R"("type": ")", type, R"(", "text": ")", text, '"'));
}

TEST_F(Step, TemplatesStandAtTheirSixPositionsAndEndTheirLine) {
  // The entities come in the reverse of their deck order, and each text carries its place in the
  // deck, so the keyword must decide the position. The seventh has a keyword and no text.
  Translate({ArmOnGround(), Template(1, R"(<@ABAQ/HISTO/TAIL>\n** 6)"),
             Template(2, R"(<@ABAQ/HISTO/STEP/TAIL>\n** 5\n)"),
             Template(3, R"(<@ABAQ/HISTO/STEP/HEAD> ** 4\t\"%s\"\n\n)"),
             Template(4, R"(<@ABAQ/HISTO/HEAD>\n** 3)"), Template(5, R"(<@ABAQ/MODEL/TAIL>\n** 2)"),
             Template(6, R"(<@ABAQ/MODEL/HEAD>\n** 1)"), Template(7, "<@ABAQ/MODEL/HEAD>")});
  const std::string rule(26, '*');
  const std::string title = "**  PELORIN TEMPLATE TEXT  *";
  const std::string wide(84, '*');
  // Templates that share a position follow each other in model order, each under its own banner.
  // The line break after the keyword is not copied, and a template without text leaves just the
  // banner.
  EXPECT_THAT(deck, HasLines({wide, rule, title, rule, "** 1", rule, title, rule, "**",
                              std::string(18, '*')}));
  EXPECT_THAT(
      deck,
      HasLines(
          {"** 2", "**", wide,
           "**                               H I S T O R Y   D A T A                           *",
           wide, "**", rule, title, rule, "** 3", "**"}));
  // The blank after the keyword is dropped as well. Of the two line breaks at the end, the first
  // ends the line and the second makes one empty line. The %s would not survive if the text were
  // used as a printf format.
  EXPECT_THAT(deck, HasLines({Fields({"0.001", "1."}), rule, title, rule, "** 4\t\"%s\"", "",
                              std::string(19, '*')}));
  EXPECT_THAT(deck, HasLines({"** 5", "**", "**  Write to binary output database file"}));
  // These are the last five lines of the deck, so nothing may follow the HISTO/TAIL text, which
  // stands after *END STEP.
  EXPECT_THAT(Lines(deck.end() - 5, deck.end()),
              ElementsAre("*END STEP", rule, title, rule, "** 6"));
}

TEST_F(Step, ATemplateLineThatTheSolverDoesNotReadWholeGoesAsWrittenWithAWarning) {
  const std::string longLine = Concat("*PREPRINT,", std::string(250, ' '), "ECHO=NO");  // 267
  const std::string foreign = " r\xc3\xa9sum\xc3\xa9";
  const std::string comment = "** \xc3\xa9t\xc3\xa9";  // a comment may hold anything, and be long
  // The complaints are listed in deck order: both MODEL/HEAD templates come before the MODEL/TAIL
  // one, although that is the first entity.
  Translate(
      {ArmOnGround(),
       Template(1, Concat(R"(<@ABAQ/MODEL/TAIL>\n)", longLine, R"(\n** )", std::string(300, 'c'))),
       Template(2, Concat(R"(<@ABAQ/MODEL/HEAD>\n)", comment, R"(\r\n)", foreign)),
       // A line that ends with "\r\n" holds no control byte; it goes to the deck as it is.
       Template(3, Concat(R"(<@ABAQ/MODEL/HEAD>\r\n)", comment, R"(\r\n*PREPRINT, ECHO=NO\r\n)"))},
      {"not 7-bit ASCII: " + foreign, "not 7-bit ASCII: *PREPRINT, ECHO=NO\r",
       "line too long: " + longLine});
  // Warnings follow the order of the templates instead. The third gets none: the translator
  // accepts a carriage return at the end of a line, though the deck checker objects to it.
  EXPECT_THAT(Warnings(), ElementsAre("WARNING: The 1st template has a line of 267 characters, "
                                      "longer than the solver reads!",
                                      "WARNING: The 2nd template has a line with a byte outside "
                                      "7-bit ASCII, which the solver does not read!"));
  EXPECT_THAT(deck, IsSupersetOf({longLine, foreign, comment + '\r'}));
}

TEST_F(Step, ATemplateLineWithAControlByteGoesAsWrittenWithAWarningInEnglish) {
  // A tab is a control byte too, as the deck checker counts it, but not in a comment. The 102nd
  // template is illegal, and that line counts as it always has.
  const std::map<int, std::pair<std::string, std::string>> unread = {
      // in JSON, as written
      {1, {R"(*PREPRINT,\tECHO=NO)", "*PREPRINT,\tECHO=NO"}},
      {2, {R"(\u0001)", "\x01"}},
      {3, {R"(1,\u001f)", "1,\x1f"}},
      {4, {"\x7f", "\x7f"}}};
  // Together with 1 to 4, these numbers try the endings of ordinals: 11, 12 and 13 take th, 21, 22
  // and 23 take st, nd and rd, and above 100 the same holds for 101, 111 and 112.
  constexpr int kTabbed[] = {11, 12, 13, 21, 22, 23, 101, 111, 112};
  JsonMembers model = {ArmOnGround()};
  Lines problems;
  for (int n = 1; n <= 112; ++n) {
    const auto line = unread.find(n);
    const bool isTabbed = std::ranges::count(kTabbed, n) > 0;
    const std::string json = line != unread.end() ? line->second.first : isTabbed ? R"(\t)" : "**";
    // Each legal template begins with a comment that holds a tab, so a warning for tabs in
    // comments would show up at once.
    model.push_back(n == 102 ? Template(n, "** illegal")
                             : Template(n, Concat(R"(<@ABAQ/MODEL/HEAD>\n** a\tb\n)", json)));
    // The legal templates share MODEL/HEAD and stand in the deck in the order of n, so the
    // complaints do too. 102 is in neither list and adds none.
    if (line != unread.end() || isTabbed) {
      problems.push_back(
          Concat("not 7-bit ASCII: ", line != unread.end() ? line->second.second : "\t"));
    }
  }
  Translate(model, problems);
  Lines expected;
  for (const std::string_view ordinal : {"1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st",
                                         "22nd", "23rd", "101st", "111th", "112th"}) {
    expected.push_back(Concat("WARNING: The ", ordinal,
                              " template has a line with a control byte, which the solver does not "
                              "read!"));
  }
  // Eleven ordinals, 1st to 101st, come before this one. The message for an illegal template forms
  // its ordinal by another rule, hence 102th.
  expected.insert(expected.begin() + 11,
                  "WARNING: The 102th template is illegal for this translator. ");
  EXPECT_EQ(Warnings(), expected);
}

// The solver reads 256 characters of a line: a line of 256 is no warning, one of 257 is.
TEST_F(Step, ATemplateLineAsLongAsTheSolverReadsIsNoWarning) {
  const auto preprint = [](std::size_t blanks) {
    return Concat("*PREPRINT,", std::string(blanks, ' '), "ECHO=NO");  // 17 and the blanks
  };
  // 239 + 17 = 256, and no complaint is listed, so the deck checker must accept this length too.
  Translate({ArmOnGround(), Template(1, Concat(R"(<@ABAQ/MODEL/TAIL>\n)", preprint(239)))});
  EXPECT_THAT(Warnings(), IsEmpty());
  EXPECT_THAT(deck, Contains(preprint(239)));

  Translate({ArmOnGround(), Template(1, Concat(R"(<@ABAQ/MODEL/TAIL>\n)", preprint(240)))},
            {"line too long: " + preprint(240)});
  EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("has a line of 257 characters")));
}

TEST_F(Step, AnIllegalTemplateIsReportedAndDropped) {
  Translate({Template(1, "<@ABAQ/MODEL/HEAD> ** kept"), Template(2, "** lost"),
             Template(3, "<@ABAQ/MODEL/TAIL>")});
  EXPECT_THAT(
      log, HasLines({" Sending off   3 templates ...", "",
                     "WARNING: The 2nd template is illegal for this translator. ",
                     "         The text must start with keywords:",
                     "         <@ABAQ/MODEL/HEAD> To put text at begin of model data.",
                     "         <@ABAQ/MODEL/TAIL> To put text at end of model data.",
                     "         <@ABAQ/HISTO/HEAD> To put text at begin of history data.",
                     "         <@ABAQ/HISTO/TAIL> To put text at end of history data.",
                     "         Skipping illegal templates ...", "*** End sending off model data"}));
  EXPECT_THAT(deck, Not(Contains(HasSubstr("lost"))));

  Translate({Template(1, "** lost"), Template(2, "<@ABAQ/MODEL/HEAD> ** lost", "GRAPHICS")});
  EXPECT_THAT(log, HasLines({"WARNING: The 1st template is illegal for this translator. ",
                             "*** End sending off model data"}));
  // The second template has a valid keyword but another type. The banner contains TEMPLATE, so not
  // even a heading may appear for a dropped text.
  EXPECT_THAT(deck, Not(Contains(HasSubstr("TEMPLATE"))));
}

}  // namespace
}  // namespace pks2inp
