// Pairs the two records that a force element with linear and other properties has.
#pragma once

#include <string_view>
#include <vector>

#include "base/first_index.h"
#include "base/tables.h"

namespace pks2inp {

// Such an element is one connector: its curve record takes over the linear record of its name.
template <class Record>
class LinearTwins {
 public:
  explicit LinearTwins(const std::vector<Record>& linearTable)
      : table(linearTable), takenOver(linearTable.size()) {
    for (int k = 0; k < Count(table); ++k) byName.Add(table[k].name, k);
  }

  // Null when there is no linear record of this name.
  const Record* TakeOver(std::string_view name) {
    const std::optional<int> index = byName.Find(name);
    if (!index) return nullptr;
    takenOver[*index] = true;
    return &table[*index];
  }

  bool IsTakenOver(int index) const { return takenOver[index]; }

 private:
  const std::vector<Record>& table;
  FirstIndex<std::string_view> byName;
  std::vector<bool> takenOver;
};

}  // namespace pks2inp
