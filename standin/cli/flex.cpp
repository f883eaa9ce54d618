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

bool UpdateAndValidate(const Plugin& plugin, Model& model, Node& body) {
  bool updated = true;
  Node* flex = FlexbodyOf(body);
  if (flex && !MemberText(model, *flex, "ABAQUS.func_inp.global_value").empty()) {
    const auto handle = OpenNode(model, *flex).As<pksIFlexbody>();
    updated = FIND_EXPORT(plugin, UpdateFlexbodyData)(handle.Get());
  }
  return FIND_EXPORT(plugin, ValidateFlexbodyConnections)(OpenNode(model, body).Get()) && updated;
}

// The plug-in refuses some bodies without a word, and others after only warnings; either way the
// user is told which one it was.
bool Prepare(const Plugin& plugin, Model& model, Node& body) {
  const bool prepared = UpdateAndValidate(plugin, model, body);
  if (!prepared) {
    std::cerr << "pks-host: " << body.FullLocalVarname()
              << ": refused by the plug-in; check flex.ABAQUS.input_type and SolverMode.value\n";
  }
  return prepared;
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
