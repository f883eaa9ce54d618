// The commands of pks-host. Each answers whether the plug-in succeeded.
#pragma once

#include <optional>
#include <string>

#include "standin/cli/plugin.h"
#include "standin/tree.h"

namespace standin {

bool Translate(const Plugin& plugin, Model& model, const std::optional<std::string>& deckPath);

bool Number(const Plugin& plugin, Model& model);
// Runs the numbering, without printing, when the model has a computed member.
void NumberIfComputed(const Plugin& plugin, Model& model);

bool Flex(const Plugin& plugin, Model& model);
// What Flex does to the model, without its lines about the nodes.
bool PrepareFlexBodies(const Plugin& plugin, Model& model);

}  // namespace standin
