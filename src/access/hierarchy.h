// The ordered index of a host model's objects. Its order is the order of every list of a
// translation, and so of every ordinal in the deck.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "host/handle.h"

namespace pks2inp {

using TypeNames = std::initializer_list<std::string_view>;

// Below the model or a system stand its entities, grouped by type in the order in which the types
// first occur, then its systems. A pair is there by its sides; a graphic hangs below its owner.
struct HierarchyNode {
  ObjectHandle object;
  std::string type;
  bool isActive = true;
  std::vector<HierarchyNode> children;

  // New handles of the descendants of these types, in pre-order. An inactive node is left out with
  // all that is below it.
  HandleList CollectNodesByTypes(TypeNames typeNames) const;
  // This node or a descendant, active or not; null when the object has no node.
  const HierarchyNode* FindHierarchyNode(pksIObject& searched) const;
};

class OldPreModelHierarchyGenerator {
 public:
  explicit OldPreModelHierarchyGenerator(pksIObject& model);

  // Call once. Later changes of the model are not seen.
  void BuildHierarchy();
  HandleList CollectByTypes(TypeNames typeNames) const {
    return rootNode.CollectNodesByTypes(typeNames);
  }

  HierarchyNode rootNode;
  // For debugging: makes BuildHierarchy write the tree to "log.txt".
  bool dumpToLogFile = false;
};

}  // namespace pks2inp
