// Numbers to and from text, the same in every locale and defined for every input.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pks2inp {

// The leading number of a text, after optional white space and sign; 0 when there is none.
int ParseInt(std::string_view text);      // clamped to the range of int
double ParseReal(std::string_view text);  // decimal only; infinite when it is too large
// Clamped to 32 bits; a negative number wraps, so -1 gives 4294967295.
std::uint32_t ParseUnsigned(std::string_view text);

// Truncates toward zero and clamps to the range of int; 0 for a value that is not a number.
int TruncateToInt(double value);
// Truncates to 64 bits in the same way and keeps the low 32, so -1 gives 4294967295.
std::uint32_t TruncateToUnsigned(double value);

// Lists such as "{1, 2, 3}". Only commas and braces separate; a character that cannot be part of a
// number is passed over, so "1 2" is 12. Empty entries are dropped.
std::vector<double> ParseRealList(std::string_view text);
std::vector<int> ParseIntList(std::string_view text);
std::vector<std::uint32_t> ParseUnsignedList(std::string_view text);

// One real for each comma-separated piece, empty pieces included; none for an empty text.
std::vector<double> SplitRealList(std::string_view text);

// The texts of printf's "%.*g", "%.*f" and "%.*e".
std::string FormatGeneral(double value, int digits);
std::string FormatFixed(double value, int decimals);
std::string FormatScientific(double value, int decimals);

}  // namespace pks2inp
