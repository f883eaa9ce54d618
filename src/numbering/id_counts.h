// How many IDs an entity stands for: a graphic one for each part of its geometry, a force output on
// a body one for each force element on that body.
#pragma once

#include <cstdint>

#include "host/handle.h"
#include "numbering/object_index.h"

namespace pks2inp {

// 0 for an object that is not a graphic.
std::uint32_t GraphicIdCount(pksIObject& entity, bool countCylinderCaps);

bool IsBodyForceOutput(pksIObject& entity);

// Searches the whole model of the output.
std::uint32_t CountBodyForceEntities(pksIObject& output, pksIObject& body);

// The same count for all bodies of a model, from one search.
class BodyForceCounts {
 public:
  explicit BodyForceCounts(pksIObject& model);

  std::uint32_t On(pksIObject& body);

 private:
  HandleList bodies;  // lends its handles to counts
  ObjectIndex<std::uint32_t> counts;
};

}  // namespace pks2inp
