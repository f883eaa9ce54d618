/*
 * Computes the values that the fields of an ID scheme are filled with. SchemeFieldValue looks a
 * letter up in kSchemeLetters and calls the function in its row, which starts at the entity and
 * follows its parent, body, joint, marker or point as needed. Numbers and IDs are read through
 * ReadUnsigned, and nothing is kept between calls. A link that leads nowhere becomes an empty
 * handle, which ValueOf turns into 0; PointNumber alone has a second answer, kNoPoint.
 */
#include "numbering/entity_values.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

#include "access/members.h"
#include "access/objects.h"
#include "base/tables.h"
#include "text/numbers.h"

namespace pks2inp {
namespace {

// Fills the P field when there is no point to name, which keeps that case apart from the 0 of a
// number that is missing.
constexpr std::uint32_t kNoPoint = 9;

constexpr std::array<std::string_view, 5> kKindsOnBody = {"Marker", "Cylinder", "Sphere", "Tire",
                                                          "Mesh"};
constexpr std::array<std::string_view, 7> kKindsOnFirstBody = {
    "Bush", "Coupler", "SpringDamper", "Joint", "Force", "Beam", "Output"};

std::uint32_t ValueOf(const ObjectHandle& object, std::string_view member) {
  return object ? ReadUnsigned(*object, member) : 0;
}

ObjectHandle ResolvedObject(const Handle<pksIDataMember>& member) {
  return member && member->IsResolved() ? ReferencedObject(*member) : ObjectHandle();
}

// The object that a member refers to, or the child itself when it is no data member.
ObjectHandle ResolveReference(pksIObject& object, std::string_view name) {
  ObjectHandle child = MemberOf(object, name);
  if (!child || !child->IsDataMember()) return child;
  return ResolvedObject(std::move(child).As<pksIDataMember>());
}

// A graphic answers with its "type" member, such as "Cylinder", so that graphics and other
// entities can be looked up in the same tables of kinds.
std::string KindOf(pksIObject& entity) {
  return entity.IsGraphic() ? Members(entity).Text("type") : NumberingTypeName(entity);
}

// Follows "jt" to the first object that is no motion; empty when the motions form a ring.
ObjectHandle DrivenJoint(pksIObject& motion) {
  ObjectHandle joint = ResolveReference(motion, "jt");
  ObjectHandle landmark;  // moves on at doubling distances, so any ring comes back to it
  // The landmark is replaced after steps 1, 2, 4, 8 and so on. With motions A and B that refer to
  // each other, it is A after step 1 and B after step 2; step 4 arrives at B again and gives up. A
  // landmark that stayed at the first motion would miss a ring that is entered further on.
  for (std::size_t steps = 1; joint && KindOf(*joint) == "Motion"; ++steps) {
    if (landmark && landmark->IsEqual(joint.Get())) return {};
    ObjectHandle passed = std::exchange(joint, ResolveReference(*joint, "jt"));
    if (std::has_single_bit(steps)) landmark = std::move(passed);
  }
  return joint;
}

// An entity that joins two bodies counts as part of the one under "b1". A motion takes the body of
// the joint it drives; as DrivenJoint never returns a motion, the recursion goes one level deep at
// the most.
ObjectHandle FindOwningBody(pksIObject& entity) {
  const std::string kind = KindOf(entity);
  if (kind == "Body" || kind == "Flexbody") return ObjectHandle::Duplicate(entity);
  if (std::ranges::count(kKindsOnBody, kind) != 0) return ResolveReference(entity, "body");
  if (std::ranges::count(kKindsOnFirstBody, kind) != 0) return ResolveReference(entity, "b1");
  const ObjectHandle joint = kind == "Motion" ? DrivenJoint(entity) : ObjectHandle();
  return joint ? FindOwningBody(*joint) : ObjectHandle();
}

// 1 for the left side of a pair, 2 for the right, 3 for a single entity.
std::uint32_t PairSideValue(pksIObject& entity) {
  const ObjectHandle parent = ParentOf(entity);
  if (!parent) return 0;
  if (!parent->IsPair()) return 3;
  const ObjectHandle left = ChildOf(*parent, "l");
  if (!left) return 0;
  return left->IsEqual(&entity) ? 1 : 2;
}

std::uint32_t SystemNumValue(pksIObject& entity) {
  // The search begins at the parent, so a system gets the number of the system around it, not its
  // own, and the top of the model gets 0.
  ObjectHandle ancestor = ParentOf(entity);
  while (ancestor && !ancestor->IsSystem()) ancestor = ParentOf(*ancestor);
  return ValueOf(ancestor, "num");
}

std::uint32_t OwnNumValue(pksIObject& entity) { return ReadUnsigned(entity, "num"); }
std::uint32_t OwningBodyNum(pksIObject& entity) { return ValueOf(FindOwningBody(entity), "num"); }
std::uint32_t OwningBodyId(pksIObject& entity) { return ValueOf(FindOwningBody(entity), "id"); }
std::uint32_t IMarkerId(pksIObject& entity) { return ValueOf(ResolveReference(entity, "i"), "id"); }

// An origin that is not resolved gives 0 here, not kNoPoint.
std::uint32_t OriginPointNum(pksIObject& marker) {
  return ValueOf(ResolvedObject(MemberOf(marker, "origin").As<pksIDataMember>()), "num");
}

std::uint32_t PointNumber(pksIObject& entity) {
  const std::string type = NumberingTypeName(entity);
  if (type == "Point") return OwnNumValue(entity);
  if (type == "Marker") {
    const std::string varname = entity.GetVarname();
    // A marker called "l" or "r" that is no side of a pair gets kNoPoint, and its origin is not
    // looked at.
    const bool onlyNamedAsSide = (varname == "l" || varname == "r") && !IsPairSide(entity);
    return onlyNamedAsSide ? kNoPoint : OriginPointNum(entity);
  }
  if (type != "Joint" && type != "Output") return kNoPoint;
  const ObjectHandle point = ResolveReference(entity, type == "Joint" ? "origin" : "p1");
  return point ? OwnNumValue(*point) : kNoPoint;
}

struct SchemeLetter {
  char letter;
  std::uint32_t (*value)(pksIObject& entity);
};

// Case matters: "B" is the number of the owning body and "b" its ID. "I" has no row, because
// SchemeCandidates handles free digits before it asks for a value.
constexpr SchemeLetter kSchemeLetters[] = {
    {'L', PairSideValue}, {'S', SystemNumValue}, {'E', OwnNumValue}, {'B', OwningBodyNum},
    {'b', OwningBodyId},  {'P', PointNumber},    {'m', IMarkerId},
};

}  // namespace

std::string NumberingTypeName(pksIObject& entity) {
  std::string type = entity.GetType();
  if (type == "Model" || type == "Analysis") return "System";
  return type;
}

std::uint32_t ReadUnsigned(pksIObject& object, std::string_view path) {
  return ParseUnsigned(Members(object).Text(path));
}

std::uint32_t SchemeFieldValue(char letter, pksIObject& entity) {
  const SchemeLetter* row = FindRow(kSchemeLetters, &SchemeLetter::letter, letter);
  return row ? row->value(entity) : 0;
}

}  // namespace pks2inp
