#include <iostream>

#include "standin/cli/commands.h"
#include "standin/numbering.h"

namespace standin {
namespace {

void RunPluginNumbering(const Plugin& plugin, Model& model) {
  const NumberingExports exports{FIND_EXPORT(plugin, RunIdNumUserEvaluationOrder),
                                 FIND_EXPORT(plugin, EvaluateNumberDataMember),
                                 FIND_EXPORT(plugin, ValidateNumberDataMember),
                                 FIND_EXPORT(plugin, EvaluateIdDataMember),
                                 FIND_EXPORT(plugin, ValidateIdDataMember),
                                 FIND_EXPORT(plugin, ValidateOutputIdDataMember),
                                 FIND_EXPORT(plugin, EvaluateOutputId2DataMember),
                                 FIND_EXPORT(plugin, ValidateOutputId2DataMember),
                                 FIND_EXPORT(plugin, EvaluateIdString),
                                 FIND_EXPORT(plugin, EvaluateGraphicIdString),
                                 FIND_EXPORT(plugin, EvaluateOutputIdString)};
  RunNumbering(model, exports, plugin.Path().string());
}

}  // namespace

bool Number(const Plugin& plugin, Model& model) {
  RunPluginNumbering(plugin, model);
  model.root.ForEachDescendant([&](const Node& node) {
    if (!node.IsNumberingMember()) return;
    std::cout << node.FullLocalVarname() << ' ' << ValueText(model, node) << '\n';
  });
  return true;  // a run has no way to report a failure
}

void NumberIfComputed(const Plugin& plugin, Model& model) {
  bool hasComputed = false;
  model.root.ForEachDescendant([&](const Node& node) { hasComputed |= node.computed; });
  if (hasComputed) RunPluginNumbering(plugin, model);
}

}  // namespace standin
