// The groups of members that many kinds of entity have in common.
//
// A sender of a host object is called as (traversal, index, count, object), a sender of a record as
// (traversal, count, index, record). Both borrow what they get and keep no state.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "access/members.h"
#include "api/arguments.h"

namespace pks2inp {

// The code that an option's text stands for.
template <class Code>
Code CodeOf(std::string_view text, Code otherwise,
            std::initializer_list<std::pair<std::string_view, Code>> codes) {
  for (const auto& [name, code] : codes) {
    if (name == text) return code;
  }
  return otherwise;
}

// id + offset. Past the largest int it wraps round, so that different offsets give different ids.
constexpr int OffsetId(int id, int offset) {
  return static_cast<int>(static_cast<unsigned>(id) + static_cast<unsigned>(offset));
}

// From the host's name for the direction in which a cylindrical joint is driven or coupled.
constexpr DofKind DofKindOf(std::string_view direction) {
  return direction.empty() ? DofKind::None : static_cast<DofKind>(direction.front());
}

// "id", with the full local varname and label.
EntityTriple ReadEntity(const Members& m);
// The same without the names of the systems around the entity.
EntityTriple ReadShortEntity(const Members& m);
// The ids of an element's markers I and J as the host gives them, which native expressions name.
struct MarkerTexts {
  std::string i;
  std::string j;
};

// "i.id" and "j.id".
MarkerTexts ReadMarkerTexts(const Members& m);
// "i.id", "j.id", "b1.id" and "b2.id", of which the first two may have been read already.
ConnectorQuadruple ReadConnector(const Members& m);
ConnectorQuadruple ReadConnector(const Members& m, const MarkerTexts& markers);

bool IsLinearProperty(const Members& m, std::string_view property);
PropertyValueGroup ReadPropertyValue(const Members& m, std::string_view property);
// The same, with whether the property's type is "LIN", from the one reading of the type.
struct PropertyReading {
  PropertyValueGroup value;
  bool isLinear = false;
};
PropertyReading ReadProperty(const Members& m, std::string_view property);

// The entity's own library and routine when it says "use_local_dll", else the default routine.
UserSubroutineTriple ReadUserSubroutine(const Members& m, std::string_view defaultRoutine);
// The library and routine alone. Without a library of its own, the triple names none: its dllName
// is absent.
UserSubroutineTriple ReadLibrary(const Members& m, std::string_view defaultRoutine);
// The same, then the parameter text, for the kinds that are asked for their library first.
UserSubroutineTriple ReadLibraryThenUserSubroutine(const Members& m,
                                                   std::string_view defaultRoutine);
// For the kinds of entity that have a user subroutine unless their "user" says "false".
bool DeclinesUserSubroutine(const Members& m);

// Tells the user that the entity is not sent, and why.
void WarnOfLeftOut(const Members& m, std::string_view reason);
// The same for an entity whose type, in the member of that name, is none that is known.
void WarnOfUnknownType(const Members& m, std::string_view member = "type");

}  // namespace pks2inp
