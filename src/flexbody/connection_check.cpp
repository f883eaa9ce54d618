#include "flexbody/connection_check.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "access/children.h"
#include "access/members.h"
#include "access/objects.h"
#include "text/numbers.h"
#include "text/text.h"

namespace pks2inp {
namespace {

constexpr int kMessageLevel = 1;

constexpr std::string_view kNoNode =
    "does not specify a node id.  Please go into the flexbody panel's node dialog and make sure "
    "all connections to flexbody are specified.";
constexpr std::string_view kInvalidNode =
    "specifies an invalid node id.  Please go into the flexbody panel's node dialog and make sure "
    "all connections to flexbody are valid.";

ObjectHandle OwnerOf(pksIObject& object) {
  const ObjectHandle pair = PairOf(object);
  return ParentOf(pair ? *pair : object);
}

// No answer when the joint does not say.
std::optional<bool> IsBushing(pksIObject& joint) {
  if (!HasChild(joint, "isbush")) return std::nullopt;
  return GetDataMemberString(joint, "isbush", "%d") != "0";
}

// A joint has markers of its own and markers of its implicit bushing; only one kind is in use.
bool HoldsIdleMarkers(pksIObject& owner) {
  if (IsJoint(owner)) return IsBushing(owner) == true;
  if (!owner.IsImplicit()) return false;
  const ObjectHandle joint = OwnerOf(owner);
  return joint && IsJoint(*joint) && IsBushing(*joint) == false;
}

// bodyOwner is the body, or its pair: the body's own markers connect nothing. Whose the marker is
// comes before what it is on.
bool ConnectsTo(pksIObject& marker, pksIObject& body, pksIObject& bodyOwner) {
  const ObjectHandle owner = OwnerOf(marker);
  if (Members(marker).Shared().Flag("floating")) return false;
  if (owner && (owner->IsEqual(&bodyOwner) || HoldsIdleMarkers(*owner))) return false;
  const ObjectHandle markerBody = ChildOf(marker, "body");
  return markerBody && markerBody->IsEqual(&body) && HasChild(marker, "node_id");
}

// Sorted. The deck ties a marker to an interface node alone, so on any other node it would be tied
// to nothing.
std::vector<std::uint32_t> InterfaceNodes(pksIFlexbody& flex) {
  std::vector<std::uint32_t> ids;
  for (int k = 0, count = flex.GetNumInterfaceNodes(); k < count; ++k) {
    ids.push_back(static_cast<std::uint32_t>(flex.GetInterfaceNodeIdByIndex(k)));
  }
  std::ranges::sort(ids);
  return ids;
}

// Empty when the marker's node is an interface node of the body.
std::string_view NodeFault(pksIObject& marker, pksIFlexbody& flex,
                           const std::vector<std::uint32_t>& interfaceNodes) {
  const std::string nodeId = Members(marker).Text("node_id");
  if (nodeId == "0") return kNoNode;
  const std::uint32_t id = ParseUnsigned(nodeId);
  pksIFlexbody::Coordinates unused{};
  if (flex.GetNodeCoordById(unused, id, false) != 0) return kInvalidNode;
  return std::ranges::binary_search(interfaceNodes, id) ? "" : kInvalidNode;
}

bool CheckFlexbodyMarkerNodes(pksIObject& body, pksIModel& model) {
  const auto flex = ChildOf(body, "flex").As<pksIFlexbody>();
  if (!flex) return false;
  const ObjectHandle pair = PairOf(body);
  const Handle<pksIModelClient> client = ClientOf(model);
  HandleList markers;
  CollectChildren(model, "Marker", markers);
  const std::vector<std::uint32_t> interfaceNodes = InterfaceNodes(*flex);

  bool valid = true;
  for (const ObjectHandle& marker : markers) {
    if (!ConnectsTo(*marker, body, pair ? *pair : body)) continue;
    const std::string_view fault = NodeFault(*marker, *flex, interfaceNodes);
    if (fault.empty()) continue;
    valid = false;
    if (!client) continue;
    const std::string markerName = marker->GetFullVarname(false);
    const std::string bodyName = body.GetFullVarname(false);
    client->PostMessageToLog(
        Concat("Marker \"", markerName, "\" points to Flexbody \"", bodyName, "\", but ", fault),
        kMessageLevel);
  }
  return valid;
}

}  // namespace

bool CheckFlexbodyConnections(pksIObject& body) {
  const Handle<pksIModel> model = ModelOf(body);
  if (!model || !HasChild(*model, "SolverMode.value")) return false;
  const std::string mode = Members(*model).Text("SolverMode.value");
  return (mode != "Varnost" && mode != "ABAQUS") || CheckFlexbodyMarkerNodes(body, *model);
}

}  // namespace pks2inp
