/*
 * Checks the arithmetic parser and the reader of script lines. Texts go through one helper that
 * turns a missing result into an empty optional, so a refusal cannot be mistaken for the number 0.
 * The tests cover values, malformed texts and the limits on nesting and argument count.
 */
#include "host/math_parser.h"

#include <gmock/gmock.h>

#include <numbers>
#include <optional>
#include <sstream>

#include "host/utilities.h"

namespace pks2inp {
namespace {

std::optional<double> Parse(std::string_view text) {
  symtab* const result = MathParser().Evaluate(text);
  if (!result) return std::nullopt;
  // The number is copied out first because result must not be touched after Delete.
  const double number = result->number;
  result->Delete();
  return number;
}

std::string Repeat(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(MathParser, FollowsPrecedenceAndKnowsTheUsualFunctions) {
  constexpr double pi = std::numbers::pi;
  // A power binds tighter than a sign in front, so -2^2 is -4, and it groups from the right: 2^3^2
  // is 2^9 = 512. MOD keeps the sign of its first argument, and SIGN counts a second argument of 0
  // as positive.
  const std::pair<const char*, double> cases[] = {
      {" 1 + 2*3 ", 7},       {"8-3-2", 3},
      {"8/4/2", 1},           {"-2^2", -4},
      {"2^3^2", 512},         {"2^-1*4", 2},
      {"2*-+3", -6},          {"(1+2)*.5e1", 15},
      {"sin(Asin(.5))", 0.5}, {"COS(0)+ACOS(0)", 1 + pi / 2},
      {"TAN(ATAN(3))", 3},    {"ATAN2(1, -1)", 0.75 * pi},
      {"SINH(LOG(2))", 0.75}, {"COSH(LOG(2))", 1.25},
      {"TANH(LOG(2))", 0.6},  {"EXP(1)", std::numbers::e},
      {"LOG10(1000)", 3},     {"SQRT(ABS(-9))", 3},
      {"MIN(3,1,2)", 1},      {"MAX(1,3)", 3},
      {"MOD(-7,4)", -3},      {"SIGN(-5)", -1},
      {"SIGN(3,-1)", -3},     {"SIGN(-3,0)", 3}};
  for (const auto& [text, value] : cases) {
    EXPECT_THAT(Parse(text), testing::Optional(testing::DoubleNear(value, 1e-14))) << text;
  }
}

// Multiplication has to be written out, so 2(3) is refused, and 1e999 is too large for a double.
TEST(MathParser, GivesNoResultForAnythingElse) {
  for (const char* text : {"", "1+", "(1", "1)", "1 2", "2(3)", "x", "inf", "1,2", "SIN", "SIN()",
                           "SIN(1,2)", "SIN(1", "MAX(1,2,)", "NOSUCH(1)", "1e999", "."}) {
    EXPECT_EQ(Parse(text), std::nullopt) << text;
  }
}

// Repeated minus signs and 1^ before a final 1 are well formed, so only the depth limit can refuse
// them. The argument limit is 100: 99 times "1," and the 2 just fit, and one more does not.
TEST(MathParser, BoundsNestingAndArgumentsButNotLength) {
  for (const char* opening : {"(", "-", "1^", "ABS("}) {
    EXPECT_EQ(Parse(Repeat(opening, 100000) + "1"), std::nullopt) << opening;
  }
  EXPECT_EQ(Parse(Repeat("ABS(", 150) + "1" + Repeat(")", 150)), 1);
  EXPECT_EQ(Parse("MAX(" + Repeat("1,", 99) + "2)"), 2);
  EXPECT_EQ(Parse("MAX(" + Repeat("1,", 100) + "2)"), std::nullopt);
  EXPECT_EQ(Parse(Repeat("1+", 10000) + "1"), 10001);
}

// The comma inside the quotes does not split the token, and blanks around tokens are dropped. The
// second line has no asterisk, and reading it fails.
TEST(ScriptLine, ReadsAKeywordAndItsTokens) {
  std::istringstream stream(" *Range ( \"A,B\" , -1,20 )\nRange(1)\n");
  ScriptLine line(false);
  ASSERT_TRUE(stream >> line);
  EXPECT_STREQ(line.Keyword(), "Range");
  ASSERT_EQ(line.NumTokens(), 3);
  EXPECT_STREQ(line.Token(0), "A,B");
  EXPECT_STREQ(line.Token(2), "20");
  EXPECT_EQ(line.Token(3), nullptr);
  EXPECT_FALSE(stream >> line);
}

}  // namespace
}  // namespace pks2inp
