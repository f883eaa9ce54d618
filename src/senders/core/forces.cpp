/*
 * Sends forces and torques, as vectors, as combined pairs or as scalars. ReadForce gathers the
 * members that the kinds share into one Force, and EmitForce uses the kind to choose an emitter
 * and, for most kinds, a table of writer operations. Each emitter asks first whether the force is
 * a user one, then whether it is constant, and otherwise sends it as general. The solver mode
 * matters for the scalar kinds, which have native and non-native operations.
 */
#include "senders/core/forces.h"

#include <algorithm>
#include <initializer_list>

#include "senders/core/conventions.h"
#include "text/text.h"

namespace pks2inp {
namespace {

using T = ModelTraversal;
using Api = Model_API;

// The order of the rows is the order that ForceListsInOrder hands out, so moving a row changes it.
// A row gives the kind alone; whether a force is user, constant or general is worked out again
// from the object in ReadForce.
constexpr ForceList kForceLists[] = {
    {&T::constActionOnlyForces, ForceKind::Force},
    {&T::constActionOnlyTorques, ForceKind::Torque},
    {&T::constActionOnlyForceTorques, ForceKind::ForceTorque},
    {&T::generalActionOnlyForces, ForceKind::Force},
    // Before the torques, in this group only.
    {&T::generalActionOnlyForceTorques, ForceKind::ForceTorque},
    {&T::generalActionOnlyTorques, ForceKind::Torque},
    {&T::userActionOnlyForces, ForceKind::Force},
    {&T::userActionOnlyTorques, ForceKind::Torque},
    {&T::userActionOnlyForceTorques, ForceKind::ForceTorque},
    {&T::constActionReactionForces, ForceKind::Force},
    {&T::constActionReactionTorques, ForceKind::Torque},
    {&T::constActionReactionForceTorques, ForceKind::ForceTorque},
    {&T::generalActionReactionForces, ForceKind::Force},
    {&T::generalActionReactionTorques, ForceKind::Torque},
    {&T::generalActionReactionForceTorques, ForceKind::ForceTorque},
    {&T::userActionReactionForces, ForceKind::Force},
    {&T::userActionReactionTorques, ForceKind::Torque},
    {&T::userActionReactionForceTorques, ForceKind::ForceTorque},
    {&T::constScalarForces, ForceKind::ScalarForce},
    {&T::constScalarTorques, ForceKind::ScalarTorque},
    {&T::generalScalarForces, ForceKind::ScalarForce},
    {&T::generalScalarTorques, ForceKind::ScalarTorque},
    {&T::userActionOnlyScalarForces, ForceKind::ScalarForce},
    {&T::userActionOnlyScalarTorques, ForceKind::ScalarTorque},
    {&T::userActionReactionScalarForces, ForceKind::ScalarForce},
    {&T::userActionReactionScalarTorques, ForceKind::ScalarTorque},
};

// What every kind reads.
struct Force {
  Members m;
  ListPrefix list;
  EntityTriple entity;
  ConnectorQuadruple connector;
  // Filled for both vector forms. The action-only form picks the four ids it needs from these six.
  ActionReactionSextuple ends;
  bool actionOnly = false;
  bool user = false;
  // May be true together with user; the emitters test user first, so the subroutine wins.
  bool constant = false;
};

// A user bushing is a user force with a reaction, whose reference marker is its J marker.
Force ReadForce(ListPrefix list, pksIObject& object) {
  const Members m(object);
  const std::string hostType = object.GetType();
  const bool isBushing = hostType == "Bush" || hostType == "BushPair";
  Force force{Members(object), list, ReadEntity(m)};
  // The tests for a bushing come first in these conditions, so the flags and the force type are
  // not read for one.
  force.actionOnly = !isBushing && m.Shared().Flag("action_only");
  force.user = isBushing || m.Flag("user");
  force.constant = !isBushing && IsConstantForce(m, m.Text("type"));
  ConnectorQuadruple& ids = force.connector;
  ids.iMarkerId = m.Int("i.id");
  ids.jMarkerId = m.Int("j.id");
  // A bushing has its J marker as reference, so "rm.id" is not read for it, and below its second
  // body stands in for the reference marker's body.
  const int refMarkerId = isBushing ? ids.jMarkerId : m.Int("rm.id");
  const int jFloatMarkerId = m.Int("jfloat.id");
  ids.body1Id = m.Int("b1.id");
  ids.body2Id = m.Int("b2.id");
  force.ends = {.iMarkerId = ids.iMarkerId,
                .jFloatMarkerId = jFloatMarkerId,
                .refMarkerId = refMarkerId,
                .body1Id = ids.body1Id,
                .body2Id = ids.body2Id,
                .refBodyId = isBushing ? ids.body2Id : m.Int("rm.body.id")};
  return force;
}

// The letter is the first of the components' names: 'f' or 't'.
Point3 ReadConstants(const Members& m, char letter) {
  // The letter 'f' reads "fx.lin", "fy.lin" and "fz.lin". This is meant for a force that
  // IsConstantForce accepted, where each of these components is linear.
  return m.Vector(Concat(letter, "x.lin"), Concat(letter, "y.lin"), Concat(letter, "z.lin"));
}

VectorProperty ReadProperties(const Members& m, char letter) {
  const auto read = [&](char axis) { return ReadPropertyValue(m, Concat(letter, axis)); };
  // The braces fix the order of the reads: x, y, z.
  return {read('x'), read('y'), read('z')};
}

// An operation in its two forms.
template <class Value>
struct VectorOperation {
  // The two forms differ in the ids they take, and Value is what both carry: a subroutine, three
  // constants or three properties.
  void (Api::*actionOnly)(ListPrefix, const EntityTriple&, const ActionOnlyQuadruple&, Value);
  void (Api::*actionReaction)(ListPrefix, const EntityTriple&, const ActionReactionSextuple&,
                              Value);

