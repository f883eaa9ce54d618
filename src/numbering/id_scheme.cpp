/*
 * Translates an ID scheme into an arithmetic series of candidate IDs for one entity.
 * SchemeCandidates splits the scheme into runs of equal characters and builds two digit strings of
 * the same length, one for the first ID and one for the step. Choosing a free candidate is left to
 * the caller.
 */
#include "numbering/id_scheme.h"

#include <algorithm>
#include <string>

#include "numbering/avoid_ranges.h"
#include "numbering/entity_values.h"
#include "text/text.h"

namespace pks2inp {
namespace {

constexpr std::size_t kMaxFreeDigits = 9;

// Overwrites the zeros of the field that ends before this position; false when it is too short.
bool FillSchemeField(std::string& text, std::size_t end, std::size_t width, std::uint32_t value) {
  const std::string digits = Concat(value);
  if (digits.size() > width) return false;
  // Values are aligned to the right: 7 in a field of three digits becomes 007.
  text.replace(end - digits.size(), digits.size(), digits);
  return true;
}

// Stops counting just above kLargestValue.
std::uint64_t DecimalValue(std::string_view digits) {
  std::uint64_t value = 0;
  for (const char digit : digits) value = std::min(10 * value + (digit - '0'), kLargestValue + 1);
  return value;
}

}  // namespace

IdCandidates SchemeCandidates(std::string_view scheme, pksIObject& entity) {
  if (scheme == kPoolScheme || scheme == kGraphicsPoolScheme) return {};
  std::string first(scheme.size(), '0');
  std::string step = first;  // every run of free digits holds the same value
  std::size_t freeDigits = 0;
  for (std::size_t begin = 0, end = 0; begin < scheme.size(); begin = end) {
    const char letter = scheme[begin];
    end = std::min(scheme.find_first_not_of(letter, begin), scheme.size());
    const std::size_t width = end - begin;
    if (letter == 'I') {
      // Adding the step raises the last digit of each free run by one. For "IEI" and entity number
      // 5, first is 050 and step 101, which gives 50, 151, 252 and so on.
      step[end - 1] = '1';
      // The narrowest run sets the limit, since a larger value would carry over into the field to
      // its left.
      freeDigits = freeDigits == 0 ? width : std::min(freeDigits, width);
    } else if (IsDigit(letter)) {
      first.replace(begin, width, width, letter);
    } else if (!FillSchemeField(first, end, width, SchemeFieldValue(letter, entity))) {
      return {};
    }
  }
  // Without free digits there is a single candidate: "LSSEEE" for the left side of a pair, system
  // 2 and number 14 gives just 102014.
  if (freeDigits == 0) return {DecimalValue(first), 1, 1};
  if (freeDigits > kMaxFreeDigits) return {};
  return {DecimalValue(first), DecimalValue(step),
          DecimalValue('1' + std::string(freeDigits, '0'))};
}

}  // namespace pks2inp
