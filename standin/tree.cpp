#include "standin/tree.h"

#include <array>
#include <charconv>

namespace standin {
namespace {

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

template <class Name>
std::string JoinFromRoot(const Node& node, const Name& name) {
  if (!node.parent) return {};
  if (!node.parent->parent) return std::string(name(node));
  return JoinFromRoot(*node.parent, name).append(".").append(name(node));
}

Node* Followed(Node* node) {
  const Reference* reference = node ? std::get_if<Reference>(&node->value) : nullptr;
  return reference ? reference->target : node;
}

// The text that a member holds itself; empty when it holds none.
std::string OwnText(const Node* member) {
  const auto* text = member ? std::get_if<std::string>(&member->value) : nullptr;
  return text ? *text : std::string();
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
  return type == "Model" || type == "System" || type == "Analysis" ||
         (contents && contents->graphicSystem);
}

std::string_view Node::Type() const {
  if (contents) return contents->type;
  if (std::holds_alternative<Reference>(value)) return "Reference";
  if (std::holds_alternative<std::int64_t>(value)) return "IntDataMember";
  if (std::holds_alternative<double>(value)) return "RealDataMember";
  if (std::holds_alternative<bool>(value)) return "BoolDataMember";
  return "StringDataMember";
}

std::string Node::FullLocalVarname() const {
  return JoinFromRoot(*this, [](const Node& node) -> std::string_view { return node.varname; });
}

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
  const auto found = contents->childrenByName.find(name);
  return found == contents->childrenByName.end() ? nullptr : found->second;
}

Node* Node::AddChild(std::string name) {
  auto child = std::make_unique<Node>();
  child->varname = std::move(name);
  child->parent = this;
  if (!contents->childrenByName.try_emplace(child->varname, child.get()).second) return nullptr;
  return contents->children.emplace_back(std::move(child)).get();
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

std::string ValueText(const Model& model, const Node& member, std::string_view numberFormat) {
  if (const auto* text = std::get_if<std::string>(&member.value)) {
    if (member.varname != "global_value") return *text;
    if (text->empty()) return WorkingFile(model, *member.parent);
    return (model.folder / *text).generic_string();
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
  if (const auto* reference = std::get_if<Reference>(&member.value)) return reference->expression;
  if (const auto* text = std::get_if<std::string>(&member.value)) return *text;
  return ValueText(model, member);
}

void SetRawExpression(Node& member, std::string_view expression) {
  const char* const end = expression.data() + expression.size();
  std::int64_t integer = 0;
  const auto parsed = std::from_chars(expression.data(), end, integer);
  if (parsed.ec == std::errc() && parsed.ptr == end) {
    member.value = integer;
  } else if (expression == "true" || expression == "false") {
    member.value = expression == "true";
  } else if (expression.size() >= 2 && expression.starts_with('"') && expression.ends_with('"')) {
    member.value = std::string(expression.substr(1, expression.size() - 2));
  } else {
    member.value = std::string(expression);
  }
}

std::string ShortestText(double value) { return RealText(value); }

}  // namespace standin
