// The stand-in's model: a tree of nodes in memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "standin/flex_mesh.h"
#include "standin/graphic_mesh.h"

namespace standin {

struct Node;

struct Reference {
  std::string expression;
  Node* target = nullptr;  // never itself a reference
};

// Objects and groups hold std::monostate.
using Value = std::variant<std::monostate, std::string, std::int64_t, double, bool, Reference>;

// What only objects and groups have; most nodes are data members.
struct Contents {
  std::vector<std::unique_ptr<Node>> children;
  std::unordered_map<std::string_view, Node*> childrenByName;
  std::string type;  // empty for a group
  std::string label;
  std::string listedAs;  // of a command: a second type under which it is listed
  bool listed = true;    // false for a command whose block is not the chosen one
  bool active = true;
  bool implicit = false;
  bool graphicSystem = false;
  FlexMesh flexMesh;
  std::unique_ptr<GraphicMesh> graphicMesh;
};

// How far the last numbering run got with a member.
enum class Evaluation : std::uint8_t { Due, UnderWay, Done };

struct Node {
  std::string varname;
  Node* parent = nullptr;
  Value value;
  std::unique_ptr<Contents> contents;  // null for a data member
  bool computed = false;               // the numbering gives its value
  Evaluation evaluation = Evaluation::Due;

  bool IsDataMember() const { return !contents; }
  bool IsObject() const { return contents && !contents->type.empty(); }
  bool IsFlexbody() const { return contents && varname == "flex"; }
  bool IsSystem() const;
  std::string_view Type() const;
  std::string_view Label() const { return contents ? contents->label : varname; }
  std::string FullLocalVarname() const;
  std::string FullLocalLabel() const;
  Node* System() const;  // the nearest one above this node

  Node* Child(std::string_view name) const;
  // Null when the name is taken.
  Node* AddChild(std::string name);
  // Follows references along a dotted path, and at its end if followLast.
  Node* Find(std::string_view path, bool followLast = true);
  // Finds the path in this system, or else in the nearest one around it that has it.
  Node* Lookup(std::string_view path);

  // Visits the nodes below this one, each before its children.
  template <class Visit>
  void ForEachDescendant(const Visit& visit) const {
    if (!contents) return;
    for (const auto& child : contents->children) {
      visit(*child);
      child->ForEachDescendant(visit);
    }
  }
};

struct Model {
  Node root;
  std::filesystem::path folder;  // where relative file paths start
};

// The evaluated text of a data member. numberFormat is empty, "%d", "%.<digits>g" or "%.<digits>f".
std::string ValueText(const Model& model, const Node& member, std::string_view numberFormat = "");
std::string RawExpression(const Model& model, const Node& member);
// An integer, true, false and a text in double quotes become such values; the rest stays text.
void SetRawExpression(Node& member, std::string_view expression);

// The shortest text that reads back as the same real.
std::string ShortestText(double value);

}  // namespace standin
