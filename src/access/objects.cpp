/*
 * Wraps the host's calls that fill an out parameter, so that each gives its result as a handle by
 * way of Obtain. The tests for pairs and children are built on these wrappers.
 */
#include "access/objects.h"

#include <string>

namespace pks2inp {

// The last argument of GetChildHandle is what separates this from MemberOf: true follows a
// reference at the end of the path, false hands out the reference.
ObjectHandle ChildOf(pksIObject& object, std::string_view path) {
  return ObjectHandle::Obtain([&](auto& out) { return object.GetChildHandle(out, path, true); });
}

ObjectHandle MemberOf(pksIObject& object, std::string_view path) {
  return ObjectHandle::Obtain([&](auto& out) { return object.GetChildHandle(out, path, false); });
}

ObjectHandle ParentOf(pksIObject& object) {
  return ObjectHandle::Obtain([&](auto& out) { return object.GetParentHandle(out); });
}

ObjectHandle SystemOf(pksIObject& object) {
  return ObjectHandle::Obtain([&](auto& out) { return object.GetSystemHandle(out); });
}

Handle<pksIModel> ModelOf(pksIObject& object) {
  return Handle<pksIModel>::Obtain([&](auto& out) { return object.GetModelHandle(out); });
}

Handle<pksIModelClient> ClientOf(pksIModel& model) {
  return Handle<pksIModelClient>::Obtain(
      [&](auto& out) { return model.GetModelClientHandle(out); });
}

ObjectHandle ReferencedObject(pksIDataMember& reference) {
  return ObjectHandle::Obtain([&](auto& out) { return reference.GetRefObjectHandle(out); });
}

ObjectHandle ObjectFromSymbol(pksIObject& system, std::string_view symbol) {
  return ObjectHandle::Obtain(
      [&](auto& out) { return system.GetObjectHandleFromSymbol(out, symbol); });
}

Handle<qzISession> HostSession() { return Handle<qzISession>::Obtain(qzISession::GetHandle); }

// Both tests are needed. The name "l" or "r" alone could belong to an ordinary child, and a child
// of a pair need not be one of its sides. The name is tested first, which spares most objects the
// call for the parent.
ObjectHandle PairOf(pksIObject& object) {
  const std::string varname = object.GetVarname();
  if (varname != "l" && varname != "r") return {};
  ObjectHandle parent = ParentOf(object);
  if (!parent || !parent->IsPair()) return {};
  return parent;
}

bool IsPairSide(pksIObject& object) { return static_cast<bool>(PairOf(object)); }

bool IsJoint(pksIObject& object) {
  const std::string type = object.GetType();
  return type == "Joint" || type == "JointPair";
}

bool HasChild(pksIObject& object, std::string_view path) {
  return static_cast<bool>(ChildOf(object, path));
}

void AppendHandleCopy(HandleList& list, pksIObject& object) {
  list.push_back(ObjectHandle::Duplicate(object));
}

}  // namespace pks2inp
