#include "standin/loader.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <limits>
#include <optional>
#include <set>
#include <unordered_set>
#include <utility>

#include "standin/command_blocks.h"
#include "standin/numbering.h"

namespace standin {
namespace {

// The depth of objects, and the length of a chain of references. It bounds every recursion.
constexpr int kMaxDepth = 200;

[[noreturn]] void Fail(const Node& node, std::string_view key, std::string_view problem) {
  std::string place = node.FullLocalVarname();
  if (!place.empty() && !key.empty()) place += '.';
  place += key;
  throw BadModelFile((place.empty() ? "top level" : place) + ": " + std::string(problem));
}

// Builds the tree from the parser's events.
class TreeBuilder final : public nlohmann::json::json_sax_t {
 public:
  explicit TreeBuilder(Model& model) : model(model) {}

  bool start_object(std::size_t /*size*/) override {
    if (numbers) FailHere("an array holds numbers only");
    if (IsAttribute()) FailHere("the value has the wrong type");
    if (open.size() == kMaxDepth) FailHere("objects are nested too deeply");
    Node& node = open.empty() ? model.root : AddChild(NodeKind::Group);
    if (open.empty()) {
      model.AddContents(node);
      node.type = model.Pooled("Model");
    }
    open.push_back({&node, {}});
    return true;
  }

  bool end_object() override {
    const Node& node = Current();
    if (node.graphicSystem && node.Type() != "Graphic" && node.Type() != "GraphicPair") {
      Fail(node, "$system", "only a Graphic or a GraphicPair can be a graphic system");
    }
    if (node.contents->graphicMesh && node.Type() != "Graphic") {
      Fail(node, "", "only a Graphic can have the arrays of a mesh");
    }
    if (&node == &model.root && node.Type() != "Model") {
      Fail(node, "$type", "the top object is a Model");
    }
    open.pop_back();
    return true;
  }

  bool key(string_t& name) override {
    currentKey = std::move(name);
    if (IsAttribute() && !open.back().attributes.insert(currentKey).second) {
      FailHere("repeated key");
    }
    return true;
  }

  bool start_array(std::size_t /*size*/) override {
    if (numbers) FailHere("an array holds numbers only");
    numbers.emplace();
    return true;
  }

  bool end_array() override {
    const std::vector<double> values = *std::exchange(numbers, std::nullopt);
    if (Current().IsFlexbody() && SetFlexArray(values)) return true;
    if (GraphicMesh::IsArrayKey(currentKey)) return SetMeshArray(values);
    std::string text;
    for (const double value : values) text.append(text.empty() ? "" : ", ") += ElementText(value);
    if (IsAttribute()) FailHere("unknown key, or a value of the wrong type");
    return Store(model.Pooled(text));
  }

  bool null() override {
    if (numbers) FailHere("an array holds numbers only");
    Node& member = AddChild();
    if (!member.IsNumberingMember()) FailHere("only num, id, id2 and idstring can be computed");
    MakeComputed(member);
    return true;
  }
  bool boolean(bool value) override { return Store(value); }
  bool number_integer(number_integer_t value) override { return StoreNumber(value); }
  bool number_unsigned(number_unsigned_t value) override {
    if (value > std::numeric_limits<std::int64_t>::max()) {
      return StoreNumber(static_cast<double>(value));
    }
    return StoreNumber(static_cast<std::int64_t>(value));
  }
  bool number_float(number_float_t value, const string_t& /*text*/) override {
    return StoreNumber(value);
  }
  bool string(string_t& text) override {
    if (IsAttribute() || !text.starts_with('@')) return Store(model.Pooled(text));
    text.erase(0, 1);
    return text.starts_with('@') ? Store(model.Pooled(text)) : Store(Reference{model.Pooled(text)});
  }
  bool binary(binary_t& /*bytes*/) override { return false; }

  bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                   const nlohmann::json::exception& error) override {
    const std::string_view message = error.what();  // "[name of the exception] text"
    Fail(open.empty() ? model.root : Current(), "", message.substr(message.find(' ') + 1));
  }

 private:
  struct OpenObject {
    Node* node;
    std::set<std::string> attributes;
  };

  // Whole numbers are written out, since a list may hold ids.
  static std::string ElementText(double value) {
    const bool whole = std::abs(value) < 1e15 && value == std::trunc(value);
    return whole ? std::to_string(static_cast<std::int64_t>(value)) : ShortestText(value);
  }

  bool IsAttribute() const { return currentKey.starts_with('$'); }

  Node& Current() const {
    if (open.empty()) Fail(model.root, "", "a model is a JSON object");
    return *open.back().node;
  }

