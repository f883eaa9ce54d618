// The numbers or IDs that the user has ruled out for one entity type.
#pragma once

#include <cstdint>
#include <limits>
#include <map>

namespace pks2inp {

// Numbers and IDs have 32 bits. Counters have 64, so that running past this value shows.
inline constexpr std::uint64_t kLargestValue = std::numeric_limits<std::uint32_t>::max();

// Inclusive at both ends; empty when from is above to.
struct AvoidRange {
  std::uint32_t from = 0;
  std::uint32_t to = 0;
};

class AvoidRanges {
 public:
  void Add(AvoidRange range);

  // The first value from this one on that lies in no range; it may be above kLargestValue.
  std::uint64_t FirstOutside(std::uint64_t value) const;

 private:
  // The first value after each range, by its first value. Ranges that touch are joined.
  std::map<std::uint64_t, std::uint64_t> ends;
};

}  // namespace pks2inp
