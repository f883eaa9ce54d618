/*
 * Answers which connectors sit on a body by reading each connector's two body references once and
 * filing it under their full names. A lookup then costs one hash search. The index owns the
 * handles, so the pointers and spans that it gives out must not outlive it.
 */
#include "access/connector_index.h"

#include <utility>

#include "access/children.h"
#include "access/members.h"
#include "access/objects.h"

namespace pks2inp {

bool IsBodyForceOutput(pksIObject& output) {
  const Members m(output);
  return m.Text("type") == "FORCE" && m.Text("subtype") == "ENTITY" && m.Text("ent_type") == "BODY";
}

HandleList CollectConnectors(pksIObject& model) {
  HandleList connectors;
  CollectChildren(model, "Joint|Bush|Beam|Force|SpringDamper", connectors);
  return connectors;
}

ConnectorIndex::ConnectorIndex(HandleList list) : connectors(std::move(list)) {
  for (const ObjectHandle& connector : connectors) {
    const ObjectHandle first = ChildOf(*connector, "b1");
    const ObjectHandle second = ChildOf(*connector, "b2");
    if (first) byBody[first->GetFullVarname(false)].push_back({connector.Get(), true});
    // A connector with both ends on one body is filed once, as first.
    if (second && !(first && second->IsEqual(first.Get()))) {
      byBody[second->GetFullVarname(false)].push_back({connector.Get(), false});
    }
  }
}

std::span<const AttachedConnector> ConnectorIndex::SelectConnectorsOnBody(pksIObject& body) const {
  const auto found = byBody.find(body.GetFullVarname(false));
  if (found == byBody.end()) return {};
  return found->second;
}

}  // namespace pks2inp
