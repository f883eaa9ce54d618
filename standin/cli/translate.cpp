#include <charconv>

#include "standin/cli/commands.h"
#include "standin/host.h"

namespace standin {
namespace {

// The object or group of that name, made if there is none.
Node& Group(Model& model, Node& parent, const std::string& name) {
  Node* group = parent.Find(name);
  if (!group) return *model.AddChild(parent, name, NodeKind::Group);
  if (group->IsDataMember()) model.AddContents(*group);
  return *group;
}

void SetDeckPath(Model& model, const std::string& path) {
  Node& mode = Group(model, model.root, "SolverMode");
  int solver = 0;
  if (const Node* current = mode.Find("current_index")) {
    const std::string text = ValueText(model, *current);
    std::from_chars(text.data(), text.data() + text.size(), solver);
  }
  Node& file =
      Group(model, Group(model, mode, "_info_" + std::to_string(solver)), "solver_filename");
  Node* value = file.Child("value");
  if (!value) value = model.AddChild(file, "value");
  value->value = model.Pooled(path);
}

}  // namespace

bool Translate(const Plugin& plugin, Model& model, const std::optional<std::string>& deckPath) {
  if (deckPath) SetDeckPath(model, *deckPath);
  NumberIfComputed(plugin, model);
  if (!PrepareFlexBodies(plugin, model)) return false;

  bool completed = false;
  const LogWatch watch(
      [&](std::string_view line) { completed |= line == "TRANSLATION COMPLETED"; });
  FIND_EXPORT(plugin, WriteModel)(OpenModel(model).Get());
  return completed;
}

}  // namespace standin
