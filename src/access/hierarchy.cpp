/*
 * Turns the object graph of the host into the ordered tree of HierarchyNode, and answers searches
 * in it. For the model, and then for each system, the builder gathers the children into a Level
 * and makes nodes from it. Graphics are set aside during that walk, and pointers to the nodes that
 * may own them are noted. They are placed only when the whole tree stands, so BuildHierarchyLevel
 * has to run before AttachGraphics on the same builder. The noted pointers hold because a vector
 * of sibling nodes is reserved to its final size first.
 */
#include "access/hierarchy.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "access/children.h"
#include "access/graphic_owner.h"
#include "access/objects.h"

namespace pks2inp {
namespace {

// clang-format off
constexpr std::string_view kOwnerTypes[] = {
    "Flexbody", "Body", "Joint", "Beam", "PolyBeam", "SpringDamper", "Bush", "AdvJoint",
    "DeformableCurve", "DeformableSurface",
};
// clang-format on

struct TypeBucket {
  std::string typeName;
  HandleList objects;
};

// What is gathered for the children of the model or of one system.
struct Level {
  std::vector<TypeBucket> buckets;
  HandleList systems;

  // The buckets are searched in sequence, not hashed, because their order is the order of the
  // output. Joint, Body, Joint gives a Joint bucket of two and then a Body bucket of one. An empty
  // handle is dropped, so a missing side of a pair leaves no node.
  void AddToTypeBucket(std::string_view typeName, ObjectHandle object) {
    if (!object) return;
    auto bucket = std::ranges::find(buckets, typeName, &TypeBucket::typeName);
    if (bucket == buckets.end()) bucket = buckets.insert(bucket, {std::string(typeName), {}});
    bucket->objects.push_back(std::move(object));
  }

  void AddPairToTypeBucket(std::string_view typeName, pksIObject& pair) {
    AddToTypeBucket(typeName, ChildOf(pair, "l"));
    AddToTypeBucket(typeName, ChildOf(pair, "r"));
  }

  // A body brings the frames that it defines itself, and nothing else that it holds.
  void AddBody(std::string_view type, ObjectHandle handle) {
    // Taken before the handle is moved away, since the frames are read through it afterwards.
    pksIObject& body = *handle;
    const bool isPair = body.IsPair();
    if (isPair) {
      AddPairToTypeBucket("Body", body);
    } else {
      AddToTypeBucket(type, std::move(handle));
    }
    for (const std::string_view name : {"cm", "im", "lprf"}) {
      // MemberOf hands out a reference itself, so a frame that is defined elsewhere shows as
      // "Reference" and is skipped. ChildOf would follow it and list the foreign marker here.
      ObjectHandle frame = MemberOf(body, name);
      if (!frame || frame->GetType() == "Reference") continue;
      if (isPair) {
        AddPairToTypeBucket("Marker", *frame);
      } else {
        AddToTypeBucket("Marker", std::move(frame));
      }
    }
  }

  // The number of nodes that the level will add to its parent: buckets of 4 and 2 objects and 1
  // system give 7. Graphics are not counted, as they go below their owners.
  std::size_t Size() const {
    std::size_t size = systems.size();
    for (const TypeBucket& bucket : buckets) size += bucket.objects.size();
    return size;
  }
};

// Systems count only directly in a system, graphics also in a graphic system.
enum class Place { System, GraphicSystem, Entity };

// The left side alone decides; a pair without one is not taken for a graphic pair.
bool IsGraphicPair(pksIObject& object) {
  if (!object.IsPair()) return false;
  const ObjectHandle left = ChildOf(object, "l");
  return left && left->IsGraphic();
}

// Type and state are read before the handle moves into the node. The returned reference holds
// until the parent's vector of children grows beyond its capacity.
HierarchyNode& AddNode(HierarchyNode& parent, ObjectHandle object) {
  std::string type = object->GetType();
  const bool isActive = object->GetState();
  return parent.children.emplace_back(HierarchyNode{std::move(object), std::move(type), isActive});
}

class HierarchyBuilder {
 public:
  void BuildHierarchyLevel(HierarchyNode& parentNode) {
    Level level;
    Gather(level, *parentNode.object, Place::System);
    // The final size, so that the owners' nodes never move.
    parentNode.children.reserve(level.Size());
    for (TypeBucket& bucket : level.buckets) {
      const bool ownsGraphics = std::ranges::count(kOwnerTypes, bucket.typeName) != 0;
      for (ObjectHandle& object : bucket.objects) {
        HierarchyNode& node = AddNode(parentNode, std::move(object));
        if (ownsGraphics) owners.push_back(&node);
      }
    }
    // Systems follow all entities of their level. The recursion fills the new node's own children,
    // so the reserved vector of this level is not touched.
    for (ObjectHandle& system : level.systems) {
      BuildHierarchyLevel(AddNode(parentNode, std::move(system)));
    }
  }

