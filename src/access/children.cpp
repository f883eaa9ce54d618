/*
 * Reads an object's children through the host's begin, get and end calls and gathers them in
 * handle lists. ChildIteration pairs a begin with its end for both kinds of list: the direct
 * children, where a refused child is skipped, and the flat list, where one stops the collection.
 * CollectChildrenByTypeOrder then regroups the flat list.
 */
#include "access/children.h"

#include <functional>
#include <map>
#include <utility>

#include "access/objects.h"
#include "text/text.h"

namespace pks2inp {
namespace {

// An iteration of the host over an object's children; it ends with this scope.
class ChildIteration {
 public:
  // The begin call has already run as the argument, and 0 means that it succeeded. Only then is
  // there an iteration to count or to end.
  ChildIteration(pksIObject& object, int beginStatus) : object(object), begun(beginStatus == 0) {}
  ChildIteration(const ChildIteration&) = delete;
  ChildIteration& operator=(const ChildIteration&) = delete;
  ~ChildIteration() {
    if (begun) object.EndChildFastGet();
  }

  bool Begun() const { return begun; }
  int Count() const { return begun ? object.GetNumberOfChildren() : 0; }
  ObjectHandle At(int position) const {
    return ObjectHandle::Obtain(
        [&](auto& out) { return object.GetChildHandleByIdx(out, position); });
  }

 private:
  pksIObject& object;
  bool begun;
};

HandleList DirectChildren(pksIObject& object, bool dataMembers, std::string_view typeFilter) {
  const ChildIteration iteration(object,
                                 object.BeginChildFastGet(false, dataMembers, false, typeFilter));
  HandleList children;
  // The host's positions start at 1.
  for (int position = 1, count = iteration.Count(); position <= count; ++position) {
    if (ObjectHandle child = iteration.At(position)) children.push_back(std::move(child));
  }
  return children;
}

using TypeOrderMap = std::map<std::string_view, std::size_t, std::less<>>;

// A name that stands twice keeps its last position.
TypeOrderMap BuildTypeOrderMap(const std::vector<std::string_view>& names) {
  TypeOrderMap order;
  for (std::size_t position = 0; position < names.size(); ++position) {
    order[names[position]] = position;
  }
  return order;
}

bool RefersTo(pksIObject& entity, std::string_view member, pksIObject& body) {
  const ObjectHandle referenced = ChildOf(entity, member);
  return referenced && referenced->IsEqual(&body);
}

}  // namespace

HandleList ChildObjects(pksIObject& object, std::string_view typeFilter) {
  return DirectChildren(object, false, typeFilter);
}

HandleList ChildDataMembers(pksIObject& object) { return DirectChildren(object, true, ""); }

bool CollectChildren(pksIObject& object, std::string_view typeFilter, HandleList& list) {
  const ChildIteration iteration(object, object.BeginFlatListFastGet(typeFilter, true));
  for (int position = 1; position <= iteration.Count(); ++position) {
    ObjectHandle child = iteration.At(position);
    // What was appended before the refusal stays in the list.
    if (!child) return false;
    list.push_back(std::move(child));
  }
  return iteration.Begun();
}

bool CollectChildrenByTypeOrder(pksIObject& object, std::string_view typeFilter, HandleList& list) {
  if (!CollectChildren(object, typeFilter, list)) return false;
  const std::vector<std::string_view> names = Split(typeFilter, '|');
  // The keys are views into the filter's text, so the map must not outlive it.
  const TypeOrderMap order = BuildTypeOrderMap(names);
  std::vector<HandleList> groups(names.size());
  // The whole list is taken, so entries that it held before the call are regrouped too. With
  // "Joint|Bush", the list Bush A, Joint B, Bush C becomes B, A, C: within a type the order stays.
  for (ObjectHandle& child : std::exchange(list, {})) {
    const auto found = order.find(child->GetType());
    // A type that the filter does not name joins the first group, so its object is not lost.
    groups[found == order.end() ? 0 : found->second].push_back(std::move(child));
  }
  for (HandleList& group : groups) {
    for (ObjectHandle& child : group) list.push_back(std::move(child));
  }
  return true;
}

std::vector<pksIObject*> CollectEntitiesOnBody(pksIObject& body, const HandleList& candidates) {
  std::vector<pksIObject*> attached;
  for (const ObjectHandle& candidate : candidates) {
    // An entity with both ends on the body is still listed once.
    if (RefersTo(*candidate, "b1", body) || RefersTo(*candidate, "b2", body)) {
      attached.push_back(candidate.Get());
    }
  }
  return attached;
}

}  // namespace pks2inp
