// The state of one numbering run, and its answers to the host's callbacks. 0 means no number or ID.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "access/connector_index.h"
#include "access/hierarchy.h"
#include "numbering/records.h"

namespace pks2inp {

class IdNumGenerator {
 public:
  IdNumGenerator(const HierarchyNode& rootNode, bool countCylinderCaps)
      : rootNode(rootNode), countCylinderCaps(countCylinderCaps) {}

  std::uint32_t EvaluateNumber(pksIDataMember& member);
  std::uint32_t EvaluateId(pksIDataMember& member);
  // The value that the member is to hold. One that the run does not know keeps its value.
  std::uint32_t ValidateNumber(pksIDataMember& member, std::uint32_t value);
  std::uint32_t ValidateId(pksIDataMember& member, std::uint32_t value);

  // CountBodyForceEntities, with one search of the model for the whole run.
  std::uint32_t BodyForceCount(pksIObject& output, pksIObject& body);

  // Null when the type has no numbers, or no IDs.
  _EntityNum* FindNumEntity(std::string_view typeName);
  _EntityId* FindIdEntity(std::string_view typeName);

  const HierarchyNode& rootNode;
  const bool countCylinderCaps;
  // By type name, which is also the order in which the types are numbered.
  std::map<std::string, _EntityNum, std::less<>> numEntities;
  std::map<std::string, _EntityId, std::less<>> idEntities;

 private:
  std::uint64_t nextPoolId = 70000000;  // shared by all types but "Graphic"
  std::uint32_t nextGraphicPoolId = 90000;
  std::optional<ConnectorIndex> connectors;  // built when it is first needed
};

// The generator of the run that is under way; null outside a run.
inline IdNumGenerator* g_activeIdNumGenerator = nullptr;

}  // namespace pks2inp
