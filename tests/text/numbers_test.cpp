/*
 * Pins down how numbers are read from text that may be malformed or out of range: a result always
 * comes back, with zero or a limit where no exact value exists. Tables of text and expected value
 * cover single numbers, and the lists build on the same reading of reals.
 */
#include "text/numbers.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>

namespace pks2inp {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One sign is taken, and digits must follow it directly, so "+-1" and "- 1" give 0. Reading stops
// at the first other character: "-7e3" is -7, not -7000.
TEST(Numbers, ParseIntTakesTheLeadingDigitsAndClamps) {
  const std::pair<const char*, int> cases[] = {{"", 0},
                                               {"x1", 0},
                                               {" \t+12.9", 12},
                                               {"-7e3", -7},
                                               {"+-1", 0},
                                               {"- 1", 0},
                                               {"-2147483648", INT_MIN},
                                               {"2147483648", INT_MAX},
                                               {"-99999999999999999999999", INT_MIN}};
  for (const auto& [text, value] : cases) EXPECT_EQ(ParseInt(text), value) << text;
}

// An exponent without digits is ignored, and words such as "nan" are no numbers here, unlike with
// strtod.
TEST(Numbers, ParseRealTakesTheLeadingDecimalNumber) {
  const std::pair<const char*, double> cases[] = {{"", 0},
                                                  {".", 0},
                                                  {" +.5x", 0.5},
                                                  {"-2.e2", -200},
                                                  {"1e", 1},
                                                  {"1-2", 1},
                                                  {"nan", 0},
                                                  {"-inf", 0},
                                                  {"0x10", 0},
                                                  {"1,5", 1},
                                                  {"1e-999", 0},
                                                  {"--1", 0},
                                                  {"1e999", HUGE_VAL},
                                                  {"-.01e999", -HUGE_VAL}};
  for (const auto& [text, value] : cases) EXPECT_EQ(ParseReal(text), value) << text;
  EXPECT_EQ(ParseReal(std::string(400, '9')), HUGE_VAL);
  // This is 1e-401 times 1e5, or 1e-396, too small for a double. The exponent is positive, so its
  // sign alone cannot tell underflow from overflow.
  EXPECT_EQ(ParseReal("0." + std::string(400, '0') + "1e5"), 0.0);
}

// Integers in lists are read as reals and cut off, so 3e2 is 300. Blanks within an item vanish.
// The Parse functions drop empty items, while SplitRealList keeps them as 0: three commas give
// four values.
TEST(Numbers, ListsSeparateAtCommasAndBracesOnly) {
  EXPECT_THAT(ParseIntList("{1.9, -2.7,, 3e2}"), ElementsAre(1, -2, 300));
  EXPECT_THAT(ParseIntList("{ 1 0 }"), ElementsAre(10));
  EXPECT_THAT(ParseIntList("{}"), IsEmpty());
  EXPECT_THAT(ParseRealList("0.5{1-2}E"), ElementsAre(0.5, 1, 0));
  EXPECT_THAT(SplitRealList(",5,abc,"), ElementsAre(0, 5, 0, 0));
  EXPECT_THAT(SplitRealList(""), IsEmpty());
}

// C++ leaves such conversions undefined. Unsigned values wrap modulo 4294967296, so 4294967301
// becomes 5, but huge ones end at 4294967295 or 0.
TEST(Numbers, ARealThatDoesNotFitHasADefinedInteger) {
  EXPECT_THAT(ParseIntList("1e99, -1e99, 1e999"), ElementsAre(INT_MAX, INT_MIN, INT_MAX));
  EXPECT_THAT(ParseUnsignedList("-1, 4294967301, 1e99, -1e99"),
              ElementsAre(4294967295U, 5U, 4294967295U, 0U));
  EXPECT_EQ(TruncateToInt(NAN), 0);
  EXPECT_EQ(TruncateToUnsigned(NAN), 0U);
}

}  // namespace
}  // namespace pks2inp
