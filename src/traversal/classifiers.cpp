/*
 * Reads the type and a few properties of a host object and appends a copy of its handle to the
 * fitting list of the traversal. Lists are named by pointers to members, so tables and key pairs
 * can choose one. An object can land in two lists: for a non-native solver a partly linear spring
 * or bushing does, and so does a force with a torque. The order of the calls matters, since
 * ClassifyJoint records positions and ClassifyBush adds to lists that ClassifyForce fills later.
 */
#include "traversal/classifiers.h"

#include <initializer_list>
#include <utility>

#include "access/objects.h"
#include "base/tables.h"
#include "senders/core/beams.h"
#include "senders/core/bushings.h"
#include "senders/core/conventions.h"
#include "senders/core/forces.h"
#include "senders/core/joints.h"
#include "senders/core/spring_dampers.h"

namespace pks2inp {
namespace {

using T = ModelTraversal;

// Appends the object to the list whose key this is, if there is one, and answers whether it did.
bool ListByKey(ModelTraversal& traversal, pksIObject& object, std::string_view key,
               std::initializer_list<std::pair<std::string_view, ListOfTraversal>> lists) {
  // A key without a row yields the null member pointer, so it is tested before it is applied to
  // the traversal.
  const ListOfTraversal list = CodeOf<ListOfTraversal>(key, nullptr, lists);
  if (list) AppendHandleCopy(traversal.*list, object);
  return list != nullptr;
}

// An element with linear and other properties is general. For a solver other than the native one
// it is linear too: each form then carries its share of the properties.
void ListByLinearity(ModelTraversal& traversal, pksIObject& element, bool anyLinear, bool allLinear,
                     HandleList& linear, HandleList& general) {
  // With linear stiffness and nonlinear damping, anyLinear is true and allLinear false: a
  // non-native solver gets the element in both lists, the native one in the general list alone.
  // With nothing linear it goes to the general list, with everything linear to the linear one, for
  // either solver.
  if (traversal.isNonNativeSolverMode ? anyLinear : allLinear) AppendHandleCopy(linear, element);
  if (!allLinear) AppendHandleCopy(general, element);
}

// A bushing inside a joint counts unless the joint says that it is no bushing.
bool StandsForItself(pksIObject& bushing) {
  // A bushing without a parent does not count. Under a pair the pair's parent decides, one step up
  // and no further; a joint there rules the bushing out just when its isbush text is exactly
  // "false".
  ObjectHandle owner = ParentOf(bushing);
  if (owner && owner->IsPair()) owner = ParentOf(*owner);
  return owner && (!IsJoint(*owner) || Members(*owner).Text("isbush") != "false");
}

// The FIELD kind goes straight to the writer and joins no list. The other three kinds share lists
// with the user forces: since the walk sorts the bushings before the forces, these bushings stand
// ahead of the forces there.
void ClassifyUserBush(ModelTraversal& traversal, const Members& m) {
  const std::string type = m.Text("usr_type");
  if (type == "FIELD") {
    const EntityTriple entity = ReadEntity(m);
    const ConnectorQuadruple connector = ReadConnector(m);
    const UserSubroutineTriple subroutine = ReadUserSubroutine(m, "FIESUB");
    traversal.modelWriter.SendOffUserSubField(entity, connector, subroutine);
    return;
  }
  const bool listed = ListByKey(traversal, m.Object(), type,
                                {{"GFORCE", &T::userActionReactionForceTorques},
                                 {"VFORCE", &T::userActionReactionForces},
                                 {"VTORQUE", &T::userActionReactionTorques}});
  if (!listed) WarnOfUnknownType(m, "usr_type");
}

struct ForceLists {
  ListOfTraversal constant;
  ListOfTraversal general;
  ListOfTraversal user;
};

struct ForceFamily {
  std::string_view type;
  ForceLists actionOnly;
  ForceLists actionReaction;
};

// A row gives the lists of one type, by direction and by law. LOA_FORCE and SC_TORQUE name the
// same constant and general lists in both directions, so for them the action_only flag changes the
// list of a user force alone.
constexpr ForceFamily kForceFamilies[] = {
    {"FORCE",
     {&T::constActionOnlyForces, &T::generalActionOnlyForces, &T::userActionOnlyForces},
     {&T::constActionReactionForces, &T::generalActionReactionForces,
      &T::userActionReactionForces}},
    {"TORQUE",
     {&T::constActionOnlyTorques, &T::generalActionOnlyTorques, &T::userActionOnlyTorques},
     {&T::constActionReactionTorques, &T::generalActionReactionTorques,
      &T::userActionReactionTorques}},
    {"FORCE_AND_TORQUE",
     {&T::constActionOnlyForceTorques, &T::generalActionOnlyForceTorques,
      &T::userActionOnlyForceTorques},
     {&T::constActionReactionForceTorques, &T::generalActionReactionForceTorques,
      &T::userActionReactionForceTorques}},
    {"LOA_FORCE",
     {&T::constScalarForces, &T::generalScalarForces, &T::userActionOnlyScalarForces},
     {&T::constScalarForces, &T::generalScalarForces, &T::userActionReactionScalarForces}},
    {"SC_TORQUE",
     {&T::constScalarTorques, &T::generalScalarTorques, &T::userActionOnlyScalarTorques},
     {&T::constScalarTorques, &T::generalScalarTorques, &T::userActionReactionScalarTorques}},
};

}  // namespace

void ClassifyCurve(ModelTraversal& traversal, int /*index*/, int /*count*/, pksIObject& curve) {
  const Members shared = Members(curve).Shared();
  if (shared.Text("write") == "NOWRITE") return;
  ListByKey(traversal, curve, shared.Text("eq_type"),
            {{"CARTESIAN", &T::cartesianCurves}, {"PARAMETRIC", &T::parametricCurves}});
}

void ClassifySolverArray(ModelTraversal& traversal, int /*index*/, int /*count*/,
                         pksIObject& array) {
  ListByKey(traversal, array, Members(array).Shared().Text("itype"),
            {{"X", &T::xArrays},
             {"U", &T::uArrays},
             {"Y", &T::yArrays},
             {"IC", &T::icArrays},
             {"PLANT_INPUT", &T::plantInputArrays},
             {"PLANT_OUTPUT", &T::plantOutputArrays}});
}

void ClassifyJoint(ModelTraversal& traversal, int /*index*/, int /*count*/, pksIObject& joint) {
  const Members m(joint);
  if (m.Shared().Flag("isbush")) return;  // its bushing stands for it
  const bool onFlexBody1 = m.Flag("b1.useflex");
  const bool onFlexBody2 = m.Flag("b2.useflex");
  const int body1Id = m.Int("b1.id");
  const int body2Id = m.Int("b2.id");
  const JointFamily* family = FindJointFamily(m.Text("type"));
  if (!family) return WarnOfUnknownType(m);
  HandleList& list = traversal.*family->list;
  const std::optional<int> vertex1 = traversal.BodyVertex(body1Id, onFlexBody1);
  const std::optional<int> vertex2 = traversal.BodyVertex(body2Id, onFlexBody2);
  // An edge needs both vertices and a family with an edge type; a joint that lacks one of these is
  // still indexed and listed below. The edge and the index both take the list's size before the
  // append as the joint's position, so the third joint of a list gets 2. The append must therefore
  // stay last.
  if (family->edgeType != JointType::None && vertex1 && vertex2) {
    traversal.jointEdges.AddJointEdge(Count(list), family->edgeType, *vertex1, *vertex2);
  }
  traversal.jointByTypeAndId.Add({std::string(family->hostType), m.Int("id")}, list.size());
  AppendHandleCopy(list, joint);
}

void ClassifySpringDamper(ModelTraversal& traversal, int /*index*/, int /*count*/,
                          pksIObject& spring) {
  const Members m(spring);
  const bool user = m.Flag("user");
  const SpringFamily* family = FindSpringFamily(m.Text("type"));
  if (!family) return WarnOfUnknownType(m);
  if (user) return AppendHandleCopy(traversal.*family->user, spring);
  const LawLinearity linear = ReadLawLinearity(m, family->law);
  ListByLinearity(traversal, spring, linear.stiffness || linear.damping,
                  linear.stiffness && linear.damping, traversal.*family->linear,
                  traversal.*family->general);
}

void ClassifyBeam(ModelTraversal& traversal, int /*index*/, int /*count*/, pksIObject& beam) {
  // The writer's format matters to MATRIX damping alone; a CRATIO beam is listed whatever the
  // answer.
  const bool takesMatrices = traversal.modelWriter.QueryEntityFormat() != EntityFormat::ByEntity;
  const Members m(beam);
  const std::string damping = m.Text("damping_type");
  if (damping == "CRATIO") return AppendHandleCopy(traversal.cratioBeams, beam);
  if (damping != "MATRIX") {
    return WarnOfLeftOut(m, Concat("its damping type [", damping, "] is not known"));
  }
  if (takesMatrices) return AppendHandleCopy(traversal.matrixBeams, beam);
  WarnOfLeftOut(m, "the selected solver takes no matrix damping");
}

void ClassifyBush(ModelTraversal& traversal, int /*index*/, int /*count*/, pksIObject& bushing) {
  if (!StandsForItself(bushing)) return;
  const Members m(bushing);
  if (m.Flag("user")) return ClassifyUserBush(traversal, m);
  // The answer here is yes or no for the whole bushing, so it serves as both anyLinear and
  // allLinear, and the native solver gets the bushing in exactly one list.
  if (!traversal.isNonNativeSolverMode) {
    const bool linear = IsLinearBushing(m);  // reads no further than the first that is not
    return ListByLinearity(traversal, bushing, linear, linear, traversal.linearBushings,
                           traversal.generalBushings);
  }
  // A count is needed here, since a part may be linear: 0 puts the bushing in the general list,
  // kBushingProperties in the linear one, and a number between them in both.
  const int linear = CountLinearProperties(m);
  ListByLinearity(traversal, bushing, linear > 0, linear == kBushingProperties,
                  traversal.linearBushings, traversal.generalBushings);
}

void ClassifyForce(ModelTraversal& traversal, int /*index*/, int /*count*/, pksIObject& force) {
  const Members m(force);
  const bool actionOnly = m.Shared().Flag("action_only");
  const bool user = m.Flag("user");
  const std::string type = m.Text("type");
  const bool constant = IsConstantForce(m, type);
  // A split force is listed twice, once from the FORCE row and once from the TORQUE row: a
  // constant one with action_only joins constActionOnlyForces and constActionOnlyTorques.
  // Otherwise it goes to one list of its own row.
  const bool split = type == "FORCE_AND_TORQUE" && !user && traversal.isNonNativeSolverMode;
  if (!FindRow(kForceFamilies, &ForceFamily::type, type)) return WarnOfUnknownType(m);
  for (const ForceFamily& family : kForceFamilies) {
    const bool belongs =
        split ? family.type == "FORCE" || family.type == "TORQUE" : family.type == type;
    if (!belongs) continue;
    const ForceLists& lists = actionOnly ? family.actionOnly : family.actionReaction;
    const ListOfTraversal list = user ? lists.user : constant ? lists.constant : lists.general;
    AppendHandleCopy(traversal.*list, force);
  }
}

}  // namespace pks2inp
