/*
 * Sends a data set as one list of typed members gathered from its child objects. The host type of
 * a child picks the member type, and the member type picks how the child's "value" is read. A
 * child of another type is skipped, and a data set left with no members is still sent, with an
 * empty list.
 */
#include "senders/core/datasets.h"

#include "access/children.h"

namespace pks2inp {
namespace {

// None for a child that a data set does not list.
std::optional<DataSetMemberType> MemberType(std::string_view hostType) {
  using Type = DataSetMemberType;
  if (hostType == "IntegerData") return Type::Integer;
  if (hostType == "BooleanData") return Type::Boolean;
  if (hostType == "RealData") return Type::Real;
  if (hostType == "StringData") return Type::String;
  // A file name travels as an option, so ReadValue reads it as text.
  if (hostType == "OptionData" || hostType == "FileNameData") return Type::Option;
  return std::nullopt;
}

decltype(DataSetMember::value) ReadValue(const Members& m, DataSetMemberType type) {
  switch (type) {
    case DataSetMemberType::Integer:
      return m.Int("value");
    case DataSetMemberType::Boolean:
      return m.Flag("value");
    case DataSetMemberType::Real:
      return m.Real("value");
    case DataSetMemberType::String:
    case DataSetMemberType::Option:
      return m.Text("value");
  }
  return {};
}

}  // namespace

// A member's value is read before its name.
void EmitDataSet(ModelTraversal& traversal, int index, int count, pksIObject& dataset) {
  // A data set goes out with -1 as its id, beside its variable name and label.
  const EntityTriple entity{-1, dataset.GetVarname(), dataset.GetLabel()};
  std::vector<DataSetMember> members;
  for (const ObjectHandle& child : ChildObjects(dataset)) {
    const std::optional<DataSetMemberType> type = MemberType(child->GetType());
    if (!type) continue;
    // The name is left out here and set by the next statement, which keeps the two host reads in
    // order.
    DataSetMember member{.type = *type, .value = ReadValue(Members(*child), *type)};
    member.name = child->GetVarname();
    members.push_back(std::move(member));
  }
  traversal.modelWriter.SendOffDataSet({count, index}, entity, members);
}

}  // namespace pks2inp
