#include "standin/host.h"

#include "host/session.h"
#include "standin/command_blocks.h"
#include "standin/flexbody_handle.h"
#include "standin/numbering.h"
#include "standin/object_handle.h"

namespace standin {
namespace {

int Post(std::string_view line) {
  if (TheHost().Refuses()) return kFailed;
  if (TheHost().log) TheHost().log(line);
  return kOk;
}

class SessionHandle final : public CountedHandle<qzISession> {
 public:
  int PostMessageToLog(std::string_view text) override { return Post(text); }
};

class ClientHandle final : public CountedHandle<pksIModelClient> {
 public:
  int LoadWriterTemplates(std::string_view path) override {
    return !TheHost().Refuses() && LoadTemplateTypes(path) ? kOk : kFailed;
  }
  int GetWriterTemplateEntityTypeList(qzStlVector<qzString>& types) override {
    if (TheHost().Refuses()) return kFailed;
    types = TheHost().templateTypes;
    return kOk;
  }
  int PostMessageToLog(std::string_view text, int /*level*/) override { return Post(text); }
};

class ModelHandle final : public NodeHandle<pksIModel> {
 public:
  using NodeHandle::NodeHandle;

  int Evaluate() override {
    if (TheHost().Refuses()) return kFailed;
    EvaluateNumberingMembers(model);
    ChooseCommandBlocks(model);
    return kOk;
  }
  int GetModelClientHandle(pksIModelClient*& client) override {
    if (TheHost().Refuses()) return kFailed;
    client = new ClientHandle;
    return kOk;
  }
};

class DataMemberHandle final : public NodeHandle<pksIDataMember> {
 public:
  using NodeHandle::NodeHandle;

  std::string GetEvaluatedValue(std::string_view numberFormat, bool /*flag*/) override {
    EvaluateMember(model, node);
    return ValueText(model, node, numberFormat);
  }
  std::string GetRawExpression() override { return RawExpression(model, node); }
  int SetRawExpression(std::string_view expression) override {
    if (TheHost().Refuses()) return kFailed;
    standin::SetRawExpression(model, node, expression);
    return kOk;
  }
  int Evaluate() override {
    if (TheHost().Refuses()) return kFailed;
    EvaluateMember(model, node);
    return kOk;
  }
  std::string GetErrorCode() override {
    return node.evaluation == Evaluation::UnderWay ? "Circular Reference" : "No Error";
  }
  bool IsOverridden() override { return !node.computed; }
  bool IsResolved() override { return std::holds_alternative<Reference>(node.value); }
  int GetRefObjectHandle(pksIObject*& object) override {
    const auto* reference = std::get_if<Reference>(&node.value);
    return GiveHandle(model, reference ? reference->target : nullptr, object);
  }
};

bool Passes(std::string_view type, std::string_view filter) {
  if (filter.empty()) return true;
  for (std::size_t bar = filter.find('|'); bar != filter.npos; bar = filter.find('|')) {
    if (filter.substr(0, bar) == type) return true;
    filter.remove_prefix(bar + 1);
  }
  return filter == type;
}

bool IsListed(const Node& node, std::string_view filter) {
  if (!node.isCommand) return Passes(node.Type(), filter);
  return node.contents->listed &&
         (Passes(node.Type(), filter) || Passes(node.contents->listedAs, filter));
}

}  // namespace

Host& TheHost() {
  static Host host;
  return host;
}

pks2inp::ObjectHandle OpenModel(Model& model) { return OpenNode(model, model.root); }

pks2inp::ObjectHandle OpenNode(Model& model, Node& node) {
  return pks2inp::ObjectHandle::Obtain([&](auto& out) { return GiveHandle(model, &node, out); });
}

pksIObject* NewHandle(Model& model, Node& node) {
  if (node.IsDataMember()) return new DataMemberHandle(model, node);
  if (!node.parent) return new ModelHandle(model, node);
  if (!node.hasMesh) return new NodeHandle<pksIObject>(model, node);
  if (node.IsFlexbody()) return NewFlexbodyHandle(model, node);
  return NewMeshHandle(model, node);
}

int GiveHandle(Model& model, Node* node, pksIObject*& handle) {
  if (TheHost().Refuses() || !node) return kFailed;
  handle = NewHandle(model, *node);
  return kOk;
}

std::vector<Node*> ListChildren(const Node& node, bool dataMembers, std::string_view typeFilter) {
  std::vector<Node*> listed;
  if (node.IsDataMember() || (!dataMembers && !node.hasObjects)) return listed;
  for (const NamedChild& child : node.contents->children) {
    const bool wanted = dataMembers ? child.node->IsDataMember() : child.node->IsObject();
    if (wanted && IsListed(*child.node, typeFilter)) listed.push_back(child.node);
  }
  return listed;
}

std::vector<Node*> ListDescendants(const Model& model, const Node& node,
                                   std::string_view typeFilter) {
  std::vector<Node*> listed;
  const auto list = [&](Node& descendant) {
    if (descendant.IsObject() && IsListed(descendant, typeFilter)) listed.push_back(&descendant);
  };
  if (&node == &model.root) {
    for (Node* object : model.objects) list(*object);
  } else {
    node.ForEachDescendant(list);
  }
  return listed;
}

}  // namespace standin

int qzISession::GetHandle(qzISession*& session) {
  if (standin::TheHost().Refuses()) return standin::kFailed;
  session = new standin::SessionHandle;
  return standin::kOk;
}
