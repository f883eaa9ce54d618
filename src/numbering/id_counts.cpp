#include "numbering/id_counts.h"

#include <string>
#include <utility>

#include "access/children.h"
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
  const std::size_t points = beam ? CollectIndexedChildren(*beam, "pt", 0).size() : 0;
  return points < 2 ? 1 : static_cast<std::uint32_t>(points - 1);
}

HandleList ForceEntities(pksIObject& model) {
  HandleList entities;
  CollectChildren(model, "Joint|Bush|Beam|Force|SpringDamper", entities);
  return entities;
}

}  // namespace

std::uint32_t GraphicIdCount(pksIObject& entity, bool countCylinderCaps) {
  if (!entity.IsGraphic()) return 0;
  const Members shared = Members(entity).Shared();
  const std::string kind = shared.Text("type");
  if (kind == "Cylinder") return 1 + (countCylinderCaps ? CapCount(shared.Text("cap_flag")) : 0);
  if (kind == "Sphere") return 20;
  if (kind == "Tire") return 7;
  return kind == "Tube" ? TubeSegmentCount(entity) : 1;
}

bool IsBodyForceOutput(pksIObject& entity) {
  const Members m(entity);
  return m.Text("type") == "FORCE" && m.Text("subtype") == "ENTITY" && m.Text("ent_type") == "BODY";
}

std::uint32_t CountBodyForceEntities(pksIObject& output, pksIObject& body) {
  const Handle<pksIModel> model = ModelOf(output);
  if (!model) return 0;
  return static_cast<std::uint32_t>(CollectEntitiesOnBody(body, ForceEntities(*model)).size());
}

BodyForceCounts::BodyForceCounts(pksIObject& model) {
  const auto countOn = [this](ObjectHandle body) {
    if (body && ++counts.Add(*body, 0) == 1) bodies.push_back(std::move(body));
  };
  for (const ObjectHandle& entity : ForceEntities(model)) {
    ObjectHandle first = ChildOf(*entity, "b1");
    ObjectHandle second = ChildOf(*entity, "b2");
    if (!first || !second || !first->IsEqual(second.Get())) countOn(std::move(second));
    countOn(std::move(first));
  }
}

std::uint32_t BodyForceCounts::On(pksIObject& body) {
  const std::uint32_t* count = counts.Find(body);
  return count ? *count : 0;
}

}  // namespace pks2inp
