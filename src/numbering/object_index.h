// Finds what is known about a host object without comparing it with every other one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host/model_access.h"

namespace pks2inp {

// A hash of the full varname narrows the search; IsEqual decides. The table is flat, because with
// a node for each object a run on a large model mostly waits for memory.
template <class Value>
class ObjectIndex {
 public:
  // The object's value, until the next Add; an object that is known already keeps the one it has.
  // The handle is borrowed for as long as the index lives.
  Value& Add(pksIObject& object, Value value) {
    if (2 * entries.size() >= slots.size()) Grow();
    const std::uint32_t key = KeyOf(object);
    Slot& slot = SlotOf(key, &object);
    if (slot.entry == kEmpty) {
      slot = {key, static_cast<std::uint32_t>(entries.size())};
      entries.push_back({&object, value});
    }
    return entries[slot.entry].value;
  }

  Value* Find(pksIObject& object) {
    const Slot& slot = SlotOf(KeyOf(object), &object);
    return slot.entry == kEmpty ? nullptr : &entries[slot.entry].value;
  }

 private:
  static constexpr std::uint32_t kEmpty = UINT32_MAX;

  struct Entry {
    pksIObject* object;
    Value value;
  };

  struct Slot {
    std::uint32_t key = 0;
    std::uint32_t entry = kEmpty;
  };

  static std::uint32_t KeyOf(pksIObject& object) {
    return static_cast<std::uint32_t>(std::hash<std::string>()(object.GetFullVarname(false)));
  }

  // The slot that holds the object, or else the first empty one for its key.
  Slot& SlotOf(std::uint32_t key, pksIObject* object) {
    for (std::size_t position = key;; ++position) {
      Slot& slot = slots[position & (slots.size() - 1)];
      if (slot.entry == kEmpty) return slot;
      if (object && slot.key == key && object->IsEqual(entries[slot.entry].object)) return slot;
    }
  }

  void Grow() {
    for (const Slot& slot : std::exchange(slots, std::vector<Slot>(2 * slots.size()))) {
      if (slot.entry != kEmpty) SlotOf(slot.key, nullptr) = slot;
    }
  }

  std::vector<Entry> entries;
  std::vector<Slot> slots = std::vector<Slot>(2);  // a power of two, at most half of them taken
};

}  // namespace pks2inp
