// Getting from one host object to another. What the host does not give is an empty handle.
#pragma once

#include <string_view>

#include "host/handle.h"
#include "host/session.h"

namespace pks2inp {

// The child at a dotted path. A reference at its end is followed.
ObjectHandle ChildOf(pksIObject& object, std::string_view path);
// The same, but a reference at the end is handed out itself.
ObjectHandle MemberOf(pksIObject& object, std::string_view path);

ObjectHandle ParentOf(pksIObject& object);
ObjectHandle SystemOf(pksIObject& object);
Handle<pksIModel> ModelOf(pksIObject& object);
Handle<pksIModelClient> ClientOf(pksIModel& model);
ObjectHandle ReferencedObject(pksIDataMember& reference);
ObjectHandle ObjectFromSymbol(pksIObject& system, std::string_view symbol);
Handle<qzISession> HostSession();

// The pair of which the object is the "l" or "r" side.
ObjectHandle PairOf(pksIObject& object);
bool IsPairSide(pksIObject& object);

// A joint, or a pair of joints.
bool IsJoint(pksIObject& object);
bool HasChild(pksIObject& object, std::string_view path);

void AppendHandleCopy(HandleList& list, pksIObject& object);

}  // namespace pks2inp
