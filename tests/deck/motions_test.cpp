/*
 * Checks how prescribed joint motions become connector motions and amplitudes in the Abaqus deck,
 * and when a motion is dropped or warned about. In all tests but the last, the fixture puts the
 * same joints and one curve ahead of the motions, and the expected set names rest on that order. A
 * motion refers either to the shared amplitude STEP, for a constant, or to a numbered amplitude of
 * its own. Deck and warnings take constants, expressions and curves in turn, whatever order the
 * test lists them in.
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
using testing::StartsWith;

class Motions : public TranslationTest {
 protected:
  // The order of the joints fixes their names: other is REV_JT/1, rev is REV_JT/2, and trans and
  // cyl are number 1 of their kinds. A joint that a test adds comes later and cannot shift them.
  // The curve starts at (0, 0), so a displacement that follows it does not jump at time 0. The
  // argument is taken by value, so the insertion changes a copy.
  void TranslateWithJoints(JsonMembers motions) {
    motions.insert(
        motions.begin(),
        {ArmOnGround(), Curve("crv", 9, "0, 2", "0, 5"), Joint("other", 1, "RevJoint", "mi", "mj"),
         Joint("rev", 2, "RevJoint", "mi", "mj"), Joint("trans", 2, "TransJoint", "mi", "mj"),
         Joint("cyl", 3, "CylJoint", "mi", "mj")});
    Translate(motions);
  }
};

// STEP is 1 from time 0 to time 1, so a constant motion has its full value from the start and is
// not ramped up.
const std::string kStep = "*CONNECTOR MOTION, OP=NEW, AMPLITUDE=STEP";

std::string Varying(int number) {
  return Concat("*CONNECTOR MOTION, OP=NEW, AMPLITUDE=\"MOTION_CURVE/", number, '"');
}

TEST_F(Motions, WithoutAnyThereIsOnlyTheStepAmplitude) {
  TranslateWithJoints({});
  EXPECT_THAT(deck, HasLines({"**", std::string(29, '*'), "**  AMPLITUDE (CURVE DATA)  *",
                              std::string(29, '*'), "**", kSeparator, "*AMPLITUDE, NAME=STEP",
                              "          0.,          1.,          1.,          1."}));
  // STEP is written even if nothing uses it; this pattern looks for traces of any load, motion or
  // line force section.
  EXPECT_THAT(deck, Not(Contains(testing::ContainsRegex("MOTION|CLOAD|CONNECTOR LOAD|SCALAR"))));
}

TEST_F(Motions, NameTheStartValuesThatTheirConnectorMotionDoesNotTake) {
  const ElementMembers start = {{"ic_disp", "0.25"}, {"ic_vel", "-3"}};
  // An acceleration leaves both start values open and a velocity leaves the displacement, so a
  // names two values, v one and d none. The zero start value of still is not reported.
  TranslateWithJoints({Motion("d", 11, "rev", "DISP", Lin("0"), start),
                       Motion("v", 12, "rev", "VEL", Expr("TIME"), start),
                       Motion("a", 13, "trans", "ACCL", Crv("crv", "TIME", "LINEAR"), start),
                       Motion("z", 14, "cyl", "ACCL", Lin("1"), {{"ic_vel", "2"}}),
                       Motion("still", 15, "trans", "ACCL", Lin("1"), {{"ic_disp", "0"}})});
  // A displacement motion reads no start values, and a velocity motion no start velocity.
  EXPECT_THAT(Warnings(), ElementsAre("WARNING: [z] (z, id 14) has initial values that the deck "
                                      "does not carry: ic_vel 2!",
                                      "WARNING: [v] (v, id 12) has initial values that the deck "
                                      "does not carry: ic_disp 0.25!",
                                      "WARNING: [a] (a, id 13) has initial values that the deck "
                                      "does not carry: ic_disp 0.25, ic_vel -3!"));
}

TEST_F(Motions, ADisplacementThatIsNotZeroAtTimeZeroMovesItsJointAtOnce) {
  // At time 0: 0.5; 2*3 is 6; 1+TIME is 1; SIN(TIME) and exactly 0 are no move; the curve
  // through (-1, 2) and (1, 4) is 3 halfway, and the one from (0, 5) is 5. A velocity, a motion
  // without its joint and a motion whose curve is left out move nothing at once.
  TranslateWithJoints(
      {Curve("across", 11, "-1, 1", "2, 4"), Curve("from", 12, "0, 2", "5, 7"),
       Curve("late", 13, "0.5, 2", "1, 1"), Joint("ball", 9, "BallJoint", "mi", "mj"),
       Motion("a", 1, "trans", "DISP", Lin("0.5")), Motion("b", 2, "rev", "DISP", Expr("2*3")),
       Motion("c", 3, "cyl", "DISP", Expr("1+TIME")),
       Motion("d", 4, "rev", "DISP", Expr("SIN(TIME)")), Motion("e", 5, "trans", "DISP", Lin("0")),
       Motion("f", 6, "rev", "DISP", Crv("across", "TIME", "LINEAR")),
       Motion("g", 7, "trans", "DISP", Crv("from", "TIME", "LINEAR")),
       Motion("h", 8, "rev", "VEL", Lin("2")), Motion("i", 9, "ball", "DISP", Lin("1")),
       Motion("j", 10, "rev", "DISP", Crv("late", "TIME", "LINEAR"))});
  const auto moved = [](std::string_view name, int id, std::string_view value) {
    return Concat("WARNING: [", name, "] (", name, ", id ", id, ") has a displacement of ", value,
                  " at time 0: the solver counts it from where the joint starts, so the deck "
                  "moves the joint by ",
                  value, " at once!");
  };
  // The two motions that drop out are reported ahead of the moves: j because of its curve, i
  // because a ball joint has no motion to drive. The moves then follow as constant, expressions
  // and curves.
  EXPECT_THAT(Warnings(),
              ElementsAre(HasSubstr("Curve 13 has no data at time=0"), moved("a", 1, "0.5"),
                          HasSubstr("motion 9 [i]"), moved("b", 2, "6"), moved("c", 3, "1"),
                          moved("f", 6, "3"), moved("g", 7, "5")));
  // The deck is as it was: a constant at once, an amplitude that starts at its value.
  EXPECT_THAT(deck, HasLines({kStep, R"("TRANS_JT/1", 1,         0.5)"}));
  // These are the first samples of 1+TIME, 0.01 apart: the values are not shifted to begin at
  // zero.
  EXPECT_THAT(deck, Contains(StartsWith("   1.0000000E+00,   1.0100000E+00,")));
}

TEST_F(Motions, AStartWithinRoundingOfTheMotionsSizeMovesNothing) {
  // The tolerance is the larger of 1e-12 and a billionth of the largest absolute value that the
  // deck gives the motion.
  // At time 0: 10*SIN(2*pi*TIME + pi) is 1.22465e-15, and the curve through the origin from
  // (-0.7, -3.5) to (1.1, 5.5) gives -4.44e-16. 10*TIME + d reaches 10 + d at the end.
  const std::string pi = "3.141592653589793";
  // Both bounds are tried from both sides. Motions c to f grow to about 10, so a billionth is
  // 1e-8: 1.1e-8 is reported and 0.9e-8 is not. For the constants g and h a billionth of the value
  // is tiny, so 1e-12 decides: 1.1e-12 is reported and 9e-13 is not.
  TranslateWithJoints(
      {Curve("through", 11, "-0.7, 1.1", "-3.5, 5.5"), Curve("above", 12, "0, 1", "1.1e-8, 10"),
       Curve("below", 13, "0, 1", "0.9e-8, 10"),
       Motion("a", 1, "rev", "DISP", Expr(Concat("10*SIN(2*", pi, "*TIME + ", pi, ")"))),
       Motion("b", 2, "rev", "DISP", Crv("through", "TIME", "LINEAR")),
       Motion("c", 3, "rev", "DISP", Expr("10*TIME + 1.1e-8")),
       Motion("d", 4, "rev", "DISP", Expr("10*TIME + 0.9e-8")),
       Motion("e", 5, "rev", "DISP", Crv("above", "TIME", "LINEAR")),
       Motion("f", 6, "rev", "DISP", Crv("below", "TIME", "LINEAR")),
       Motion("g", 7, "rev", "DISP", Lin("1.1e-12")), Motion("h", 8, "rev", "DISP", Lin("9e-13")),
       Motion("i", 9, "rev", "DISP", Expr("0.123456 + TIME"))});
  const auto moved = [](std::string_view name, int id, std::string_view value) {
    return Concat("WARNING: [", name, "] (", name, ", id ", id, ") has a displacement of ", value,
                  " at time 0: the solver counts it from where the joint starts, so the deck "
                  "moves the joint by ",
                  value, " at once!");
  };
  EXPECT_THAT(Warnings(), ElementsAre(moved("g", 7, "1.1e-12"), moved("c", 3, "1.1e-08"),
                                      moved("i", 9, "0.123456"), moved("e", 5, "1.1e-08")));
}

TEST_F(Motions, OfAnUnknownKindDoNotLockTheirJoint) {
  // Any connector motion would hold the joint to a value, so a motion of unknown kind must leave
  // none behind.
  TranslateWithJoints({Motion("speed", 11, "rev", "SPEED", Lin("1"))});
  EXPECT_THAT(deck, Not(Contains(HasSubstr("CONNECTOR MOTION"))));
  EXPECT_THAT(Warnings(), ElementsAre("WARNING: [speed] (speed, id 11) is left out: its itype "
                                      "[SPEED] is not known!"));
}

TEST_F(Motions, ConstantsComeFirstThenExpressionsThenCurves) {
  // The log counts motions by how they are given, the deck by how they are written: 2*3 is logged
  // as an expression but becomes the value 6 against STEP. (3) gets an amplitude although it does
  // not vary, which makes the curve number 2. The cylindrical joint is driven twice, about its
  // axis (component 4) with ROT and along it (component 1) without.
  TranslateWithJoints({Motion("a", 1, "cyl", "DISP", Crv("crv", "TIME", "LINEAR")),
                       Motion("b", 2, "cyl", "DISP", Expr("(3)"), {{"jt_type", R"("ROT")"}}),
                       Motion("c", 3, "rev", "DISP", Expr("2*3")),
                       Motion("d", 4, "trans", "DISP", Lin("0.5"))});
  EXPECT_THAT(
      deck, HasLines({"**", std::string(59, '*'),
                      "**  CONNECTOR MOTION (TIME DEPENDENT MOTION CONSTRAINTS)  *",
                      std::string(59, '*'), kStep, R"("TRANS_JT/1", 1,         0.5)", kStep,
                      R"("REV_JT/2", 4,          6.)", Varying(1), R"("CYL_JT/1", 4,          1.)",
                      Varying(2), R"("CYL_JT/1", 1,          1.)"}));
  EXPECT_THAT(deck, HasLines({kSeparator,
                              R"(*AMPLITUDE, NAME="MOTION_CURVE/1", DEFINITION=EQUALLY SPACED, )"
                              "FIXED INTERVAL=0.01, BEGIN=0.0, SMOOTH=0.05"}));
  // The 101 samples stand eight to a line, which fills 12 lines and leaves five values for a 13th.
  EXPECT_THAT(deck, Contains(StartsWith("   3.0000000E+00,")).Times(13));
  EXPECT_THAT(deck,
              HasLines({R"(*AMPLITUDE, NAME="MOTION_CURVE/2", DEFINITION=TABULAR, SMOOTH=0.05)",
                        "   0.0000000E+00,   0.0000000E+00,   2.0000000E+00,   5.0000000E+00"}));
  EXPECT_THAT(log, HasLines({" Sending off   1 constant joint motion constraints ...",
                             " Sending off   2 expression joint motion constraints ...",
                             " Sending off   1 curve joint motion constraints ...",
                             "*** End sending off model data"}));
}

TEST_F(Motions, AVelocityOrAccelerationSaysSo) {
  TranslateWithJoints({Motion("a", 1, "rev", "VEL", Lin("2")),
                       Motion("b", 2, "trans", "ACCL", Expr("3")),
                       Motion("c", 3, "other", "VEL", Expr("TIME"))});
  // The value is passed on as given, not integrated. Without TYPE the solver would read the 2 as a
  // displacement.
  EXPECT_THAT(deck, HasLines({kStep + ", TYPE=VELOCITY", R"("REV_JT/2", 4,          2.)",
                              kStep + ", TYPE=ACCELERATION", R"("TRANS_JT/1", 1,          3.)",
                              Varying(1) + ", TYPE=VELOCITY", R"("REV_JT/1", 4,          1.)"}));
}

TEST_F(Motions, OneWithAnUnusableCurveIsDropped) {
  // The curve starts at 0.5, so motion a has no value at time 0. It is dropped before amplitudes
  // are numbered and constraints counted: b gets MOTION_CURVE/1, and the log counts one
  // constraint.
  TranslateWithJoints({Curve("late", 8, "0.5, 2", "0, 5"),
                       Motion("a", 1, "rev", "DISP", Crv("late", "TIME")),
                       Motion("b", 2, "trans", "DISP", Crv("crv", "TIME", "LINEAR"))});
  EXPECT_THAT(log, HasLines({"", "WARNING: Curve 8 has no data at time=0!",
                             "       This motion will be ignored.",
                             "         Skipping illegal motions ..."}));
  EXPECT_THAT(log, Contains("      Number of Motion Constraints      = 1"));
  EXPECT_THAT(deck,
              HasLines({std::string(59, '*'), Varying(1), R"("TRANS_JT/1", 1,          1.)"}));
}

TEST_F(Motions, OneWithoutItsJointIsLeftOutWithAWarning) {
  // A ball joint cannot take a motion, and the inactive joint is not in the deck. The three
  // motions cover a constant, an expression and a curve.
  TranslateWithJoints({Joint("ball", 1, "BallJoint", "mi", "mj"),
                       Joint("off", 5, "RevJoint", "mi", "mj", R"("$active": false)"),
                       Motion("a", 71, "ball", "DISP", Lin("1")),
                       Motion("b", 72, "off", "DISP", Expr("TIME")),
                       Motion("c", 73, "off", "DISP", Crv("crv", "TIME"))});
  EXPECT_THAT(Warnings(),
              ElementsAre(HasSubstr("motion 71"), HasSubstr("motion 72"), HasSubstr("motion 73")));
  // The search is for MOTION alone because it also finds a leftover MOTION_CURVE amplitude.
  EXPECT_THAT(deck, Not(Contains(HasSubstr("MOTION"))));
}

TEST_F(Motions, OneThatCannotBeEvaluatedIsZeroThereWithOneWarning) {
  TranslateWithJoints(
      {Motion("a", 1, "rev", "DISP", Expr("1/TIME")), Motion("b", 2, "trans", "DISP", Expr("1+"))});
  // 1/TIME fails at time 0 only, where the sample becomes 0; the next ones stay 1/0.01 = 100 and
  // 1/0.02 = 50. Time 0 is evaluated twice, once ahead of the sampling, yet one warning is
  // expected. 1+ is written as the constant 0, so its joint is held, not left free.
  EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("motion 1 [a]"), HasSubstr("motion 2 [b]")));
  EXPECT_THAT(deck, Contains(StartsWith("   0.0000000E+00,   1.0000000E+02,   5.0000000E+01,")));
  EXPECT_THAT(deck, HasLines({kStep, R"("TRANS_JT/1", 1,          0.)"}));
}

TEST_F(Motions, AnExpressionIsEvaluatedAtTimeZeroAndThenOnceForEachSample) {
  // 100 steps: 1 + 101 evaluations of the sampled motion, and 1 of the constant one.
  TranslateWithJoints({Motion("a", 1, "rev", "DISP", Expr("SIN(TIME)")),
                       Motion("b", 2, "trans", "DISP", Expr("2*3"))});
  // The count is exact, so one more call to the host for a value already at hand fails the test.
  EXPECT_EQ(standin::TheHost().evaluations, 1 + 101 + 1);
  EXPECT_THAT(deck, HasLines({kStep, R"("TRANS_JT/1", 1,          6.)", Varying(1)}));
}

TEST_F(Motions, TheSliderCrankIsDrivenThroughOneTurn) {
  TranslateExample("slider_crank.json");
  EXPECT_THAT(Warnings(), IsEmpty());
  // With its crank driven, the mechanism has no freedom left.
  EXPECT_THAT(log, Contains("Net Degrees of Freedom of the Mechanism = 0"));
  EXPECT_THAT(deck, HasLines({Varying(1), R"("REV_JT/1", 4,          1.)"}));
  EXPECT_THAT(deck, Contains(testing::EndsWith(",   6.2831860E+00")));  // twice 3.141593
  // The example also has a varying line force, whose amplitude is numbered apart from the
  // motion's.
  EXPECT_THAT(deck, Contains(R"(*CONNECTOR LOAD, OP=MOD, AMPLITUDE="LINE FORCE CURVE 1")"));
}

}  // namespace
}  // namespace pks2inp
