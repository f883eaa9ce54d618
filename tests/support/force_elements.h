// Force elements and motions between the markers mi and mj of ArmOnGround, as JSON text.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "tests/support/models.h"
#include "text/text.h"

namespace pks2inp {

// The members of an element: each name with its JSON value.
using ElementMembers = std::map<std::string, std::string>;

// The values of a property. Expr takes single quotes for double ones.
inline std::string Lin(std::string_view value) {
  return Concat(R"({"type": "LIN", "lin": )", value, '}');
}

inline std::string Expr(std::string_view text) {
  std::string json = R"({"type": "EXPR", "lin": 99, "expr": ")";
  for (const char c : text) json += c == '\'' ? R"(\")" : Concat(c);
  return json + R"("})";
}

inline std::string Crv(std::string_view curve, std::string_view variable,
                       std::string_view interpolation = "AKIMA") {
  return Concat(R"({"type": "CRV", "lin": 99, "crv": "@)", curve, R"(", "indep_var": ")", variable,
                R"(", "int_type": ")", interpolation, R"("})");
}

// An element runs from mi to mj unless its members say otherwise.
inline std::string ForceElement(std::string_view name, std::string_view type, int id,
                                ElementMembers members) {
  members.insert(
      {{"i", R"("@mi")"}, {"j", R"("@mj")"}, {"b1", R"("@arm")"}, {"b2", R"("@B_Ground")"}});
  std::string more;
  for (const auto& [key, value] : members)
    more += Concat(more.empty() ? "\"" : ", \"", key, "\": ", value);
  return Entity(name, type, id, more);
}

inline std::string CoilSpring(std::string_view name, int id, ElementMembers members) {
  members["type"] = R"("CoilSpring")";
  return ForceElement(name, "SpringDamper", id, members);
}

inline std::string TorsionSpring(std::string_view name, int id, ElementMembers members) {
  members["type"] = R"("TorsionSpring")";
  return ForceElement(name, "SpringDamper", id, members);
}

// Each of the twelve properties that is not among the members has the value others.
inline std::string Bushing(std::string_view name, int id, ElementMembers members,
                           const std::string& others = Lin("0")) {
  for (const char* direction : {"x", "y", "z", "tx", "ty", "tz"}) {
    members.insert({{Concat('k', direction), others}, {Concat('c', direction), others}});
  }
  return ForceElement(name, "Bush", id, members);
}

// Unless its members say otherwise, its components are 0 and global, and its reaction acts on mj.
inline std::string Force(std::string_view name, int id, std::string_view type,
                         ElementMembers members) {
  members.insert(
      {{"type", Concat('"', type, '"')}, {"jfloat", R"("@mj")"}, {"rm", R"("@Global_Frame")"}});
  for (const char* component : {"fx", "fy", "fz", "tx", "ty", "tz", "f", "t"}) {
    members.insert({component, Lin("0")});
  }
  return ForceElement(name, "Force", id, members);
}

inline std::string Motion(std::string_view name, int id, std::string_view joint,
                          std::string_view itype, const std::string& value,
                          ElementMembers members = {}) {
  members.insert(
      {{"jt", Concat("\"@", joint, '"')}, {"itype", Concat('"', itype, '"')}, {"value", value}});
  return ForceElement(name, "Motion", id, members);
}

// Lines of a connector's behaviour: the keyword of its reference, and a data line of one value.
inline const std::string kReferenceLine = "*CONNECTOR CONSTITUTIVE REFERENCE";
inline std::string Sole(const std::string& value) { return PadLeft(value, 12) + ','; }

}  // namespace pks2inp
