// The host's own lists of an object's children, which also hold the inactive ones.
#pragma once

#include <string_view>
#include <vector>

#include "host/handle.h"

namespace pks2inp {

// A type filter is type names joined by '|'.

// The direct children that are objects, or data members. One that the host refuses is passed over.
HandleList ChildObjects(pksIObject& object, std::string_view typeFilter = "");
HandleList ChildDataMembers(pksIObject& object);

// Appends the objects of the filter's types at any depth. Stops, and answers false, at one that the
// host refuses.
bool CollectChildren(pksIObject& object, std::string_view typeFilter, HandleList& list);
// The same, then grouped in the filter's order of types.
bool CollectChildrenByTypeOrder(pksIObject& object, std::string_view typeFilter, HandleList& list);

// The candidates whose "b1" or "b2" is the body; the pointers are borrowed from candidates.
std::vector<pksIObject*> CollectEntitiesOnBody(pksIObject& body, const HandleList& candidates);

}  // namespace pks2inp
