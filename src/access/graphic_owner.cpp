#include "access/graphic_owner.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "access/members.h"
#include "access/objects.h"
#include "text/text.h"

namespace pks2inp {
namespace {

constexpr std::array<std::string_view, 5> kConnectorTypes = {"Joint", "Beam", "PolyBeam",
                                                             "SpringDamper", "Bush"};

// The path of the member that refers to the owner; empty when this kind of graphic has none.
std::string_view OwnerMemberPath(std::string_view type, std::string_view itype) {
  if (type == "Spring") return "spdp";
  if (type == "Tube") return "pbeam";
  if (type == "DeformableCurve") return "defcurve";
  if (type == "DeformableSurface") return "defsurf";
  if (type == "Surface") return itype == "ADV_JOINT_SURF" ? "advjoint" : "";
  if (type != "Outline") return "body";
  if (itype == "BODYPT") return "body_0";
  if (itype == "POLYBEAM") return "pbeam";
  return itype == "ADV_JOINT_CRV" ? "advjoint" : "";
}

Handle<pksIDataMember> GraphicOwnerReference(pksIObject& graphic) {
  const std::string type = GetPairDataMemberString(graphic, "type", IsPairSide(graphic), "");
  const std::string itype = GetDataMemberString(graphic, "itype", "");
  if (type == "Outline" && itype == "MARKER") {
    // The outline's first marker may be given by a reference, which is followed to the marker.
    const ObjectHandle marker = ChildOf(graphic, "marker_0");
    return marker ? MemberOf(*marker, "body").As<pksIDataMember>() : Handle<pksIDataMember>();
  }
  const std::string_view path = OwnerMemberPath(type, itype);
  if (path.empty()) return {};
  return MemberOf(graphic, path).As<pksIDataMember>();
}

// Takes the last component off a dotted path.
std::string SplitLastComponent(std::string& path) {
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos) return std::exchange(path, {});
  std::string last = path.substr(dot + 1);
  path.erase(dot);
  return last;
}

// A reference as the user wrote it, and the system in which it is to be looked up.
struct OwnerPath {
  std::string path;
  ObjectHandle system;  // empty for the graphic's own
};

// Inside a graphic system, the member may name a reference that the system was given from outside.
OwnerPath WrittenPath(pksIDataMember& member) {
  std::string path = member.GetRawExpression();
  const ObjectHandle system = SystemOf(member);
  if (system && system->GetType() == "Graphic") {
    const auto given = MemberOf(*system, path).As<pksIDataMember>();
    if (given && given->GetType() == "Reference") {
      return {given->GetRawExpression(), ParentOf(*system)};
    }
  }
  return {std::move(path)};
}

OwnerPath OwnerPathOf(pksIObject& graphic, pksIDataMember& reference) {
  const ObjectHandle pair = PairOf(graphic);
  if (!pair) return WrittenPath(reference);
  const auto pairReference = MemberOf(*pair, reference.GetVarname()).As<pksIDataMember>();
  OwnerPath owner = pairReference ? WrittenPath(*pairReference) : OwnerPath();
  owner.path += Concat('.', graphic.GetVarname());
  return owner;
}

// For "j.b1", "j.b2.l" or "j.bush.b1", the path of the connector: "j" or "j.l". Otherwise empty.
std::string ConnectorPath(std::string path) {
  std::string last = SplitLastComponent(path);
  std::string side;
  if (last == "l" || last == "r") side = Concat('.', std::exchange(last, SplitLastComponent(path)));
  if (path.empty() || (last != "b1" && last != "b2")) return {};
  std::string holder = path;
  if (SplitLastComponent(holder) == "bush" && !holder.empty()) path = holder;
  return path + side;
}

std::string ConnectorOwnerName(pksIObject& graphic, OwnerPath owner) {
  const std::string path = ConnectorPath(std::move(owner.path));
  if (path.empty()) return {};
  const ObjectHandle system = owner.system ? std::move(owner.system) : SystemOf(graphic);
  const ObjectHandle connector = system ? ObjectFromSymbol(*system, path) : ObjectHandle();
  if (!connector) return {};
  const std::string type = connector->GetType();
  if (std::ranges::count(kConnectorTypes, type) == 0) return {};
  const ObjectHandle parent = type == "Bush" ? ParentOf(*connector) : ObjectHandle();
  return (parent && IsJoint(*parent) ? parent : connector)->GetFullVarname(false);
}

}  // namespace

std::string GraphicOwnerName(pksIObject& graphic) {
  const Handle<pksIDataMember> reference = GraphicOwnerReference(graphic);
  if (!reference) return {};
  std::string name = ConnectorOwnerName(graphic, OwnerPathOf(graphic, *reference));
  if (!name.empty()) return name;
  const ObjectHandle referenced = ReferencedObject(*reference);
  return referenced ? referenced->GetFullVarname(false) : std::string();
}

}  // namespace pks2inp
