#include "senders/core/datasets.h"

#include "access/children.h"

namespace pks2inp {
namespace {

// Without its name, which is read after its value.
std::optional<DataSetMember> ReadValue(const Members& m, std::string_view hostType) {
  using Type = DataSetMemberType;
  if (hostType == "IntegerData")
    return DataSetMember{.type = Type::Integer, .value = m.Int("value")};
  if (hostType == "BooleanData")
    return DataSetMember{.type = Type::Boolean, .value = m.Flag("value")};
  if (hostType == "RealData") return DataSetMember{.type = Type::Real, .value = m.Real("value")};
  if (hostType == "StringData")
    return DataSetMember{.type = Type::String, .value = m.Text("value")};
  if (hostType == "OptionData" || hostType == "FileNameData") {
    return DataSetMember{.type = Type::Option, .value = m.Text("value")};
  }
  return std::nullopt;
}

}  // namespace

void EmitDataSet(ModelTraversal& traversal, int index, int count, pksIObject& dataset) {
  const EntityTriple entity{-1, dataset.GetVarname(), dataset.GetLabel()};
  std::vector<DataSetMember> members;
  for (const ObjectHandle& child : ChildObjects(dataset)) {
    std::optional<DataSetMember> member = ReadValue(Members(*child), child->GetType());
    if (!member) continue;
    member->name = child->GetVarname();
    members.push_back(std::move(*member));
  }
  traversal.modelWriter.SendOffDataSet({count, index}, entity, members);
}

}  // namespace pks2inp
