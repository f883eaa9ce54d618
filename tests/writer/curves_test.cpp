/*
 * Translates small models with curves and function expressions and checks how the deck carries
 * them and what the log warns about. Sampling puts one force or damper next to a shared set of
 * curves, whose x ranges are chosen against a simulation from 0 to 1, so a test supplies only the
 * function. Expressions come out as equally spaced amplitudes and a force's curve as a table,
 * while a refused function is set to zero with a warning that names its element. Deck, log and
 * Warnings() hold the latest translation only, so a loop over cases checks each model by itself.
 */
#include "tests/support/force_elements.h"
#include "tests/support/translation_test.h"

namespace pks2inp {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Sampling : public TranslationTest {
 protected:
  // The element is called e, which the warnings quote as [e]. It is the only force of the model,
  // hence the number 1 in the deck names that the tests look for.
  void TranslateLineForce(const std::string& force) {
    TranslateWithCurves(Force("e", 5, "LOA_FORCE", {{"f", force}}));
  }
  void TranslateDamper(const std::string& damping) {
    // The stiffness is a linear 0, which leaves the damping as the one function under test.
    TranslateWithCurves(CoilSpring("e", 5, {{"k", Lin("0")}, {"c", damping}}));
  }

  // The simulation ends at time 1.
  void TranslateWithCurves(const std::string& element) {
    // whole covers 0 to 1, late starts at 0.1, early ends at 0.5, inner does both, point has a
    // single x, and uneven has two x values but one y. same_id repeats id 1 with other y values
    // and has to stay behind whole, because the tests expect the first of the two in the deck.
    Translate({ArmOnGround(), Curve("whole", 1, "0, 1", "2, 3"), Curve("late", 2, "0.1, 1", "0, 0"),
               Curve("early", 3, "0, 0.5", "0, 0"), Curve("inner", 4, "0.1, 0.5", "0, 0"),
               Curve("point", 5, "0", "0"), Curve("uneven", 6, "0, 1", "0"),
               Curve("same_id", 1, "0, 1", "8, 9"), element});
  }
};

const Lines kExample = {R"(Example: 5*VEL+VEL^2; *Range("VEL",-1,1,20,"CUB"))",
                        "         The last argument is the optinal interpolation type.",
                        R"(         It can be "CUB" (default), "LIN", or "AKI".)"};
// The closing line of a warning whose function was given up, for a damper here and for a force
// below.
const std::string kZeroDamping = "         [f_damping] of [e] set to ZERO!";
const std::string kZeroForce = "         [F] of [e] set to ZERO!";
// A load record of 0. A refused force stays in the deck in this form instead of disappearing from
// it.
const std::string kUnloaded = R"("CURVE_LINE_FORCE/1", 1,          0.)";

std::string EquallySpaced(std::string_view interval, std::string_view begin) {
  // Interval and start are passed as text because the deck is compared digit by digit: a start of
  // 1 is not 1.0.
  return Concat(R"(*AMPLITUDE, NAME="LINE FORCE CURVE 1", DEFINITION=EQUALLY SPACED, )",
                "FIXED INTERVAL=", interval, ", BEGIN=", begin, ", SMOOTH=0.05");
}

TEST_F(Sampling, AnExpressionIsSampledOverItsRangeOrElseOverTheSimulation) {
  // Two steps over 1 to 2 give an interval of 0.5 and three samples: 4/1 = 4, 4/1.5 = 2.6666667
  // and 4/2 = 2. The lower-case time and range and the mixed-case Time must be understood as well.
  TranslateLineForce(Expr("4/time; *range('Time', 1, 2, 2, 'LIN')"));
  EXPECT_THAT(deck, HasLines({EquallySpaced("0.5", "1"),
                              "   4.0000000E+00,   2.6666667E+00,   2.0000000E+00", kSeparator}));
  EXPECT_THAT(Warnings(), IsEmpty());  // time 0 is not among the samples

  // None of these tails holds a usable range: nothing, unknown text, equal bounds, and a range of
  // another variable. The force then falls back without a warning to the simulation, 0 to 1 in 100
  // steps of 0.01.
  for (const std::string tail :
       {"", ";abc", "; *Range('TIME', 1, 1, 2)", "; *Range('X', 0, 1, 2)"}) {
    TranslateLineForce(Expr("TIME*COS(0)" + tail));
    EXPECT_THAT(deck, Contains(EquallySpaced("0.01", "0"))) << tail;
    // The end of the table, samples 96 to 100 of 101. The last one falls on the end time itself.
    EXPECT_THAT(deck, HasLines({"   9.6000000E-01,   9.7000000E-01,   9.8000000E-01,"
                                "   9.9000000E-01,   1.0000000E+00",
                                kSeparator}));
    EXPECT_THAT(Warnings(), IsEmpty());
  }
}

TEST_F(Sampling, TheParametersOfAnAmplitudeKeepEightDigits) {
  // A single step makes the interval the whole width, 0.99999999 - 0.12345678 = 0.87654321. With
  // fewer digits the header would no longer agree with the samples below it.
  TranslateLineForce(Expr("TIME; *Range('TIME', 0.12345678, 0.99999999, 1)"));
  EXPECT_THAT(deck, HasLines({EquallySpaced("0.87654321", "0.12345678"),
                              "   1.2345678E-01,   9.9999999E-01", kSeparator}));
}

TEST_F(Sampling, AnExpressionThatNamesNoVariableIsRefused) {
  // SIN(1) has a value, but it depends on nothing, and that is enough to refuse it.
  TranslateLineForce(Expr("SIN(1)"));
  EXPECT_THAT(log,
              HasLines({"", "WARNING: The acceptable expression for [F] here should",
                        R"(         be a function of the parameter "TIME" only!)", kZeroForce}));
  EXPECT_THAT(deck, Contains(kUnloaded));

  // A variable of the wrong kind is refused in the same way: a damper takes VEL, not DIST.
  TranslateDamper(Expr("2*DIST"));
  EXPECT_THAT(log, HasLines({R"(         be a function of the parameter "VEL" only!)", kExample[0],
                             kExample[1], kExample[2], kZeroDamping}));
}

TEST_F(Sampling, ADamperNeedsAUsableRange) {
  // In turn: no range, equal bounds, no steps, another variable, no step count, another keyword,
  // an upper bound too large for a double, and two step counts that are too high, 1000001 being
  // already one of them. A damper has no time span to fall back on as a force does, so each case
  // ends in zero damping.
  for (const std::string spec :
       {"", "; *Range('VEL', 1, 1, 5)", "; *Range('VEL', 0, 1, 0)", "; *Range('TIME', 0, 1, 5)",
        "; *Range('VEL', 0, 1)", "; *Span('VEL', 0, 1, 5)", "; *Range('VEL', 0, 1e999, 5)",
        "; *Range('VEL', 0, 1, 1000001)", "; *Range('VEL', 0, 1, 2000000000)"}) {
    TranslateDamper(Expr("2*VEL" + spec));
    EXPECT_THAT(
        log, HasLines({"", "WARNING: [f_damping] expression needs range spec, i.e.,",
                       R"(         *Range("VEL", <lower_bound>, <upper_bound>, <num_steps>))",
                       "         with (lower_bound<upper_bound) and (num_steps>=1).", kExample[0],
                       kExample[1], kExample[2], kZeroDamping}))
        << spec;
  }
}

TEST_F(Sampling, AForceWithTooManyStepsIsSampledOverTheSimulation) {
  // The range is well formed and names TIME, so the step count alone rules it out. The force gets
  // a warning and is sampled over 0 to 1, not over the 0 to 5 asked for.
  TranslateLineForce(Expr("TIME; *Range('TIME', 0, 5, 2000000000)"));
  EXPECT_THAT(Warnings(), ElementsAre("WARNING: [F] expression needs range spec, i.e.,"));
  EXPECT_THAT(deck, Contains(EquallySpaced("0.01", "0")));
}

TEST_F(Sampling, WhatCannotBeEvaluatedIsZeroWithOneWarning) {
  // A sample that fails becomes 0 and the others keep their values: 1/TIME at 0, 0.5 and 1 gives
  // 0, 2 and 1. The DX case has no value at either sample, yet warns once. At time 2 the IMPACT
  // contact is open and would give 0 anyway, so there the warning is what reveals the failure. 1/0
  // has no variable to sample and leaves the unloaded record.
  const std::pair<const char*, std::string> cases[] = {
      {"1/TIME; *Range('TIME', 0, 1, 2)", "   0.0000000E+00,   2.0000000E+00,   1.0000000E+00"},
      {"DX(1,2)*TIME; *Range('TIME', 0, 1, 1)", "   0.0000000E+00,   0.0000000E+00"},
      // A negative depth at time 2.
      {"IMPACT(TIME,0,1,1,1,0,1-TIME); *Range('TIME', 0, 2, 2)",
       "   1.0000000E+00,   0.0000000E+00,   0.0000000E+00"},
      {"1/0", kUnloaded}};
  for (const auto& [expression, line] : cases) {
    TranslateLineForce(Expr(expression));
    EXPECT_THAT(deck, Contains(line)) << expression;
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("[F] of [e]"))) << expression;
  }
}

