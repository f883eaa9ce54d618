// The stand-in's model: a tree of nodes in memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <forward_list>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "standin/flex_mesh.h"
#include "standin/graphic_mesh.h"

namespace standin {

struct Node;

// A text in a model's pool, which holds each one once. Most names and values recur many times.
class Text {
 public:
  Text() = default;
  bool IsEmpty() const { return !text || text->empty(); }
  operator std::string_view() const { return text ? *text : std::string_view(); }
  bool operator==(std::string_view other) const { return std::string_view(*this) == other; }

 private:
  friend class Model;
  explicit Text(const std::pmr::string& pooled) : text(&pooled) {}

  const std::pmr::string* text = nullptr;
};

struct Reference {
  Text expression;
  Node* target = nullptr;  // never itself a reference
};

// Objects and groups hold std::monostate.
using Value = std::variant<std::monostate, Text, std::int64_t, double, bool, Reference>;

using ChildIndex = std::unordered_map<std::string_view, Node*>;

// A child with its name beside it, so that finding one by name reads no other child.
struct NamedChild {
  Text name;
  Node* node;
};

// What only objects and groups have; most nodes are data members.
struct Contents {
  std::pmr::vector<NamedChild> children;
  // Null while there are so few children that comparing their names is quicker.
  std::unique_ptr<ChildIndex> childrenByName;
  Text label;
  Text listedAs;       // of a command
  bool listed = true;  // false for a command whose block is not the chosen one
  bool implicit = false;
  std::unique_ptr<FlexMesh> flexMesh;  // a flexible body has one
  std::unique_ptr<GraphicMesh> graphicMesh;
};

// How far the last numbering run got with a member.
enum class Evaluation : std::uint8_t { Due, UnderWay, Done };

// Aligned, so that reading a node reads one cache line. It holds what walks and handles ask of
// every object, so that they need not read its contents.
struct alignas(64) Node {
  Text varname;
  Node* parent = nullptr;
  Value value;
  Contents* contents = nullptr;  // null for a data member
  Text type;                     // of an object; empty for a group and a data member
  bool computed = false;         // the numbering gives its value
  Evaluation evaluation = Evaluation::Due;
  bool active = true;
  bool graphicSystem = false;
  bool hasMesh = false;    // a flexible body or a mesh graphic, whose handles are of their own kind
  bool isCommand = false;  // an object listed under a second type too
  bool hasObjects = false;  // among its children; known once the tree is whole

  bool IsDataMember() const { return !contents; }
  bool IsObject() const { return !type.IsEmpty(); }
  bool IsFlexbody() const { return hasMesh && contents->flexMesh; }
  bool IsSystem() const;
  // A data member named num, id, id2 or idstring.
  bool IsNumberingMember() const;
  std::string_view Type() const;
  std::string_view Label() const { return contents ? contents->label : varname; }
  std::string FullVarname() const;  // with the root's name
  std::string FullLocalVarname() const;
  std::string FullLocalLabel() const;
  Node* System() const;  // the nearest one above this node

  Node* Child(std::string_view name) const;
  // Follows references along a dotted path, and at its end if followLast.
  Node* Find(std::string_view path, bool followLast = true);
  // Finds the path in this system, or else in the nearest one around it that has it.
  Node* Lookup(std::string_view path);

  // Visits the nodes below this one, each before its children.
  template <class Visit>
  void ForEachDescendant(const Visit& visit) const {
    if (!contents) return;
    for (const NamedChild& child : contents->children) {
      visit(*child.node);
      child.node->ForEachDescendant(visit);
    }
  }
};

enum class NodeKind { DataMember, Group };

// Owns its nodes and texts. They lie close together and in the order of the file, because a walk
// over a large model otherwise spends most of its time waiting for memory. Objects and groups,
// data members, and the rest (contents and texts) each lie in an arena of their own, so that a pass
// over one kind reads memory in order.
class Model {
 public:
  Text Pooled(std::string_view text);
  // A data member without a value, or an empty group; null when the name is taken.
  Node* AddChild(Node& parent, std::string_view name, NodeKind kind = NodeKind::DataMember);
  // Turns a data member into a group.
  void AddContents(Node& node);
  // Fills the lists below; call once the tree is whole. A node added later is in none of them.
  void ListNodes();

  Node root;
  std::filesystem::path folder;  // where relative file paths start

  // In the order of the file, so that passes over them need not walk the tree.
  std::vector<Node*> objects;
  // The numbering members, and the references that lead to one.
  std::vector<Node*> evaluatedMembers;
  std::vector<Node*> commandSets;

 private:
  std::pmr::monotonic_buffer_resource arena;
  std::pmr::monotonic_buffer_resource groupArena;
  std::pmr::monotonic_buffer_resource memberArena;
  std::pmr::unordered_set<std::pmr::string> texts{&arena};
  // Nodes need no destructor. Contents are in a list, which takes them from the arena one by one
  // and never moves them.
  std::pmr::forward_list<Contents> contents{&arena};
};

// The evaluated text of a data member. numberFormat is empty, "%d", "%.<digits>g" or "%.<digits>f".
std::string ValueText(const Model& model, const Node& member, std::string_view numberFormat = "");
std::string RawExpression(const Model& model, const Node& member);
// An integer, true, false and a text in double quotes become such values; the rest stays text.
void SetRawExpression(Model& model, Node& member, std::string_view expression);

// The shortest text that reads back as the same real.
std::string ShortestText(double value);

}  // namespace standin
