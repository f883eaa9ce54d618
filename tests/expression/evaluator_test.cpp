/*
 * Checks expressions from their text to their value: how they are classified, how variables are
 * substituted, how solver syntax is rewritten and what the solver's functions return. Most cases
 * go through AtTime, which offers TIME as the one variable, and ExpectValues, which fixes TIME at
 * 0.5. An expression that cannot be evaluated has an empty value instead of a number, and sampling
 * turns that into 0 and marks the result incomplete.
 */
#include "expression/evaluator.h"

#include <gmock/gmock.h>

#include <cmath>

#include "expression/preprocess.h"

namespace pks2inp {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Optional;
using enum ExpressionKind;

Evaluation AtTime(std::string_view text, double time) {
  const ExpressionVariable variables[] = {{"TIME", time}};
  return EvaluateExpression(text, variables);
}

// Optional fails on an empty value, so a case without a result is reported with its text and not
// read as 0.
void ExpectValues(std::initializer_list<std::pair<const char*, double>> cases) {
  for (const auto& [text, value] : cases) {
    EXPECT_THAT(AtTime(text, 0.5).value, Optional(DoubleNear(value, 1e-12))) << text;
  }
}

TEST(Evaluator, TellsNumbersFromArithmeticFromTheRest) {
  // An exponent without a sign makes 1e5 General, while 1.5E-3 is still a Number. Evaluation ends
  // at a semicolon and at an empty line: the last case gives 1+2 = 3, not 7.
  const std::tuple<const char*, ExpressionKind, double> cases[] = {
      {"12.5", Number, 12.5},     {"-3", Number, -3},    {"1.5E-3", Number, 0.0015},
      {"+", Number, 0},           {"1e5", General, 1e5}, {"1e+5-2", Arithmetic, 99998},
      {"2**3", Arithmetic, 8},    {"(1+2)", General, 3}, {" 4", General, 4},
      {"5;abc", General, 5},      {"=5", General, 5},    {"time*2", General, 1},
      {"1\n+2\n\n+4", General, 3}};
  for (const auto& [text, kind, value] : cases) {
    const Evaluation result = AtTime(text, 0.5);
    EXPECT_EQ(result.kind, kind) << text;
    EXPECT_EQ(result.value, value) << text;
  }
  EXPECT_EQ(AtTime("", 0).kind, General);
}

TEST(Evaluator, HasNoValueForWhatCannotBeEvaluated) {
  // With TIME at 0, 1/TIME divides by zero and the root is taken of -1. TIMES must not be read as
  // TIME and a letter.
  for (const char* text : {"", "1+", "1/0", "1E+999", "1/TIME", "SQRT(TIME-1)", "TIMES", "DX(1)"}) {
    EXPECT_EQ(AtTime(text, 0).value, std::nullopt) << text;
  }
  // The zero picks the third argument, 7. The fourth cannot be evaluated, but it is not chosen and
  // does no harm.
  EXPECT_EQ(AtTime("IF(TIME, 0, 7, 1/TIME)", 0).value, 7);
}

TEST(Evaluator, SubstitutesAfterACommaAndCountsAMatchAnywhere) {
  // Halfway between 0 and 1 the step has half its height of 0.5, so 0.25 shows that the TIME after
  // the comma was replaced too.
  EXPECT_EQ(AtTime("STEP(TIME,0,0,1,TIME)", 0.5).value, 0.25);
  EXPECT_EQ(AtTime("TIME*SIN(1)", 0).matches, 1);
  EXPECT_EQ(AtTime("SIN(1)*TIME", 0).matches, 1);
  EXPECT_EQ(AtTime("SIN(1)*MYTIME", 0).matches, 0);
}

TEST(Evaluator, SubstitutesTheLongestNameWithFifteenDigits) {
  const ExpressionVariable variables[] = {{"D", 1}, {"DX", -3}, {"dx", 5}};
  // The square of -3 plus 1 is 10. Pasting the value without keeping its sign inside the power
  // would give -8, and taking dx would give 26.
  EXPECT_EQ(EvaluateExpression("DX^2+D", variables).value, 10);
  EXPECT_EQ(AtTime("TIME", 1.234567890123456e-9).value, 1.23456789012346e-9);

  // The text has 5001 characters before substitution, and its 1000 terms of 0.5 add up to 500.
  std::string longText = "0";
  for (int i = 0; i < 1000; ++i) longText += "+TIME";
  EXPECT_EQ(AtTime(longText, 0.5).value, 500);
}

TEST(Evaluator, RewritesTheSolverSyntax) {
  // PI is replaced wherever its letters stand, even inside SPIN. A number that ends in a point
  // takes no degree suffix. Line breaks and a comma before a sign become blanks, but the last line
  // break stays.
  const std::pair<const char*, const char*> cases[] = {{"2*30d", "2*30*3.141593/180"},
                                                       {"x*rtod", "x*(180/3.141593)"},
                                                       {"SPIN**2", "S3.141593N^2"},
                                                       {"30.D", "30.D"},
                                                       {"1\n ,+2\n", "1   +2\n"}};
  for (const auto& [text, rewritten] : cases) EXPECT_EQ(PreprocessExpression(text), rewritten);
}

TEST(Evaluator, AnAngleIsOneOperand) {
  // Must be the same rounded pi that the rewriting inserts, since the tolerance of 1e-12 would
  // show a more exact one. Read from left to right, 2/30*3.141593/180 would differ from the
  // expected 2/(30 degrees).
  constexpr double degree = 3.141593 / 180;
  ExpectValues({{"2*DTOR", 2 * degree},
                {"2/DTOR", 2 / degree},
                {"2/30D", 2 / (30 * degree)},
                {"2/ -1.5E+1D", -2 / (15 * degree)},
                {"2/TIME-30D", 4 - 30 * degree},
                {"90D**2", 90 * degree * 90 * degree},
                {"2^90D", std::pow(2, 90 * degree)}});
}

TEST(Evaluator, SamplesOnAGridAndZeroesWhatItCannotEvaluate) {
  // The range holds the start, the step and the number of steps, so 2 steps give 3 values. The
  // last argument scales them.
  const Samples fine = SampleExpression("TIME*1E7", "TIME", {0, 1e-7, 2}, -1);
  EXPECT_THAT(fine.values, ElementsAre(0, -1, -2));
  EXPECT_TRUE(fine.complete);

  const Samples pole = SampleExpression("1/DX", "DX", {-0.5, 0.5, 3}, 1);
  EXPECT_THAT(pole.values, ElementsAre(-2, 0, 2, 1));
  EXPECT_FALSE(pole.complete);

  // Five samples per unit of time give a step of 0.2 and 10 steps up to 2. For 500 the step would
  // be 0.002, but it stays at 0.01.
  EXPECT_THAT(TimeGrid(2, 5), testing::FieldsAre(0, 0.2, 10));
  EXPECT_THAT(TimeGrid(2, 500), testing::FieldsAre(0, 0.01, 200));
}

TEST(SolverFunctions, ChoicesAndSteps) {
  // The undefined 0/0 is neither below nor equal to zero and so takes the last branch. STEP at 2
  // is a quarter of the way from 1 to 5: 0.25^2 (3 - 2*0.25) = 2.5/16 of the height 4.
  ExpectValues({{"IF(-1,1,2,3)", 1},
                {"IF(0,1,2,3)", 2},
                {"if(5,1,2,3)", 3},
                {"IF(0/0,1,2,3)", 3},
                {"DIM(3,5)", 0},
                {"DIM(5,3)", 2},
                {"STEP(1,1,2,5,6)", 2},
                {"STEP(2,1,2,5,6)", 2 + 4 * 2.5 / 16},
                {"STEP(9,1,2,5,6)", 6},
                {"STEP5(2,1,2,5,6)", 2 + 4 * 0.103515625},
                {"HAVSIN(2,1,2,4,6)", 3}});  // a third of the way: sin(-30 degrees)
}

TEST(SolverFunctions, SeriesAndWaves) {
  // POLY at a distance of 2 gives 1 + 2*2 + 3*4 = 17. The Chebyshev polynomials at 2 are 1, 2, 7
  // and 26. The first SWEEP is halfway up its ramp of 0.5, so it has half the amplitude 8.
  ExpectValues({{"POLY(3,1,1,2,3)", 17},
                {"POLY(2,0)", 0},
                {"CHEBY(3,1,4)", 4},
                {"CHEBY(3,1,1,10,100,1000)", 1 + 20 + 700 + 26000},
                {"FORCOS(1,0,1)", 0},
                {"FORCOS(3,1,.25,5,2,3)", 5 + 2 * std::cos(0.5) + 3 * std::cos(1)},
                {"FORSIN(3,1,.25,5,2,3)", 5 + 2 * std::sin(0.5) + 3 * std::sin(1)},
                {"SHF(3,1,4,2,.5,7)", 4 * std::sin(3.5) + 7},
                // Each at a crest: frequency times x is 1/4, 5/4 and 9/4.
                {"SWEEP(.25,8,1,1,2,9,.5)", 4},
                {"SWEEP(1,8,0,1,2,2,.5)", 8},
                {"SWEEP(3,8,0,1,2,.75,.5)", 8},
                {"SWEEP(-.25,8,1,1,2,9,.5)", 0}});
}

TEST(SolverFunctions, StopsOnlyPush) {
  // At a depth of 2 the spring gives 100*2^2 = 400 and full damping adds 10. With a damping depth
  // of 8, a quarter of the way gives 16*2.5/16 = 2.5. Moving out at 50, damping would pull with
  // 500, so the sum is held at 0.
  ExpectValues({{"IMPACT(3,-1,3,100,2,10,0)", 0},
                {"IMPACT(1,-1,3,100,2,10,0)", 410},
                {"IMPACT(1,-1,3,100,2,10,1)", 410},
                {"IMPACT(1,-1,3,100,2,16,8)", 402.5},
                {"IMPACT(1,50,3,100,2,10,0)", 0},
                {"BISTOP(1,-1,3,5,100,2,16,8)", 402.5},
                {"BISTOP(5,1,3,5,100,2,16,0)", 0},
                {"BISTOP(7,1,3,5,100,2,16,8)", -402.5},
                {"BISTOP(7,1,3,5,100,2,16,0)", -416},
                {"BISTOP(7,-50,3,5,100,2,16,0)", 0}});
}

TEST(SolverFunctions, AWrongCountOrRangeLeavesTheExpressionWithoutAValue) {
  for (const std::string call :
       {"IF(1,2)", "DIM(5,3,1)", "STEP()", "POLY(1)", "FORSIN(1,2)", "STEP(2,1,3,1,5)",
        "STEP5(2,3,3,1,5)", "HAVSIN(2,1,3,1,5)", "SWEEP(.25,8,1,1,1,9,.5)",
        "SWEEP(.25,8,1,1,2,9,0)", "IMPACT(1,-1,3,100,2,10,-1)", "BISTOP(7,1,3,5,100,2,16,-1)",
        "BISTOP(7,1,5,3,100,2,16,0)",
        // The depth vanishes against x1, or against x2.
        "IMPACT(998,-1,1000,100,2,10,1E-15)", "BISTOP(1001,1,3,1000,100,2,16,1E-15)"}) {
    // The failure must pass through a sum, and in the next line through the branch of IF that a
    // TIME of 0 selects.
    EXPECT_EQ(AtTime("1+" + call, 0).value, std::nullopt) << call;
    EXPECT_EQ(AtTime("IF(TIME,1," + call + ",1)", 0).value, std::nullopt) << call;
  }
  // The next evaluation starts afresh, and a depth that does not vanish is sound.
  ExpectValues({{"STEP(TIME,0,0,1,1)", 0.5}, {"IMPACT(998,-1,1000,100,2,10,1E-12)", 410}});
}

}  // namespace
}  // namespace pks2inp