TEST_F(Sampling, TheFirstCurveOfAnIdIsUsed) {
  TranslateLineForce(Crv("same_id", "time"));
  // The y values 2 and 3 are those of whole; same_id would give 8 and 9. The numbers run x, y, x,
  // y.
  EXPECT_THAT(deck,
              HasLines({R"(*AMPLITUDE, NAME="LINE FORCE CURVE 1", DEFINITION=TABULAR, SMOOTH=0.05)",
                        "   0.0000000E+00,   2.0000000E+00,   1.0000000E+00,   3.0000000E+00"}));
  EXPECT_THAT(log, Contains(" Sending off xy curves ...").Times(1));
}

TEST_F(Sampling, AForcesCurveMustBeOneOfTimeAndCoverTheSimulation) {
  // uneven counts as not found because its x and y differ in number, while point is found but has
  // too few points. The others miss time 0, the end time 1, or both. The long advice is listed for
  // early, which only ends too soon, so a shorter simulation would cure it.
  const std::pair<std::string, Lines> cases[] = {
      {Crv("whole", "DIST"), {"WARNING: Indep_var for curve 1 must be TIME!"}},
      {Crv("uneven", "TIME"), {"WARNING: Curve 6 not found!"}},
      {Crv("point", "TIME"), {"WARNING: Curve 5 has no data!"}},
      {Crv("late", "TIME"), {"WARNING: Curve 2 has no data at time=0!"}},
      {Crv("inner", "TIME"), {"WARNING: Curve 4 has no data at time=0 and 1[end_time]!"}},
      {Crv("early", "TIME"),
       {"WARNING: Curve 3 has no data at time=1[end_time]!",
        "         Make sure the model contains the following datasets:",
        R"(         "ABAQUS Simulation Options", "Static Simulation Options" and )",
        R"(         "Dynamic Simulation Options". If it does, reduce simulation end time)",
        "         to less than or equal to the curve end time. These datasets are",
        "         defined in the standard include file."}}};
  // The pair is copied and not bound by reference, because lines grows below: a blank line goes
  // before the warning and the zero notice after it.
  for (auto [force, lines] : cases) {
    TranslateLineForce(force);
    lines.insert(lines.begin(), "");
    lines.push_back(kZeroForce);
    EXPECT_THAT(log, HasLines(lines));
    EXPECT_THAT(deck, Contains(kUnloaded));
  }
}

