#include "standin/tree.h"

#include <array>
#include <charconv>
#include <span>
#include <type_traits>

namespace standin {
namespace {

constexpr std::size_t kMostChildrenWithoutIndex = 24;
constexpr std::size_t kUsualChildren = 6;

template <class... Format>
std::string RealText(double value, Format... format) {
  std::array<char, 400> buffer;
  char* const first = buffer.data();
  return {first, std::to_chars(first, first + buffer.size(), value, format...).ptr};
}

std::string FormatNumber(double value, std::string_view numberFormat) {
  if (numberFormat == "%d") return RealText(value, std::chars_format::fixed, 0);
  int digits = 6;
  if (numberFormat.starts_with("%.")) {
    std::from_chars(numberFormat.data() + 2, numberFormat.data() + numberFormat.size(), digits);
  }
  const bool fixed = numberFormat.ends_with('f');
  return RealText(value, fixed ? std::chars_format::fixed : std::chars_format::general, digits);
}

// The names from the root down to the node, joined by dots, in one allocation: the numbering asks
// for them all the time. The root's own name is left out unless withRoot.
template <class Name>
std::string JoinFromRoot(const Node& node, const Name& name, bool withRoot = false) {
  const auto isJoined = [&](const Node& above) { return above.parent || withRoot; };
  std::size_t size = 0;
  for (const Node* above = &node; above && isJoined(*above); above = above->parent) {
    size += name(*above).size() + 1;
  }
  std::string joined(size == 0 ? 0 : size - 1, '.');
  std::size_t end = joined.size();
  for (const Node* above = &node; above && isJoined(*above); above = above->parent) {
    const std::string_view part = name(*above);
    end -= part.size();
    part.copy(joined.data() + end, part.size());
    if (end > 0) --end;  // past the dot before it
  }
  return joined;
}

std::string_view VarnameOf(const Node& node) { return node.varname; }

Node* Followed(Node* node) {
  const Reference* reference = node ? std::get_if<Reference>(&node->value) : nullptr;
  return reference ? reference->target : node;
}

// The text that a member holds itself; empty when it holds none.
std::string OwnText(const Node* member) {
  const auto* text = member ? std::get_if<Text>(&member->value) : nullptr;
  return text ? std::string(*text) : std::string();
}

// The path of a file that is given by its "value" and a "working_path" of the form
// "other.global_path", which stands for the folder of that other file. Empty for any other file.
std::string WorkingFile(const Model& model, Node& file) {
  constexpr std::string_view kFolder = ".global_path";
  std::string other = OwnText(file.Child("working_path"));
  if (!other.ends_with(kFolder)) return {};
  other.replace(other.size() - kFolder.size(), kFolder.size(), ".global_value");
  const std::filesystem::path otherPath = OwnText(file.Lookup(other));
  return (model.folder / otherPath.parent_path() / OwnText(file.Child("value"))).generic_string();
}

}  // namespace

bool Node::IsSystem() const {
  const std::string_view type = Type();
  return type == "Model" || type == "System" || type == "Analysis" || graphicSystem;
}

bool Node::IsNumberingMember() const {
  const std::string_view name = varname;
  return IsDataMember() && (name == "num" || name == "id" || name == "id2" || name == "idstring");
}

std::string_view Node::Type() const {
  if (contents) return type;
  if (std::holds_alternative<Reference>(value)) return "Reference";
  if (std::holds_alternative<std::int64_t>(value)) return "IntDataMember";
  if (std::holds_alternative<double>(value)) return "RealDataMember";
  if (std::holds_alternative<bool>(value)) return "BoolDataMember";
  return "StringDataMember";
}

std::string Node::FullVarname() const { return JoinFromRoot(*this, VarnameOf, true); }

std::string Node::FullLocalVarname() const { return JoinFromRoot(*this, VarnameOf); }

std::string Node::FullLocalLabel() const {
  return JoinFromRoot(*this, [](const Node& node) { return node.Label(); });
}

Node* Node::System() const {
  Node* system = parent;
  while (system && !system->IsSystem()) system = system->parent;
  return system;
}

Node* Node::Child(std::string_view name) const {
  if (!contents) return nullptr;
  if (const auto& byName = contents->childrenByName) {
    const auto found = byName->find(name);
    return found == byName->end() ? nullptr : found->second;
  }
  for (const NamedChild& child : contents->children) {
    if (child.name == name) return child.node;
  }
  return nullptr;
}

Node* Node::Find(std::string_view path, bool followLast) {
  Node* node = Followed(this);
  for (std::size_t dot = path.find('.'); node && dot != path.npos; dot = path.find('.')) {
    node = Followed(node->Child(path.substr(0, dot)));
    path.remove_prefix(dot + 1);
  }
  if (node) node = node->Child(path);
  return followLast ? Followed(node) : node;
}

Node* Node::Lookup(std::string_view path) {
  for (Node* system = this; system; system = system->System()) {
    if (Node* found = system->Find(path)) return found;
  }
  return nullptr;
}

Text Model::Pooled(std::string_view text) {
  return Text(*texts.insert(std::pmr::string(text)).first);
}

Node* Model::AddChild(Node& parent, std::string_view name, NodeKind kind) {
  if (parent.Child(name)) return nullptr;
  static_assert(std::is_trivially_destructible_v<Node> && sizeof(Node) == 64);
  auto& nodeArena = kind == NodeKind::Group ? groupArena : memberArena;
  Node* child = new (nodeArena.allocate(sizeof(Node), alignof(Node))) Node{Pooled(name), &parent};
  auto& children = parent.contents->children;
  children.push_back({child->varname, child});
  if (children.size() > kMostChildrenWithoutIndex) {
    auto& byName = parent.contents->childrenByName;
    if (!byName) byName = std::make_unique<ChildIndex>();
    for (const NamedChild& missing : std::span(children).subspan(byName->size())) {
      byName->emplace(missing.name, missing.node);
    }
  }
  if (kind == NodeKind::Group) AddContents(*child);
  return child;
}

void Model::AddContents(Node& node) {
  node.contents = &contents.emplace_front(Contents{std::pmr::vector<NamedChild>(&arena)});
  node.contents->children.reserve(kUsualChildren);  // right behind the contents
  node.contents->label = node.varname;
  if (node.varname == "flex") {
    node.contents->flexMesh = std::make_unique<FlexMesh>();
    node.hasMesh = true;
  }
}

void Model::ListNodes() {
  root.ForEachDescendant([&](Node& node) {
    if (node.IsObject()) {
      objects.push_back(&node);
      node.parent->hasObjects = true;
    }
    if (node.Type() == "CommandSet") commandSets.push_back(&node);
    const auto* reference = std::get_if<Reference>(&node.value);
    if (node.IsNumberingMember() || (reference && reference->target->IsNumberingMember())) {
      evaluatedMembers.push_back(&node);
    }
  });
}

std::string ValueText(const Model& model, const Node& member, std::string_view numberFormat) {
  if (const auto* text = std::get_if<Text>(&member.value)) {
    if (member.varname != "global_value") return std::string(*text);
    if (text->IsEmpty()) return WorkingFile(model, *member.parent);
    return (model.folder / std::string_view(*text)).generic_string();
  }
  if (const auto* integer = std::get_if<std::int64_t>(&member.value)) {
    return numberFormat.starts_with("%.")
               ? FormatNumber(static_cast<double>(*integer), numberFormat)
               : std::to_string(*integer);
  }
  if (const auto* real = std::get_if<double>(&member.value)) {
    return numberFormat.empty() ? ShortestText(*real) : FormatNumber(*real, numberFormat);
  }
  if (const auto* flag = std::get_if<bool>(&member.value)) {
    if (numberFormat == "%d") return *flag ? "1" : "0";
    return *flag ? "true" : "false";
  }
  if (const auto* reference = std::get_if<Reference>(&member.value)) {
    return ValueText(model, *reference->target, numberFormat);
  }
  return member.FullLocalVarname();
}

std::string RawExpression(const Model& model, const Node& member) {
  if (const auto* reference = std::get_if<Reference>(&member.value)) {
    return std::string(reference->expression);
  }
  if (const auto* text = std::get_if<Text>(&member.value)) return std::string(*text);
  return ValueText(model, member);
}

void SetRawExpression(Model& model, Node& member, std::string_view expression) {
  const char* const end = expression.data() + expression.size();
  std::int64_t integer = 0;
  const auto parsed = std::from_chars(expression.data(), end, integer);
  if (parsed.ec == std::errc() && parsed.ptr == end) {
    member.value = integer;
  } else if (expression == "true" || expression == "false") {
    member.value = expression == "true";
  } else if (expression.size() >= 2 && expression.starts_with('"') && expression.ends_with('"')) {
    member.value = model.Pooled(expression.substr(1, expression.size() - 2));
  } else {
    member.value = model.Pooled(expression);
  }
}

std::string ShortestText(double value) { return RealText(value); }

}  // namespace standin
