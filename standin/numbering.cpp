#include "standin/numbering.h"

#include <fstream>
#include <limits>

#include "standin/object_handle.h"

namespace standin {
namespace {

const NumberingExports* plugin = nullptr;  // while a run is under way

double Computed(const Node& member, pksIDataMember* handle) {
  if (member.varname == "num") return plugin->evaluateNumber(handle);
  const bool isOutputId2 = member.varname == "id2" && member.parent->Type() == "Output";
  return (isOutputId2 ? plugin->evaluateOutputId2 : plugin->evaluateId)(handle);
}

double Validated(const Node& member, pksIDataMember* handle, double value) {
  if (member.varname == "num") {
    plugin->validateNumber(handle, &value);
  } else if (member.parent->Type() != "Output") {
    plugin->validateId(handle, &value);
  } else {
    (member.varname == "id" ? plugin->validateOutputId : plugin->validateOutputId2)(handle, &value);
  }
  return value;
}

std::string IdString(const Node& member, pksIDataMember* handle) {
  auto* evaluate = plugin->evaluateIdString;
  if (member.parent->Type() == "Graphic") evaluate = plugin->evaluateGraphicIdString;
  if (member.parent->Type() == "Output") evaluate = plugin->evaluateOutputIdString;
  std::string text;
  evaluate(handle, &text);
  return text;
}

void CallPlugin(Model& model, Node& member, pksIDataMember* handle) {
  if (member.varname == "idstring") {
    if (member.computed) member.value = model.Pooled(IdString(member, handle));
  } else if (auto* integer = std::get_if<std::int64_t>(&member.value)) {
    const double given = member.computed ? Computed(member, handle) : static_cast<double>(*integer);
    const double valid = Validated(member, handle, given);
    if (member.computed || valid != given) *integer = static_cast<std::int64_t>(valid);
  }
}

}  // namespace

void RunNumbering(Model& model, const NumberingExports& exports, const std::string& writerPath) {
  for (Node* member : model.evaluatedMembers) {
    member->evaluation = Evaluation::Due;
    if (member->computed) MakeComputed(*member);
  }
  // Not through OpenModel, which a test may make fail: only the plug-in's calls are to count.
  pksIObject* root = NewHandle(model, model.root);
  plugin = &exports;
  exports.run(root, writerPath.c_str());
  plugin = nullptr;
  root->ReleaseHandle();
}

void MakeComputed(Node& member) {
  member.computed = true;
  member.value = member.varname == "idstring" ? Value(Text()) : Value(std::int64_t{0});
}

void EvaluateMember(Model& model, Node& member) {
  const auto* reference = std::get_if<Reference>(&member.value);
  if (reference) return EvaluateMember(model, *reference->target);
  if (!plugin || member.evaluation != Evaluation::Due || !member.IsNumberingMember()) return;
  member.evaluation = Evaluation::UnderWay;
  auto* handle = static_cast<pksIDataMember*>(NewHandle(model, member));
  CallPlugin(model, member, handle);
  handle->ReleaseHandle();
  member.evaluation = Evaluation::Done;
}

void EvaluateNumberingMembers(Model& model) {
  if (!plugin) return;
  for (Node* member : model.evaluatedMembers) EvaluateMember(model, *member);
}

bool LoadTemplateTypes(std::string_view path) {
  std::ifstream file{std::string(path)};
  if (!file) return false;
  TheHost().templateTypes.clear();
  for (std::string word; file >> word;) {
    if (word.starts_with('#')) {
      file.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    } else {
      TheHost().templateTypes.emplace_back(word);
    }
  }
  return true;
}

}  // namespace standin
