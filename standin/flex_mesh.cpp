#include "standin/flex_mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace standin {

bool IsUnsigned(double value) {
  return value >= 0 && value <= std::numeric_limits<std::uint32_t>::max() &&
         value == std::trunc(value);
}

void FlexMesh::Sort() {
  std::ranges::stable_sort(nodes, {}, &Point::id);
  const auto sameId = [](const Point& a, const Point& b) { return a.id == b.id; };
  nodes.erase(std::unique(nodes.begin(), nodes.end(), sameId), nodes.end());
  std::ranges::sort(interfaceIds);
  interfaceIds.erase(std::unique(interfaceIds.begin(), interfaceIds.end()), interfaceIds.end());
}

const FlexMesh::Point* FlexMesh::Find(std::uint32_t id) const {
  const auto found = std::ranges::lower_bound(nodes, id, {}, &Point::id);
  return found != nodes.end() && found->id == id ? &*found : nullptr;
}

bool FlexMesh::ReadNodes(std::span<const double> idsAndPositions) {
  for (auto rest = idsAndPositions; !rest.empty(); rest = rest.subspan(4)) {
    if (rest.size() < 4 || !IsUnsigned(rest[0])) return false;
    nodes.push_back(
        {static_cast<std::uint32_t>(rest[0]),
         {static_cast<float>(rest[1]), static_cast<float>(rest[2]), static_cast<float>(rest[3])}});
  }
  Sort();
  return true;
}

bool FlexMesh::ReadInterfaceIds(std::span<const double> ids) {
  if (!std::ranges::all_of(ids, IsUnsigned)) return false;
  for (const double id : ids) interfaceIds.push_back(static_cast<std::uint32_t>(id));
  Sort();
  return true;
}

}  // namespace standin
