/*
 * Reads and writes numbers through std::from_chars and std::to_chars, which ignore the locale. The
 * parsers take the sign off first and then read as far as the number goes; text after it is
 * ignored. Integer lists are parsed as reals and then truncated, so that conversions from double
 * to an integer share one clamping step.
 */
#include "text/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "text/text.h"

namespace pks2inp {
namespace {

// Takes leading white space and a sign off the text; true when the sign was a minus.
bool TakeSign(std::string_view& text) {
  // Only one sign is taken, so in "--5" the second one reads as no number and the result is 0.
  // from_chars itself accepts no plus.
  text = TrimLeft(text);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  return negative;
}

// Clamped to 32 bits.
std::uint32_t LeadingDigits(std::string_view text) {
  std::uint32_t value = 0;
  const std::errc error = std::from_chars(text.data(), text.data() + text.size(), value).ec;
  return error == std::errc::result_out_of_range ? std::numeric_limits<std::uint32_t>::max()
                                                 : value;
}

// Whether an unsigned number that no double can hold is too large, rather than too small.
bool Overflows(std::string_view number) {
  // Adds the exponent to the distance from the first nonzero digit to the point: 1e400 gives 1 - 0
  // + 400 = 401, too large; 0.001e-400 gives 1 - 4 - 400 = -403, too small.
  const std::size_t mark = number.find_first_of("eE");
  const std::string_view mantissa = number.substr(0, mark);
  const auto point = static_cast<std::int64_t>(std::min(mantissa.find('.'), mantissa.size()));
  const auto firstDigit = static_cast<std::int64_t>(mantissa.find_first_not_of("0."));
  const int exponent = mark == std::string_view::npos ? 0 : ParseInt(number.substr(mark + 1));
  return point - firstDigit + exponent > 0;
}

template <class Integer>
Integer Truncate(double value) {
  using Limits = std::numeric_limits<Integer>;
  // Casting NaN or a value out of range is undefined, so these cases are settled before the cast.
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  // As a double the 64-bit maximum rounds up to 2^63, which no longer fits, so the comparison must
  // include equality.
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Integer>(value);
}

template <class Number>
std::vector<Number> ParseList(std::string_view text, Number (*convert)(double)) {
  std::vector<Number> numbers;
  std::string token;
  const auto endToken = [&] {
    if (!token.empty()) numbers.push_back(convert(ParseReal(token)));
    token.clear();
  };
  for (const char c : text) {
    if (IsDigit(c) || IsOneOf(c, "+-.Ee")) {
      token += c;
    } else if (IsOneOf(c, ",{}")) {
      endToken();
    }
  }
  // Ends a last number that no comma or brace follows, as in "1, 2".
  endToken();
  return numbers;
}

std::string Format(double value, std::chars_format format, int precision) {
  std::array<char, 400> buffer;  // the largest double has 309 digits before its point
  char* const first = buffer.data();
  return {first, std::to_chars(first, first + buffer.size(), value, format, precision).ptr};
}

}  // namespace

int ParseInt(std::string_view text) {
  const bool negative = TakeSign(text);
  // A double holds 32 bits exactly, so -3000000000 reaches the clamp intact and gives -2147483648.
  const double magnitude = LeadingDigits(text);
  return TruncateToInt(negative ? -magnitude : magnitude);
}

std::uint32_t ParseUnsigned(std::string_view text) {
  const bool negative = TakeSign(text);
  const std::uint32_t magnitude = LeadingDigits(text);
  return negative ? 0U - magnitude : magnitude;
}

double ParseReal(std::string_view text) {
  const bool negative = TakeSign(text);
  // Keeps out a second minus and the words inf and nan, which from_chars would accept.
  if (text.empty() || !(IsDigit(text.front()) || text.front() == '.')) return 0.0;
  double magnitude = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (error == std::errc::invalid_argument) return 0.0;
  // A number that is too small keeps the 0 set above: 1e-400 gives 0, while -1e400 gives minus
  // infinity.
  if (error == std::errc::result_out_of_range && Overflows({text.data(), end})) {
    magnitude = std::numeric_limits<double>::infinity();
  }
  return negative ? -magnitude : magnitude;
}

int TruncateToInt(double value) { return Truncate<int>(value); }

std::uint32_t TruncateToUnsigned(double value) {
  return static_cast<std::uint32_t>(Truncate<std::int64_t>(value));
}

std::vector<double> ParseRealList(std::string_view text) {
  return ParseList<double>(text, [](double value) { return value; });
}

std::vector<int> ParseIntList(std::string_view text) { return ParseList(text, TruncateToInt); }

std::vector<std::uint32_t> ParseUnsignedList(std::string_view text) {
  return ParseList(text, TruncateToUnsigned);
}

std::vector<double> SplitRealList(std::string_view text) {
  std::vector<double> reals;
  // Split gives one empty piece for an empty text, which would become a 0 in the list.
  if (text.empty()) return reals;
  for (const std::string_view piece : Split(text, ',')) reals.push_back(ParseReal(piece));
  return reals;
}

std::string FormatGeneral(double value, int digits) {
  return Format(value, std::chars_format::general, digits);
}

std::string FormatFixed(double value, int decimals) {
  return Format(value, std::chars_format::fixed, decimals);
}

std::string FormatScientific(double value, int decimals) {
  return Format(value, std::chars_format::scientific, decimals);
}

}  // namespace pks2inp
