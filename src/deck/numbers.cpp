// The node and element numbers that the deck defines, and the warning where two define one.

#include "base/tables.h"
#include "deck/deck_smith.h"

namespace pks2inp {

// Parts take their ids for a node and an element, substructures for an element, and a mesh keeps
// the ids of its nodes; the deck counts out its other numbers. Marker nodes form the row, since
// every body with the marker's body id defines them.
void DeckSmith::FixNumbers() {
  nodeNumbers = NumberBook(kFirstMarkerNode, Count(model->markerTable));
  elementNumbers = NumberBook();
  nodeNumbers.Fix(kGlobalOriginNode);
  for (int k = 1; k < Count(model->rigidBodyTable); ++k) {
    nodeNumbers.Fix(model->rigidBodyTable[k].id);
    elementNumbers.Fix(model->rigidBodyTable[k].id);
  }
  for (const Flex_Body& body : model->flexBodyTable) {
    if (!body.isFeaBody) {
      elementNumbers.Fix(body.id);
      continue;
    }
    for (const int node : body.nodeIds) nodeNumbers.Fix(node);
  }
}

int DeckSmith::NextElementNumber(const NumberOwner& owner) {
  const int number = kFirstElement + elementCounter++;
  DefineElement(number, owner);
  return number;
}

void DeckSmith::DefineNode(int number, const NumberOwner& owner) {
  if (const auto first = nodeNumbers.Define(number, owner)) {
    WarnOfMeeting("node", number, *first, owner);
  }
}

void DeckSmith::DefineElement(int number, const NumberOwner& owner) {
  if (const auto first = elementNumbers.Define(number, owner)) {
    WarnOfMeeting("element", number, *first, owner);
  }
}

void DeckSmith::WarnOfMeeting(std::string_view kind, int number, const NumberOwner& first,
                              const NumberOwner& second) const {
  log.Line();
  log.Line("WARNING: Both ", OwnerName(first), " and ", OwnerName(second), " define ", kind, ' ',
           number, ": the solver will not read the deck as the model means it!");
}

std::string DeckSmith::OwnerName(const NumberOwner& owner) const {
  using Role = NumberOwner::Role;
  const auto part = [&] {
    const Rigid_Body& p = model->rigidBodyTable[owner.body];
    return "part " + WarningName({p.id, p.name, p.title});
  };
  const auto flexBody = [&] {
    const Flex_Body& b = model->flexBodyTable[owner.body];
    return "flexible body " + WarningName({b.id, b.name, b.title});
  };
  const auto marker = [&] {
    const MBS_Marker& m = Marker(owner.detail);
    return owner.detail == 0 ? std::string("the built-in ground marker")
                             : "marker " + WarningName({m.id, m.name, m.label});
  };
  switch (owner.role) {
    case Role::GlobalOrigin:
      return "the global origin";
    case Role::PartNode:
      return part();
    case Role::PartMass:
      return "the mass of " + part();
    case Role::PartInertia:
      return "the rotary inertia of " + part();
    case Role::EulerConnector:
      return "the Euler connector of " + part();
    // A body writes the markers of every body with its id, so the marker may be another's.
    case Role::MarkerOfPart:
      return Concat(marker(), " in the block of ", part());
    case Role::MarkerOfFlexBody:
      return Concat(marker(), " in the block of ", flexBody());
    case Role::Substructure:
      return "the substructure of " + flexBody();
    case Role::UnusedNode:
      return Concat("attachment node ", owner.detail, " of ", flexBody());
    case Role::MeshNode:
      return "the mesh of " + flexBody();
    case Role::Weld:
      return "a weld of " + flexBody();
    case Role::Connector: {
      const MBS_Connector& c = *owner.connector;
      return WarningName({c.id, c.name, c.label});
    }
    case Role::None:
      break;
  }
  return "";
}

}  // namespace pks2inp
