/*
 * Keeps the ruled-out numbers as separate half-open spans, so one map lookup is enough to step
 * past a range.
 */
#include "numbering/avoid_ranges.h"

#include <algorithm>
#include <iterator>

namespace pks2inp {

void AvoidRanges::Add(AvoidRange range) {
  if (range.from > range.to) return;
  std::uint64_t begin = range.from;
  // The sum is made in 64 bits because a range may end at the largest 32-bit value.
  std::uint64_t end = std::uint64_t{range.to} + 1;
  const auto next = ends.upper_bound(end);
  // With 5 to 9 stored as 5 -> 10, adding 10 to 12 leaves the single entry 5 -> 13.
  while (next != ends.begin() && std::prev(next)->second >= begin) {
    const auto touched = std::prev(next);
    begin = std::min(begin, touched->first);
    end = std::max(end, touched->second);
    ends.erase(touched);
  }
  ends.emplace(begin, end);
}

std::uint64_t AvoidRanges::FirstOutside(std::uint64_t value) const {
  const auto next = ends.upper_bound(value);
  return next == ends.begin() ? value : std::max(value, std::prev(next)->second);
}

}  // namespace pks2inp
