#include "senders/core/datasets.h"

#include "access/children.h"

namespace pks2inp {
namespace {

std::optional<DataSetMember> ReadMember(pksIObject& child) {
  using Type = DataSetMemberType;
  const Members m(child);
  const std::string type = child.GetType();
  const std::string name = child.GetVarname();
  if (type == "IntegerData") return DataSetMember{name, Type::Integer, m.Int("value")};
  if (type == "BooleanData") return DataSetMember{name, Type::Boolean, m.Flag("value")};
  if (type == "RealData") return DataSetMember{name, Type::Real, m.Real("value")};
  if (type == "StringData") return DataSetMember{name, Type::String, m.Text("value")};
  if (type == "OptionData" || type == "FileNameData") {
    return DataSetMember{name, Type::Option, m.Text("value")};
  }
  return std::nullopt;
}

}  // namespace

void EmitDataSet(ModelTraversal& traversal, int index, int count, pksIObject& dataset) {
  std::vector<DataSetMember> members;
  for (const ObjectHandle& child : ChildObjects(dataset)) {
    if (auto member = ReadMember(*child)) members.push_back(std::move(*member));
  }
  traversal.modelWriter.SendOffDataSet({count, index},
                                       {-1, dataset.GetVarname(), dataset.GetLabel()}, members);
}

}  // namespace pks2inp