  void Send(Api& writer, const Force& f, Value value) const {
    if (!f.actionOnly) return (writer.*actionReaction)(f.list, f.entity, f.ends, value);
    const ActionOnlyQuadruple ends{f.ends.iMarkerId, f.ends.refMarkerId, f.ends.body1Id,
                                   f.ends.refBodyId};
    (writer.*actionOnly)(f.list, f.entity, ends, value);
  }
};

using UserOperation = VectorOperation<const UserSubroutineTriple&>;

// What sets a vector force apart from a vector torque, so that EmitVector can serve both. The
// letter begins the names of the components, and the routine is the default name passed on for a
// user force.
struct VectorFamily {
  char letter;
  std::string_view defaultRoutine;
  UserOperation user;
  VectorOperation<Point3> constant;
  VectorOperation<const VectorProperty&> general;
};

constexpr VectorFamily kVectorForce{
    'f',
    "VFOSUB",
    {&Api::SendOffActionOnlyUserSubForce, &Api::SendOffActionReactionUserSubForce},
    {&Api::SendOffActionOnlyConstantForce, &Api::SendOffActionReactionConstantForce},
    {&Api::SendOffActionOnlyGeneralForce, &Api::SendOffActionReactionGeneralForce}};

constexpr VectorFamily kVectorTorque{
    't',
    "VTOSUB",
    {&Api::SendOffActionOnlyUserSubTorque, &Api::SendOffActionReactionUserSubTorque},
    {&Api::SendOffActionOnlyConstantTorque, &Api::SendOffActionReactionConstantTorque},
    {&Api::SendOffActionOnlyGeneralTorque, &Api::SendOffActionReactionGeneralTorque}};

// Only the user form of the combined kind fits VectorOperation. Its constant and general forms
// take no list prefix and carry two values, so EmitForceTorque calls them itself.
constexpr UserOperation kUserForceTorque{&Api::SendOffActionOnlyUserSubForceTorque,
                                         &Api::SendOffActionReactionUserSubForceTorque};

// The return in the first two branches matters: without it a user force would go out a second time
// in another form.
void EmitVector(Api& writer, const Force& f, const VectorFamily& family) {
  if (f.user)
    return family.user.Send(writer, f, ReadLibraryThenUserSubroutine(f.m, family.defaultRoutine));
  if (f.constant) return family.constant.Send(writer, f, ReadConstants(f.m, family.letter));
  family.general.Send(writer, f, ReadProperties(f.m, family.letter));
}

void EmitForceTorque(Api& writer, const Force& f) {
  if (f.user) return kUserForceTorque.Send(writer, f, ReadLibraryThenUserSubroutine(f.m, "GFOSUB"));
  // The reader decides the type of both values, three constants or three properties, so it must
  // match the pair of operations passed with it. The force is read before the torque.
  const auto send = [&](auto actionOnly, auto actionReaction, auto read) {
    const ActionReactionSextuple& e = f.ends;
    const auto force = read(f.m, 'f');
    const auto torque = read(f.m, 't');
    if (f.actionOnly) {
      (writer.*actionOnly)(f.entity, e.iMarkerId, e.refMarkerId, force, torque);
    } else {
      (writer.*actionReaction)(f.entity, e.iMarkerId, e.jFloatMarkerId, e.refMarkerId, force,
                               torque);
    }
  };
  if (f.constant) {
    send(&Api::SendOffActionOnlyConstantForceTorque, &Api::SendOffActionReactionConstantForceTorque,
         ReadConstants);
  } else {
    send(&Api::SendOffActionOnlyGeneralForceTorque, &Api::SendOffActionReactionGeneralForceTorque,
         ReadProperties);
  }
}

// The member types are taken from the force operations, so a torque operation whose signature
// differs does not compile in the table below. The property names the single component, "f" or
// "t".
struct ScalarFamily {
  std::string_view property;
  decltype(&Api::SendOffUserSubScalarForce) user;
  decltype(&Api::SendOffConstantScalarForce) constant;
  decltype(&Api::SendOffGeneralScalarForce) general;
  decltype(&Api::SendOffUserSubScalarForceNative) nativeUser;
  decltype(&Api::SendOffConstantScalarForceNative) nativeConstant;
  decltype(&Api::SendOffGeneralScalarForceNative) nativeGeneral;
};

// Filled by position: the three non-native operations, then the three native ones, both as user,
// constant, general. Two operations with the same signature could be swapped without an error from
// the compiler.
constexpr ScalarFamily kScalarForce{
    "f",
    &Api::SendOffUserSubScalarForce,
    &Api::SendOffConstantScalarForce,
    &Api::SendOffGeneralScalarForce,
    &Api::SendOffUserSubScalarForceNative,
    &Api::SendOffConstantScalarForceNative,
    &Api::SendOffGeneralScalarForceNative,
};

constexpr ScalarFamily kScalarTorque{
    "t",
    &Api::SendOffUserSubScalarTorque,
    &Api::SendOffConstantScalarTorque,
    &Api::SendOffGeneralScalarTorque,
    &Api::SendOffUserSubScalarTorqueNative,
    &Api::SendOffConstantScalarTorqueNative,
    &Api::SendOffGeneralScalarTorqueNative,
};

// Used when the solver is not the native one. The operations take the connector, that is both
// markers and both bodies, where the native ones take the two marker ids.
void EmitScalar(Api& writer, const Force& f, const ScalarFamily& family) {
  if (f.user) {
    // Read as for every user element, though this form carries only the parameter text.
    const UserSubroutineTriple subroutine = ReadLibraryThenUserSubroutine(f.m, "SFOSUB");
    (writer.*family.user)(f.list, f.entity, f.connector, subroutine.usrSub, std::nullopt);
    // Leaves before the constant and general forms, and so before the warning that goes with them.
    return;
  }
  if (f.constant) {
    (writer.*family.constant)(f.list, f.entity, f.connector,
                              f.m.Child(family.property).Real("lin"));
  } else {
    (writer.*family.general)(f.list, f.entity, f.connector,
                             ReadPropertyValue(f.m, family.property));
  }
  // These operations carry no action-only flag: they act between both markers.
  if (f.actionOnly) {
    // By now the force has been sent; the message reports the added reaction and does not hold the
    // force back.
    writer.WriteLogMessage(Concat("WARNING: ", WarningName(f.entity),
                                  " is action-only, but is translated with a reaction on its J "
                                  "marker!"));
  }
}

// Must keep the same signature as EmitScalar, because EmitForce chooses between the two through
// one function pointer.
void EmitNativeScalar(Api& writer, const Force& f, const ScalarFamily& family) {
  const int i = f.connector.iMarkerId;
  const int j = f.connector.jMarkerId;
  if (f.user) {
    (writer.*family.nativeUser)(f.entity, i, j, f.actionOnly,
                                ReadLibraryThenUserSubroutine(f.m, "SFOSUB"));
  } else if (f.constant) {
    (writer.*family.nativeConstant)(f.entity, i, j, f.m.Child(family.property).Real("lin"), false);
  } else {
    (writer.*family.nativeGeneral)(f.entity, i, j, ReadPropertyValue(f.m, family.property), false);
  }
}

}  // namespace

bool IsConstantForce(const Members& force, std::string_view type) {
  // Stops at the first component that is not linear, so the rest are not read.
  const auto allLinear = [&force](std::initializer_list<std::string_view> components) {
    return std::ranges::all_of(components,
                               [&](auto name) { return IsLinearProperty(force, name); });
  };
  // One component is enough to make the force general: with fx and fy linear and fz a curve, the
  // result is false and the three go out as properties.
  if (type == "FORCE") return allLinear({"fx", "fy", "fz"});
  if (type == "TORQUE") return allLinear({"tx", "ty", "tz"});
  // Force and torque are judged together, so a curve in tz also sends the force components in the
  // general form.
  if (type == "FORCE_AND_TORQUE") return allLinear({"fx", "fy", "fz", "tx", "ty", "tz"});
  if (type == "LOA_FORCE") return allLinear({"f"});
  if (type == "SC_TORQUE") return allLinear({"t"});
  // A type outside the five above counts as constant.
  return true;
}

// The span refers to a table with static lifetime, so a caller may keep it.
std::span<const ForceList> ForceListsInOrder() { return kForceLists; }

void EmitForce(ModelTraversal& traversal, int index, int count, pksIObject& force, ForceKind kind) {
  Api& writer = traversal.modelWriter;
  // Reads the object once, before the kind is looked at, so the ids for the vector forms are read
  // for a scalar force too.
  const Force f = ReadForce({count, index}, force);
  // Applies to the two scalar kinds. The vector and combined kinds use the same operations in both
  // modes.
  const auto emitScalar = traversal.isNonNativeSolverMode ? EmitScalar : EmitNativeScalar;
  // There is no default case, so a new kind needs its own case here or it is passed over in
  // silence.
  switch (kind) {
    case ForceKind::Force:
      return EmitVector(writer, f, kVectorForce);
    case ForceKind::Torque:
      return EmitVector(writer, f, kVectorTorque);
    case ForceKind::ForceTorque:
      return EmitForceTorque(writer, f);
    case ForceKind::ScalarForce:
      return emitScalar(writer, f, kScalarForce);
    case ForceKind::ScalarTorque:
      return emitScalar(writer, f, kScalarTorque);
  }
}

}  // namespace pks2inp