// A static step of 2 s and a dynamic one of 4 s; the type chooses one when it is given.
JsonMembers SimulationOptions(std::string_view simType) {
  const auto period = [](std::string_view dataset, int seconds) {
    return Concat('"', dataset, R"(": {"$type": "SimoptsDS", "time_period": )",
                  R"({"$type": "RealData", "value": )", seconds, "}}");
  };
  JsonMembers options = {period("DS_ABAQUS_stat_simopts", 2), period("DS_ABAQUS_dyn_simopts", 4)};
  // Without a type the whole dataset is left out, which is not the same as a dataset with an empty
  // type.
  if (!simType.empty()) {
    options.push_back(Concat(R"("DS_ABAQUS_simopts": {"$type": "SimoptsDS", "simtype": )",
                             R"({"$type": "OptionData", "value": ")", simType, R"("}})"));
  }
  return options;
}

TEST_F(Sampling, TimeFunctionsSpanTheStepThatTheDeckWrites) {
  const Lines dynamicStep = {"*DYNAMIC, ALPHA=0", Fields({"0.001", "4."})};
  // The step is divided into 100 intervals, so 4 s gives 0.04 and 2 s gives 0.02. The type is
  // compared with its case: static in small letters selects the dynamic step, just as a missing
  // type does.
  const struct {
    const char* simType;
    Lines procedure;
    const char* interval;
  } cases[] = {
      {"", dynamicStep, "0.04"},
      {"static", dynamicStep, "0.04"},
      {"DYNAMIC", dynamicStep, "0.04"},
      {"STATIC", {"*STATIC, FACTOR=0", Fields({"0.001", "2.", "0.", "0.1"})}, "0.02"},
  };
  for (const auto& c : cases) {
    JsonMembers model = SimulationOptions(c.simType);
    model.insert(model.end(), {ArmOnGround(), Curve("short", 1, "0, 3", "0, 1"),
                               Force("e", 5, "LOA_FORCE", {{"f", Expr("TIME")}}),
                               Force("g", 6, "LOA_FORCE", {{"f", Crv("short", "TIME", "LINEAR")}}),
                               Joint("rev", 7, "RevJoint", "mi", "mj"),
                               Motion("m", 8, "rev", "DISP", Expr("TIME"))});
    Translate(model);
    EXPECT_THAT(deck, HasLines(c.procedure)) << c.simType;
    // Motion and force must both take the period of the chosen step. The motion writes its start
    // as 0.0, so EquallySpaced does not fit its line.
    EXPECT_THAT(deck,
                Contains(Concat(R"(*AMPLITUDE, NAME="MOTION_CURVE/1", DEFINITION=EQUALLY )",
                                "SPACED, FIXED INTERVAL=", c.interval, ", BEGIN=0.0, SMOOTH=0.05")))
        << c.simType;
    EXPECT_THAT(deck, Contains(EquallySpaced(c.interval, "0"))) << c.simType;
    // The curve ends at 3 s.
    if (c.procedure != dynamicStep) {
      // 3 s are enough for the static step of 2 s, and the curve becomes the table of the second
      // force. They fall short of the dynamic 4 s.
      EXPECT_THAT(Warnings(), IsEmpty());
      EXPECT_THAT(deck, Contains(HasSubstr(R"(NAME="LINE FORCE CURVE 2", DEFINITION=TABULAR)")));
    } else {
      EXPECT_THAT(Warnings(), ElementsAre("WARNING: Curve 1 has no data at time=4[end_time]!"))
          << c.simType;
    }
  }
}

