// Finds the position of the first record with a given key without scanning its table.
#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>

namespace pks2inp {

// Key is an id or a name; with a composite key, name std::map as Map.
template <class Key, template <class...> class Map = std::unordered_map>
class FirstIndex {
 public:
  // A key that is known already keeps its position: the first match wins.
  void Add(const Key& key, std::size_t position) {
    positions.try_emplace(key, static_cast<int>(position));
  }

  std::optional<int> Find(const Key& key) const {
    const auto found = positions.find(key);
    if (found == positions.end()) return std::nullopt;
    return found->second;
  }

 private:
  Map<Key, int> positions;
};

}  // namespace pks2inp
