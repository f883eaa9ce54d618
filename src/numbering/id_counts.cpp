/*
 * Counts the IDs that a graphic or a body force output takes up, from the kind of geometry or from
 * the connectors found on the body.
 */
#include "numbering/id_counts.h"

#include <string>

#include "access/children.h"
#include "access/connector_index.h"
#include "access/members.h"
#include "access/objects.h"

namespace pks2inp {
namespace {

std::uint32_t CapCount(std::string_view capFlag) {
  if (capFlag == "CAPBOTH") return 2;
  return capFlag == "CAPBEGIN" || capFlag == "CAPEND" ? 1 : 0;
}

std::uint32_t TubeSegmentCount(pksIObject& tube) {
  if (Members(tube).Text("itype") != "POLYBEAM") return 1;
  const ObjectHandle beam = ChildOf(tube, "pbeam");
  // A tube along n points has n - 1 segments, so 5 points give 4. With fewer than two points, or
  // no "pbeam" child, it still counts as one.
  const std::size_t points = beam ? CollectIndexedChildren(*beam, "pt", 0).size() : 0;
  return points < 2 ? 1 : static_cast<std::uint32_t>(points - 1);
}

}  // namespace

std::uint32_t GraphicIdCount(pksIObject& entity, bool countCylinderCaps) {
  if (!entity.IsGraphic()) return 0;
  const Members shared = Members(entity).Shared();
  const std::string kind = shared.Text("type");
  // A cylinder with "CAPBOTH" takes 3 IDs when caps are counted, and 1 when they are not.
  if (kind == "Cylinder") return 1 + (countCylinderCaps ? CapCount(shared.Text("cap_flag")) : 0);
  if (kind == "Sphere") return 20;
  if (kind == "Tire") return 7;
  return kind == "Tube" ? TubeSegmentCount(entity) : 1;
}

std::uint32_t CountBodyForceEntities(pksIObject& output, pksIObject& body) {
  const Handle<pksIModel> model = ModelOf(output);
  if (!model) return 0;
  // The connectors are collected anew on each call; IdNumGenerator::BodyForceCount keeps them for
  // repeated questions about one model.
  return static_cast<std::uint32_t>(CollectEntitiesOnBody(body, CollectConnectors(*model)).size());
}

}  // namespace pks2inp
