// The groups of members that many kinds of entity have in common.
//
// A sender of a host object is called as (traversal, index, count, object), a sender of a record as
// (traversal, count, index, record). Both borrow what they get and keep no state.
#pragma once

#include <string>
#include <string_view>

#include "access/members.h"
#include "api/arguments.h"

namespace pks2inp {

// "id", with the full local varname and label.
EntityTriple ReadEntity(const Members& m);
// "i.id", "j.id", "b1.id" and "b2.id".
ConnectorQuadruple ReadConnector(const Members& m);

bool IsLinearProperty(const Members& m, std::string_view property);
PropertyValueGroup ReadPropertyValue(const Members& m, std::string_view property);

// The entity's own library and routine when it says "use_local_dll", else the default routine.
UserSubroutineTriple ReadUserSubroutine(const Members& m, std::string_view defaultRoutine);

}  // namespace pks2inp
