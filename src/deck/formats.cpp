/*
 * Builds the deck's fixed-width numbers, its length-limited names and its date stamp from the
 * shared text helpers.
 */
#include "deck/formats.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "text/numbers.h"

namespace pks2inp {
namespace {

// A third digit of the exponent widens the field.
std::string ExponentField(double value, int decimals, std::size_t width) {
  const std::string text = ToUpper(FormatScientific(value, decimals));
  // With three exponent digits the E stands fifth from the end, as in 1.00000E+100; with two, as
  // in 1.00000E-07, a decimal stands there.
  const bool threeDigits = text.size() > 5 && text[text.size() - 5] == 'E';
  return PadLeft(text, threeDigits ? width + 1 : width);
}

std::string TwoDigits(int value) { return ReplaceAll(PadLeft(value, 2), ' ', '0'); }

}  // namespace

std::string FormatReal(double value) {
  const std::string text = ToUpper(FormatGeneral(value, 8));
  if (IsOneOf('E', text)) return ExponentField(value, 5, 12);
  // 1234567 has no point, so one is added behind it; 0.5 has its own, and a leading blank makes up
  // the width instead.
  return IsOneOf('.', text) ? ' ' + PadLeft(text, 11) : PadLeft(text, 11) + '.';
}

std::string FormatWideReal(double value) { return ExponentField(value, 7, 16); }

std::string FittedName(std::string_view text, std::string_view tail) {
  // The inner min keeps the unsigned subtraction from wrapping: a tail of 3 bytes leaves 77 for
  // the text, one of 80 or more leaves none.
  return Concat(text.substr(0, kNameLength - std::min(tail.size(), kNameLength)), tail);
}

std::string FormatDateStamp(const std::tm& time) {
  constexpr std::array<std::string_view, 12> kMonths = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                        "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  return Concat(TwoDigits(time.tm_mday), '-', kMonths[time.tm_mon], '-', time.tm_year + 1900, ' ',
                TwoDigits(time.tm_hour), ':', TwoDigits(time.tm_min), ':', TwoDigits(time.tm_sec));
}

}  // namespace pks2inp