TEST_F(Sampling, ADampersCurveIsUsedWhateverItsVariable) {
  // inner is given over TIME and covers only 0.1 to 0.5, but a damper accepts both. Its x values
  // are read as velocities, and its last point appears as force 0 at velocity 0.5.
  TranslateDamper(Crv("inner", "TIME"));
  EXPECT_THAT(log, HasLines({"", "WARNING: Indep_var for curve 4 do not match VEL!",
                             "         Indep_var f_damping of [e]",
                             "         will be assumed to be VEL in the translation!"}));
  EXPECT_THAT(log, Not(Contains(kZeroDamping)));
  EXPECT_THAT(deck, Contains(Fields({"0.", "0.5"})));
}

using Interpolation = TranslationTest;

// Each curve that reaches the deck is named once, whatever uses it: the motion first, as motions
// come before spring-dampers and forces.
TEST_F(Interpolation, OtherThanLinearIsNamedOnceForEachCurveInTheDeck) {
  // Curve 7 serves a motion and a spring. Curve 10 draws no warning, neither as LINEAR nor as
  // SPLINE. Curve 11 is refused for its variable, and curve 12 belongs to a motion on a ball joint
  // that gets a warning of its own, so the CUBIC of these two is not mentioned.
  Translate({ArmOnGround(), Curve("cubic", 7, "0, 1", "0, 5"), Curve("akima", 8, "0, 1", "0, 5"),
             Curve("quintic", 9, "0, 1", "0, 5"), Curve("straight", 10, "0, 1", "0, 5"),
             Curve("refused", 11, "0, 1", "0, 5"), Curve("idle", 12, "0, 1", "0, 5"),
             Joint("rev", 1, "RevJoint", "mi", "mj"), Joint("ball", 2, "BallJoint", "mi", "mj"),
             Motion("m", 3, "rev", "DISP", Crv("cubic", "TIME", "CUBIC")),
             Motion("n", 4, "ball", "DISP", Crv("idle", "TIME", "CUBIC")),
             CoilSpring("s", 5, {{"k", Crv("cubic", "DIST", "CUBIC")}, {"c", Lin("1")}}),
             TorsionSpring("t", 6, {{"kt", Crv("akima", "DIST", "AKIMA")}, {"ct", Lin("1")}}),
             Force("q", 7, "LOA_FORCE", {{"f", Crv("quintic", "TIME", "QUINTIC")}}),
             Force("l", 8, "LOA_FORCE", {{"f", Crv("straight", "TIME", "LINEAR")}}),
             Force("u", 9, "LOA_FORCE", {{"f", Crv("straight", "TIME", "SPLINE")}}),
             Force("r", 10, "LOA_FORCE", {{"f", Crv("refused", "DIST", "CUBIC")}})});
  const auto named = [](int id, std::string_view kind) {
    return Concat("WARNING: Curve ", id, " has the interpolation ", kind,
                  ", but the deck joins its points by straight lines!");
  };
  EXPECT_THAT(Warnings(), ElementsAre(named(7, "CUBIC"), named(8, "AKIMA"), named(9, "QUINTIC"),
                                      "WARNING: Indep_var for curve 11 must be TIME!",
                                      HasSubstr("motion 4 [n]")));
  EXPECT_THAT(log, HasLines({"", named(7, "CUBIC")}));
}

}  // namespace
}  // namespace pks2inp
