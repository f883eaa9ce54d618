#include "standin/command_blocks.h"

namespace standin {
namespace {

bool ConditionHolds(const Model& model, Node& block) {
  const Node* condition = block.Find("_expr");
  return condition && ValueText(model, *condition) == "true";
}

void ChooseBlock(const Model& model, const Node& commandSet) {
  const Node* chosen = nullptr;
  commandSet.ForEachDescendant([&](Node& block) {
    if (block.Type() != "CSIfBlock") return;
    if (!chosen && ConditionHolds(model, block)) chosen = &block;
    block.ForEachDescendant([&](Node& node) {
      if (node.isCommand) node.contents->listed = &block == chosen;
    });
  });
}

}  // namespace

void ChooseCommandBlocks(Model& model) {
  for (const Node* commandSet : model.commandSets) ChooseBlock(model, *commandSet);
}

}  // namespace standin