  [[noreturn]] void FailHere(std::string_view problem) const {
    Fail(Current(), currentKey, problem);
  }

  Node& AddChild(NodeKind kind = NodeKind::DataMember) const {
    Node* child = model.AddChild(Current(), currentKey, kind);
    if (!child) FailHere("repeated key");
    return *child;
  }

  template <class Number>
  bool StoreNumber(Number value) {
    if (!numbers) return Store(value);
    numbers->push_back(static_cast<double>(value));
    return true;
  }

  bool Store(const Value& value) {
    if (numbers) FailHere("an array holds numbers only");
    if (IsAttribute()) {
      SetAttribute(Current(), value);
    } else {
      AddChild().value = value;
    }
    return true;
  }

  void SetAttribute(Node& node, const Value& value) const {
    Contents& contents = *node.contents;
    const auto set = [&]<class T>(T& field) {
      if (!std::holds_alternative<T>(value)) FailHere("the value has the wrong type");
      field = std::get<T>(value);
    };
    if (currentKey == "$type") return set(node.type);
    if (currentKey == "$label") return set(contents.label);
    if (currentKey == "$listed_as") {
      set(contents.listedAs);
      node.isCommand = !contents.listedAs.IsEmpty();
      return;
    }
    if (currentKey == "$active") return set(node.active);
    if (currentKey == "$implicit") return set(contents.implicit);
    if (currentKey == "$system") return set(node.graphicSystem);
    FailHere("unknown key");
  }

  // False when the key is not one of a flexible body's arrays.
  bool SetFlexArray(const std::vector<double>& values) const {
    FlexMesh& mesh = *Current().contents->flexMesh;
    if (currentKey == "$nodes") {
      if (!mesh.ReadNodes(values)) FailHere("a node is four numbers: its id, x, y and z");
    } else if (currentKey == "$interface_nodes") {
      if (!mesh.ReadInterfaceIds(values)) FailHere("the array holds node ids only");
    } else {
      return false;
    }
    return true;
  }

  bool SetMeshArray(const std::vector<double>& values) const {
    std::unique_ptr<GraphicMesh>& mesh = Current().contents->graphicMesh;
    if (!mesh) mesh = std::make_unique<GraphicMesh>();
    Current().hasMesh = true;
    if (!mesh->ReadArray(currentKey, values)) FailHere("the array holds node positions only");
    return true;
  }

  Model& model;
  std::vector<OpenObject> open;
  std::string currentKey;
  std::optional<std::vector<double>> numbers;  // of the array being read
};

// Gives every reference its target. A path may lead through references further down the file.
class ReferenceResolver {
 public:
  Node* Resolve(Node* node) {
    Reference* reference = node ? std::get_if<Reference>(&node->value) : nullptr;
    if (!reference) return node;
    if (reference->target) return reference->target;
    if (!underWay.insert(node).second) Fail(*node, "", "the reference leads back to itself");
    if (underWay.size() > kMaxDepth) Fail(*node, "", "the chain of references is too long");
    for (Node* system = node->System(); system && !reference->target; system = system->System()) {
      reference->target = Walk(system, reference->expression);
    }
    if (!reference->target) {
      Fail(*node, "", "\"@" + std::string(reference->expression) + "\" refers to nothing");
    }
    underWay.erase(node);
    return reference->target;
  }

 private:
  Node* Walk(Node* node, std::string_view path) {
    const std::size_t end = path.size();
    for (std::size_t first = 0; node && first <= end;) {
      const std::size_t dot = std::min(path.find('.', first), end);
      node = Resolve(node->Child(path.substr(first, dot - first)));
      first = dot + 1;
    }
    return node;
  }

  std::unordered_set<const Node*> underWay;
};

}  // namespace

std::unique_ptr<Model> LoadModel(const std::filesystem::path& file) {
  std::ifstream text(file, std::ios::binary);
  if (!text) throw BadModelFile(file.string() + ": cannot open the file");
  return LoadModel(text, file);
}

std::unique_ptr<Model> LoadModel(std::istream& text, const std::filesystem::path& file) {
  auto model = std::make_unique<Model>();
  model->root.varname = model->Pooled("MODEL");
  model->folder = std::filesystem::absolute(file).parent_path();
  try {
    TreeBuilder builder(*model);
    nlohmann::json::sax_parse(text, &builder);
    ReferenceResolver resolver;
    model->root.ForEachDescendant([&](Node& node) { resolver.Resolve(&node); });
    model->ListNodes();
    ChooseCommandBlocks(*model);
  } catch (const std::runtime_error& error) {  // ours, or a read error of the stream
    throw BadModelFile(file.string() + ": " + error.what());
  }
  return model;
}

}  // namespace standin
