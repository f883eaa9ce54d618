// Keeps a warning that can come once for each line or node of a file from flooding the log.
#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "text/text.h"

namespace pks2inp {

// The first ten warnings of a kind are written in full, and then one line that counts the rest.
class WarningTally {
 public:
  // Counts one, and answers whether it is to be written in full.
  bool Named() { return ++count <= kNamed; }

  // Appends the line that `rest` makes of the count of the others, if there are any.
  template <std::invocable<std::size_t> Rest>
  void AppendRest(std::vector<std::string>& warnings, const Rest& rest) const {
    if (count > kNamed) warnings.push_back(rest(count - kNamed));
  }

 private:
  static constexpr std::size_t kNamed = 10;
  std::size_t count = 0;
};

// "1 more line", "2 more lines": of the warnings that the tally did not write in full.
inline std::string More(std::size_t count, std::string_view thing) {
  return Concat(count, " more ", thing, count == 1 ? "" : "s");
}

}  // namespace pks2inp