  // A graphic without an owner stays out of the tree. The owners are indexed only when there is a
  // graphic to place.
  void AttachGraphics() {
    if (collectedGraphics.empty()) return;
    std::unordered_map<std::string, HierarchyNode*> ownerIndex;  // by full varname
    // When two owners give the same name, try_emplace keeps the first in the order of the tree.
    for (HierarchyNode* owner : owners) {
      std::string name = owner->object->GetFullVarname(false);
      // A graphic without an owner has an empty owner name; it must not find an owner whose name
      // the host did not give.
      if (!name.empty()) ownerIndex.try_emplace(std::move(name), owner);
    }
    for (ObjectHandle& graphic : collectedGraphics) {
      const auto owner = ownerIndex.find(GraphicOwnerName(*graphic));
      if (owner != ownerIndex.end()) AddNode(*owner->second, std::move(graphic));
    }
  }

 private:
  void Gather(Level& level, pksIObject& container, Place place) {
    for (ObjectHandle& child : ChildObjects(container)) GatherChild(level, std::move(child), place);
  }

  // The order of the tests matters: a graphic system has to be caught before the test for plain
  // graphics, so that it is walked and not collected.
  void GatherChild(Level& level, ObjectHandle handle, Place place) {
    pksIObject& child = *handle;
    const std::string type = child.GetType();
    if (type == "System" || type == "Analysis") {
      if (place == Place::System) level.systems.push_back(std::move(handle));
    } else if ((type == "Graphic" || type == "GraphicPair") && child.IsSystem()) {
      // A graphic system gets no node. What it holds joins the level of the system around it,
      // except that systems inside it are dropped.
      if (place != Place::Entity) Gather(level, child, Place::GraphicSystem);
    } else if (child.IsGraphic()) {
      CollectGraphic(std::move(handle), place);
    } else if (IsGraphicPair(child)) {
      CollectGraphic(ChildOf(child, "l"), place);
      CollectGraphic(ChildOf(child, "r"), place);
    } else if (type == "Body" || type == "BodyPair") {
      level.AddBody(type, std::move(handle));
    } else {
      if (!child.IsPair()) level.AddToTypeBucket(type, std::move(handle));
      // Entities nested in an entity go into the same level, so they become its siblings in the
      // tree and not its children.
      Gather(level, child, Place::Entity);
    }
  }

  void CollectGraphic(ObjectHandle graphic, Place place) {
    if (graphic && place != Place::Entity) collectedGraphics.push_back(std::move(graphic));
  }

  HandleList collectedGraphics;
  std::vector<HierarchyNode*> owners;  // in the order of the tree
};

// A node is appended before its descendants are visited, which gives the pre-order. The start node
// itself is not tested.
void CollectBelow(const HierarchyNode& node, TypeNames typeNames, HandleList& handles) {
  for (const HierarchyNode& child : node.children) {
    if (!child.isActive) continue;
    if (std::ranges::count(typeNames, child.type) != 0) handles.push_back(child.object);
    CollectBelow(child, typeNames, handles);
  }
}

void DumpHierarchy(std::ostream& file, const HierarchyNode& node, std::size_t depth) {
  file << std::string(2 * depth, ' ') << '(' << node.type << ") "
       << node.object->GetFullVarname(false) << '\n';
  for (const HierarchyNode& child : node.children) DumpHierarchy(file, child, depth + 1);
}

}  // namespace

HandleList HierarchyNode::CollectNodesByTypes(TypeNames typeNames) const {
  HandleList handles;
  CollectBelow(*this, typeNames, handles);
  return handles;
}

// Identity is decided by the host's IsEqual and not by address, since two handles may differ for
// one object. The result points into the tree.
const HierarchyNode* HierarchyNode::FindHierarchyNode(pksIObject& searched) const {
  if (searched.IsEqual(object.Get())) return this;
  for (const HierarchyNode& child : children) {
    if (const HierarchyNode* found = child.FindHierarchyNode(searched)) return found;
  }
  return nullptr;
}

// The state of the model is not read; the root keeps the default isActive of true.
OldPreModelHierarchyGenerator::OldPreModelHierarchyGenerator(pksIObject& model)
    : rootNode{ObjectHandle::Duplicate(model), model.GetType()} {}

void OldPreModelHierarchyGenerator::BuildHierarchy() {
  HierarchyBuilder builder;
  builder.BuildHierarchyLevel(rootNode);
  builder.AttachGraphics();
  if (dumpToLogFile) {
    std::ofstream file("log.txt");
    DumpHierarchy(file, rootNode, 0);
  }
}

}  // namespace pks2inp
