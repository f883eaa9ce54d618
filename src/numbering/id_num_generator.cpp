/*
 * Answers the host when it evaluates or validates a number or ID member. The member's parent gives
 * the entity, and the entity's type name selects the record that holds the counters and used
 * values. Evaluating proposes a value and validating settles it: an ID from EvaluateId is marked
 * as used only once ValidateId has passed it to the record. Graphics bypass this and take blocks
 * of IDs from a counter of their own.
 */
#include "numbering/id_num_generator.h"

#include <utility>

#include "access/objects.h"
#include "base/tables.h"
#include "numbering/entity_values.h"
#include "numbering/id_counts.h"

namespace pks2inp {
namespace {

// The right side of a pair shares the number of the left one, unless the user has set that.
std::optional<std::uint32_t> NumberFromLeftSide(pksIObject& entity) {
  const ObjectHandle parent = ParentOf(entity);
  const ObjectHandle right = parent ? ChildOf(*parent, "r") : ObjectHandle();
  // Only the object found under "r" may share a number; the left side and single entities go on to
  // draw their own.
  if (!right || !right->IsEqual(&entity)) return std::nullopt;
  const MemberHandle leftNumber = ChildOf(*parent, "l.num").As<pksIDataMember>();
  if (!leftNumber || leftNumber->IsOverridden()) return std::nullopt;
  return ReadUnsigned(*parent, "l.num");
}

template <class Record>
Record* FindRecord(std::map<std::string, Record, std::less<>>& records, std::string_view typeName) {
  const auto found = records.find(typeName);
  return found == records.end() ? nullptr : &found->second;
}

}  // namespace

std::uint32_t IdNumGenerator::EvaluateNumber(pksIDataMember& member) {
  const ObjectHandle entity = ParentOf(member);
  _EntityNum* record = entity ? FindNumEntity(NumberingTypeName(*entity)) : nullptr;
  if (!record) return 0;
  const std::optional<std::uint32_t> shared = NumberFromLeftSide(*entity);
  // A shared number leaves the group's counter alone, so a pair uses up one number, not two.
  return shared ? *shared : record->DrawNumber(member);
}

std::uint32_t IdNumGenerator::EvaluateId(pksIDataMember& member) {
  const ObjectHandle entity = ParentOf(member);
  _EntityId* record = entity ? FindIdEntity(NumberingTypeName(*entity)) : nullptr;
  return record ? record->SchemeId(member, *entity) : 0;
}

std::uint32_t IdNumGenerator::ValidateNumber(pksIDataMember& member, std::uint32_t value) {
  const ObjectHandle entity = ParentOf(member);
  _EntityNum* record = entity ? FindNumEntity(NumberingTypeName(*entity)) : nullptr;
  return record ? record->Validate(member, value) : value;
}

std::uint32_t IdNumGenerator::ValidateId(pksIDataMember& member, std::uint32_t value) {
  const ObjectHandle entity = ParentOf(member);
  if (!entity) return value;
  const std::string typeName = NumberingTypeName(*entity);
  _EntityId* record = FindIdEntity(typeName);
  // Members that were not registered for this run keep their value and use up no ID.
  if (!record || !record->Holds(member)) return value;
  if (typeName != "Graphic") return record->Accept(value, nextPoolId);
  // Even an ID that the user has set gives way, and avoid ranges do not count.
  const std::uint32_t count = GraphicIdCount(*entity, countCylinderCaps);
  // Reserves a block as long as the graphic's ID count and returns its first ID. If a sphere with
  // 20 IDs comes first, it gets 90000 and the next graphic 90020.
  return std::exchange(nextGraphicPoolId, nextGraphicPoolId + count);
}

std::uint32_t IdNumGenerator::BodyForceCount(pksIObject& output, pksIObject& body) {
  const Handle<pksIModel> model = ModelOf(output);
  // The kept index covers the model of this run only, so an output of another model is searched
  // for separately.
  if (!model || !model->IsEqual(rootNode.object.Get())) return CountBodyForceEntities(output, body);
  if (!connectors) connectors.emplace(CollectConnectors(*model));
  return Count(connectors->SelectConnectorsOnBody(body));
}

_EntityNum* IdNumGenerator::FindNumEntity(std::string_view typeName) {
  return FindRecord(numEntities, typeName);
}

_EntityId* IdNumGenerator::FindIdEntity(std::string_view typeName) {
  return FindRecord(idEntities, typeName);
}

}  // namespace pks2inp
