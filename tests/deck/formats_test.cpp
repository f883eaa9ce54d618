/*
 * Pins the exact text of numbers, dates and names in a deck, since columns and name lengths matter
 * there. The functions are called directly, without a model or a file.
 */
#include "deck/formats.h"

#include <gtest/gtest.h>

namespace pks2inp {
namespace {

// Rounding comes before the choice of form: 99999999.6 would round to nine digits and so gets an
// exponent, while 12345678.9 still fits as 12345679. The last value keeps its eight digits and
// takes 15 characters.
TEST(DeckFormats, ARealFillsTwelveCharactersUnlessItsDigitsNeedMore) {
  const std::pair<double, const char*> cases[] = {
      {0.0, "          0."},         {-0.0, "         -0."},
      {100, "        100."},         {-2.5, "        -2.5"},
      {0.0001, "      0.0001"},      {0.00001, " 1.00000E-05"},
      {12345678.9, "   12345679."},  {123456789, " 1.23457E+08"},
      {-1234567890, "-1.23457E+09"}, {1e-120, " 1.00000E-120"},
      {99999999.6, " 1.00000E+08"},  {-0.00012345678, " -0.00012345678"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatReal(value), text);
}

TEST(DeckFormats, AWideRealFillsSixteen) {
  EXPECT_EQ(FormatWideReal(1), "   1.0000000E+00");
  EXPECT_EQ(FormatWideReal(-0.0025), "  -2.5000000E-03");
  EXPECT_EQ(FormatWideReal(2e100), "   2.0000000E+100");
}

// In a tm, months count from 0 and years from 1900, so 2 and 124 mean March 2024. Inner double
// quotes become single ones, or they would end the name early.
TEST(DeckFormats, DatesAndQuotedNames) {
  EXPECT_EQ(
      FormatDateStamp(
          {.tm_sec = 3, .tm_min = 7, .tm_hour = 9, .tm_mday = 5, .tm_mon = 2, .tm_year = 124}),
      "05-MAR-2024 09:07:03");
  EXPECT_EQ(Quoted("a \"b\"/", 5), "\"a 'b'/5\"");
}

// The tail is never shortened, even at 81 bytes. A tail of 19 leaves 80 - 19 = 61 for the text.
TEST(DeckFormats, ANameOfModelTextIsCutBeforeItsTailToEightyBytes) {
  const std::string a77(77, 'a');
  const struct {
    std::string text;
    std::string tail;
    std::string name;
  } cases[] = {
      {"arm", "/5", "arm/5"},
      {a77 + "a", "/5", a77 + "a/5"},  // fits as it is
      {a77 + "aa", "/5", a77 + "a/5"},
      {a77 + "aa", "/-2147483648-NODE_A", a77.substr(0, 61) + "/-2147483648-NODE_A"},
      {a77 + "\xc3\xa9", "/5", a77 + "\xc3/5"},  // the solver sees single bytes
      {"arm", std::string(81, '/'), std::string(81, '/')},
  };
  for (const auto& [text, tail, name] : cases) EXPECT_EQ(FittedName(text, tail), name) << text;
}

}  // namespace
}  // namespace pks2inp
