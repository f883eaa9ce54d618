// How many IDs an entity stands for: a graphic one for each part of its geometry, a force output on
// a body one for each force element on that body.
#pragma once

#include <cstdint>

#include "host/handle.h"

namespace pks2inp {

// 0 for an object that is not a graphic.
std::uint32_t GraphicIdCount(pksIObject& entity, bool countCylinderCaps);

// Searches the whole model of the output.
std::uint32_t CountBodyForceEntities(pksIObject& output, pksIObject& body);

}  // namespace pks2inp
