// The handles that the stand-in gives out. Each is an object of its own, so that the sanitizers see
// one that is used after its release.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/model_access.h"
#include "standin/host.h"
#include "standin/tree.h"

namespace standin {

inline constexpr int kOk = 0;
inline constexpr int kFailed = 1;

// A new handle of the node, of the class that suits it.
pksIObject* NewHandle(Model& model, Node& node);
// The same as a host call, which fails for a null node.
int GiveHandle(Model& model, Node* node, pksIObject*& handle);

std::vector<Node*> ListChildren(const Node& node, bool dataMembers, std::string_view typeFilter);
std::vector<Node*> ListDescendants(const Model& model, const Node& node,
                                   std::string_view typeFilter);

template <class Interface>
class CountedHandle : public Interface {
 public:
  CountedHandle() { ++TheHost().liveHandles; }
  void ReleaseHandle() final {
    --TheHost().liveHandles;
    delete this;
  }
};

// Lets one handle find the node behind another, whatever their interfaces.
struct NodeHolder {
  Model& model;
  Node& node;
};

// The operations of pksIObject, for that interface or one derived from it.
template <class Interface>
class NodeHandle : public CountedHandle<Interface>, public NodeHolder {
 public:
  NodeHandle(Model& model, Node& node) : NodeHolder{model, node} {}

  std::string GetType() override { return std::string(node.Type()); }
  std::string GetVarname() override {
    Heard("GetVarname");
    return std::string(node.varname);
  }
  std::string GetLabel() override {
    Heard("GetLabel");
    return std::string(node.Label());
  }
  std::string GetFullVarname(bool local) override {
    return local ? node.FullLocalVarname() : node.FullVarname();
  }
  std::string GetFullLocalVarname() override {
    Heard("GetFullLocalVarname");
    return node.FullLocalVarname();
  }
  std::string GetFullLocalLabel() override {
    Heard("GetFullLocalLabel");
    return node.FullLocalLabel();
  }

  bool GetState() override { return node.active; }
  bool IsDataMember() override { return node.IsDataMember(); }
  bool IsPair() override { return node.Type().ends_with("Pair"); }
  bool IsSystem() override { return node.IsSystem(); }
  bool IsGraphic() override { return node.Type() == "Graphic"; }
  bool IsImplicit() override { return !node.IsDataMember() && node.contents->implicit; }
  bool IsEqual(pksIObject* other) override {
    const auto* holder = dynamic_cast<NodeHolder*>(other);
    return holder && &holder->node == &node;
  }

  int GetObjectHandle(pksIObject*& copy) override { return GiveHandle(model, &node, copy); }
  int GetParentHandle(pksIObject*& parent) override {
    return GiveHandle(model, node.parent, parent);
  }
  int GetSystemHandle(pksIObject*& system) override {
    return GiveHandle(model, node.System(), system);
  }
  int GetModelHandle(pksIModel*& root) override {
    if (TheHost().Refuses()) return kFailed;
    root = static_cast<pksIModel*>(NewHandle(model, model.root));
    return kOk;
  }
  int GetObjectHandleFromSymbol(pksIObject*& object, std::string_view symbol) override {
    return GiveHandle(model, node.Lookup(symbol), object);
  }
  int GetChildHandle(pksIObject*& child, std::string_view path, bool followReference) override {
    if (TheHost().childAskedFor) TheHost().childAskedFor(path, followReference);
    return GiveHandle(model, node.Find(path, followReference), child);
  }

  int BeginChildFastGet(bool /*flag1*/, bool dataMembers, bool /*flag3*/,
                        std::string_view typeFilter) override {
    return Begin(ListChildren(node, dataMembers, typeFilter));
  }
  int BeginFlatListFastGet(std::string_view typeFilter, bool recursive) override {
    return Begin(recursive ? ListDescendants(model, node, typeFilter)
                           : ListChildren(node, false, typeFilter));
  }
  int GetNumberOfChildren() override { return listed ? static_cast<int>(listed->size()) : 0; }
  int GetChildHandleByIdx(pksIObject*& child, int position) override {
    const bool inRange = position >= 1 && position <= GetNumberOfChildren();
    return GiveHandle(model, inRange ? (*listed)[position - 1] : nullptr, child);
  }
  void EndChildFastGet() override {
    --TheHost().openIterations;
    listed.reset();
  }

 private:
  void Heard(std::string_view call) const {
    if (TheHost().nameAskedFor) TheHost().nameAskedFor(call, node.varname);
  }

  int Begin(std::vector<Node*> nodes) {
    if (TheHost().Refuses()) return kFailed;
    ++TheHost().openIterations;
    listed = std::make_unique<std::vector<Node*>>(std::move(nodes));
    return kOk;
  }

  // While an iteration is open. Apart from the handle, which stays small: many are held at once.
  std::unique_ptr<std::vector<Node*>> listed;
};

}  // namespace standin
