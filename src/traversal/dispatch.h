// Hands the elements of a list to a sender or collector, each with its position and the count.
#pragma once

#include <string_view>
#include <vector>

#include "base/tables.h"
#include "collection/model_traversal.h"

namespace pks2inp {

// Calls handler(traversal, index, count, object, extra...), and then releases the object: once a
// list has been sent, its entities are not read again.
template <class Handler, class... Extra>
void ForEachObject(ModelTraversal& traversal, HandleList& objects, Handler handler,
                   const Extra&... extra) {
  for (int index = 0; index < Count(objects); ++index) {
    handler(traversal, index, Count(objects), *objects[index], extra...);
    objects[index] = {};
  }
}

// The same for the active objects of a host type.
template <class Handler, class... Extra>
void ForEachObjectOfType(ModelTraversal& traversal, std::string_view typeName, Handler handler,
                         const Extra&... extra) {
  HandleList objects = traversal.hierarchy.CollectByTypes({typeName});
  ForEachObject(traversal, objects, handler, extra...);
}

// Calls sender(traversal, count, index, record).
template <class Record, class Sender>
void ForEachRecord(ModelTraversal& traversal, const std::vector<Record>& records, Sender sender) {
  for (int index = 0; index < Count(records); ++index) {
    sender(traversal, Count(records), index, records[index]);
  }
}

}  // namespace pks2inp
