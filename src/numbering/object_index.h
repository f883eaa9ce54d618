// Finds what is known about a host object without comparing it with every other one.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>

#include "host/model_access.h"

namespace pks2inp {

// The full varname narrows the search; IsEqual decides.
template <class Value>
class ObjectIndex {
 public:
  // The object's value; an object that is known already keeps the one it has. The handle is
  // borrowed for as long as the index lives.
  Value& Add(pksIObject& object, Value value) {
    const std::size_t key = KeyOf(object);
    if (Value* known = Find(key, object)) return *known;
    return entries.emplace(key, Entry{&object, value})->second.value;
  }

  Value* Find(pksIObject& object) { return Find(KeyOf(object), object); }

 private:
  struct Entry {
    pksIObject* object;
    Value value;
  };

  static std::size_t KeyOf(pksIObject& object) {
    return std::hash<std::string>()(object.GetFullVarname(false));
  }

  Value* Find(std::size_t key, pksIObject& object) {
    for (auto [entry, end] = entries.equal_range(key); entry != end; ++entry) {
      if (object.IsEqual(entry->second.object)) return &entry->second.value;
    }
    return nullptr;
  }

  std::unordered_multimap<std::size_t, Entry> entries;
};

}  // namespace pks2inp
