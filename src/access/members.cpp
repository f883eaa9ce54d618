/*
 * Reads values of host objects as text and turns them into numbers, points and lists. Every value
 * comes through GetDataMemberString, where a missing child, or one that is not a data member,
 * becomes an empty string that the parsers then receive.
 */
#include "access/members.h"

#include "access/objects.h"
#include "text/numbers.h"
#include "text/text.h"

namespace pks2inp {

std::string GetDataMemberString(pksIObject& object, std::string_view path,
                                std::string_view numberFormat) {
  // The kind has to be tested before the cast below, because a path may also lead to an object
  // that is no data member.
  const ObjectHandle child = ChildOf(object, path);
  if (!child || !child->IsDataMember()) return {};
  return static_cast<pksIDataMember&>(*child).GetEvaluatedValue(numberFormat, false);
}

std::string GetPairDataMemberString(pksIObject& object, std::string_view path, bool fromPair,
                                    std::string_view numberFormat) {
  // An object without a parent is read itself, even when fromPair is set.
  const ObjectHandle pair = fromPair ? ParentOf(object) : ObjectHandle();
  return GetDataMemberString(pair ? *pair : object, path, numberFormat);
}

std::string GetChildLabel(pksIObject& object, std::string_view path) {
  const ObjectHandle child = ChildOf(object, path);
  return child ? child->GetFullLocalLabel() : std::string();
}

std::string Members::Read(std::string_view path, std::string_view numberFormat) const {
  return object ? GetDataMemberString(*object, path, numberFormat) : std::string();
}

std::string Members::Text(std::string_view path) const { return Read(path, ""); }

int Members::Int(std::string_view path) const { return ParseInt(Text(path)); }

double Members::ExactReal(std::string_view path) const { return ParseReal(Text(path)); }

// Formatting to 15 significant digits removes binary noise: 0.30000000000000004 is read as 0.3.
double Members::Real(std::string_view path) const { return ParseReal(Read(path, "%.15g")); }

std::vector<double> Members::RealList(std::string_view path) const {
  return SplitRealList(Read(path, "%.15g"));
}

// The fallback stands in for a missing child as a whole. A child that has "x" but no "y" gives 0
// for y, not the fallback's value.
Point3 Members::Point(std::string_view path, Point3 fallback) const {
  const Members point = Child(path);
  return point ? point.Vector("x", "y", "z") : fallback;
}

Members Members::Child(std::string_view path) const {
  return Members(object ? ChildOf(*object, path) : ObjectHandle());
}

Members Members::Shared() const {
  if (!object) return Members(ObjectHandle());
  ObjectHandle pair = PairOf(*object);
  return pair ? Members(std::move(pair)) : Members(*object);
}

// The first gap ends the search: with prefix "p", start 1 and children p1, p2 and p4, the result
// is p1 and p2. A missing first child gives an empty list.
HandleList CollectIndexedChildren(pksIObject& object, std::string_view prefix, int start,
                                  std::string_view suffix) {
  HandleList children;
  for (int n = start;; ++n) {
    ObjectHandle child = ChildOf(object, Concat(prefix, n, suffix));
    if (!child) return children;
    children.push_back(std::move(child));
  }
}

// A child without an "id" still adds an entry, 0, so positions in the result match the children.
std::vector<int> CollectIndexedChildIds(pksIObject& object, std::string_view prefix,
                                        std::string_view suffix, int start) {
  std::vector<int> ids;
  for (const ObjectHandle& child : CollectIndexedChildren(object, prefix, start, suffix)) {
    ids.push_back(Members(*child).Int("id"));
  }
  return ids;
}

std::vector<Point3> CollectIndexedChildPoints(pksIObject& object, std::string_view prefix,
                                              std::string_view suffix, int start) {
  std::vector<Point3> points;
  for (const ObjectHandle& child : CollectIndexedChildren(object, prefix, start, suffix)) {
    points.push_back(Members(*child).Vector("x", "y", "z"));
  }
  return points;
}

}  // namespace pks2inp
