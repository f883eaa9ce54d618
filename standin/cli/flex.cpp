#include <iostream>
#include <vector>

#include "standin/cli/commands.h"
#include "standin/host.h"

namespace standin {
namespace {

std::string MemberText(const Model& model, Node& object, std::string_view path) {
  const Node* member = object.Find(path);
  return member && member->IsDataMember() ? ValueText(model, *member) : std::string();
}

std::vector<Node*> FlexibleBodies(const Model& model) {
  std::vector<Node*> bodies;
  model.root.ForEachDescendant([&](Node& node) {
    if (node.Type() == "Body" && MemberText(model, node, "useflex") == "true") {
      bodies.push_back(&node);
    }
  });
  return bodies;
}

Node* FlexbodyOf(Node& body) {
  Node* flex = body.Find("flex");
  return flex && flex->IsFlexbody() ? flex : nullptr;
}

// What an export answered, and whether it posted a line on the way.
struct Answer {
  bool accepted = true;
  bool posted = false;

  bool IsSilentRefusal() const { return !accepted && !posted; }
};

template <class Export>
Answer Watch(const Export& call) {
  Answer answer;
  const LogWatch watch([&](std::string_view /*line*/) { answer.posted = true; });
  answer.accepted = call();
  return answer;
}

// The user is told of every body that the plug-in refuses, and where to look where it refused
// without a word. The warnings of an import that succeeds are no reason for a later refusal.
bool Prepare(const Plugin& plugin, Model& model, Node& body) {
  Answer update;
  Node* flex = FlexbodyOf(body);
  if (flex && !MemberText(model, *flex, "ABAQUS.func_inp.global_value").empty()) {
    const auto handle = OpenNode(model, *flex).As<pksIFlexbody>();
    update = Watch([&] { return FIND_EXPORT(plugin, UpdateFlexbodyData)(handle.Get()); });
  }
  const Answer check = Watch([&] {
    return FIND_EXPORT(plugin, ValidateFlexbodyConnections)(OpenNode(model, body).Get());
  });
  if (update.accepted && check.accepted) return true;
  std::cerr << "pks-host: " << body.FullLocalVarname() << ": refused by the plug-in";
  if (update.IsSilentRefusal() || check.IsSilentRefusal()) {
    std::cerr << "; check flex.ABAQUS.input_type and SolverMode.value";
  }
  std::cerr << '\n';
  return false;
}

void PrintNodes(Node& body) {
  const FlexMesh none;
  const Node* flex = FlexbodyOf(body);
  const FlexMesh& mesh = flex ? *flex->contents->flexMesh : none;
  std::cout << body.FullLocalVarname() << ": " << mesh.nodes.size() << " nodes, interface nodes:";
  for (const std::uint32_t id : mesh.interfaceIds) std::cout << ' ' << id;
  std::cout << '\n';
}

}  // namespace

bool PrepareFlexBodies(const Plugin& plugin, Model& model) {
  bool succeeded = true;
  for (Node* body : FlexibleBodies(model)) succeeded &= Prepare(plugin, model, *body);
  return succeeded;
}

bool Flex(const Plugin& plugin, Model& model) {
  bool succeeded = true;
  for (Node* body : FlexibleBodies(model)) {
    succeeded &= Prepare(plugin, model, *body);
    PrintNodes(*body);
  }
  return succeeded;
}

}  // namespace standin
