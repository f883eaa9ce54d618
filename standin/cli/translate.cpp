#include <charconv>
#include <stdexcept>
#include <utility>

#include "standin/cli/commands.h"
#include "standin/host.h"

namespace standin {
namespace {

// The object or group of that name, made if there is none.
Node& Group(Node& parent, const std::string& name) {
  Node* group = parent.Find(name);
  if (!group) group = parent.AddChild(name);
  if (group->IsDataMember()) group->contents = std::make_unique<Contents>();
  return *group;
}

void SetDeckPath(Model& model, const std::string& path) {
  Node& mode = Group(model.root, "SolverMode");
  int solver = 0;
  if (const Node* current = mode.Find("current_index")) {
    const std::string text = ValueText(model, *current);
    std::from_chars(text.data(), text.data() + text.size(), solver);
  }
  Node& file = Group(Group(mode, "_info_" + std::to_string(solver)), "solver_filename");
  Node* value = file.Child("value");
  if (!value) value = file.AddChild("value");
  value->value = path;
}

}  // namespace

bool Translate(const Plugin& plugin, Model& model, const std::optional<std::string>& deckPath) {
  if (deckPath) SetDeckPath(model, *deckPath);
  NumberIfComputed(plugin, model);
  if (!PrepareFlexBodies(plugin, model)) return false;

  bool completed = false;
  auto print = std::move(TheHost().log);
  TheHost().log = [&](std::string_view line) {
    completed = completed || line == "TRANSLATION COMPLETED";
    print(line);
  };
  FIND_EXPORT(plugin, WriteModel)(OpenModel(model).Get());
  TheHost().log = std::move(print);
  return completed;
}

}  // namespace standin
