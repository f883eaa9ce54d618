// Reading the data members of a host object. A missing member reads as "", and so as 0 or false.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "host/handle.h"

namespace pks2inp {

std::string GetDataMemberString(pksIObject& object, std::string_view path,
                                std::string_view numberFormat);
// With fromPair, reads the member of the object's parent, if it has one.
std::string GetPairDataMemberString(pksIObject& object, std::string_view path, bool fromPair,
                                    std::string_view numberFormat);
// The child's full local label.
std::string GetChildLabel(pksIObject& object, std::string_view path);

// The members of one object, by kind of value. Paths may be dotted.
class Members {
 public:
  explicit Members(pksIObject& borrowed) : object(&borrowed) {}
  // The handle may be empty: then every member is missing.
  explicit Members(ObjectHandle&& handle) : object(handle.Get()), owned(std::move(handle)) {}
  Members(Members&&) = default;

  explicit operator bool() const { return object != nullptr; }
  // Only when there is an object.
  pksIObject& Object() const { return *object; }

  std::string Text(std::string_view path) const;
  int Int(std::string_view path) const;
  double Real(std::string_view path) const;
  // Reals between commas.
  std::vector<double> RealList(std::string_view path) const;
  // From the host's own text of the value, not rounded to 15 digits.
  double ExactReal(std::string_view path) const;
  bool Flag(std::string_view path) const { return Text(path) == "true"; }
  Point3 Vector(std::string_view x, std::string_view y, std::string_view z) const {
    return {Real(x), Real(y), Real(z)};
  }
  // The "x", "y" and "z" of a child; fallback when there is no such child.
  Point3 Point(std::string_view path, Point3 fallback = {}) const;

  bool Has(std::string_view path) const { return static_cast<bool>(Child(path)); }
  Members Child(std::string_view path) const;
  // Where the members that both sides of a pair share are: on the pair for a side, else here.
  // The result must not outlive this reader.
  Members Shared() const;

 private:
  std::string Read(std::string_view path, std::string_view numberFormat) const;

  pksIObject* object;
  ObjectHandle owned;
};

// The children named prefix, a number and suffix, from start up to the first that is missing.
HandleList CollectIndexedChildren(pksIObject& object, std::string_view prefix, int start,
                                  std::string_view suffix = "");
std::vector<int> CollectIndexedChildIds(pksIObject& object, std::string_view prefix,
                                        std::string_view suffix, int start);
std::vector<Point3> CollectIndexedChildPoints(pksIObject& object, std::string_view prefix,
                                              std::string_view suffix, int start);

}  // namespace pks2inp
