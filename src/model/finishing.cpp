// The steps that complete the model once every entity is in it.

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "base/geometry.h"
#include "base/tables.h"
#include "model/mbs_model.h"
#include "model/units.h"

namespace pks2inp {
namespace {

using M = MBS_Model;

// Pairs a joint table with the number of degrees of freedom that one joint of its kind removes.
// CountDegreesOfFreedom walks these rows, so the joints of a new table stay out of the count until
// it has a row here.
constexpr std::pair<JointTableOfModel, int> kJointConstraints[] = {
    {&M::sphericalJointTable, 3},        {&M::fixedJointTable, 6},
    {&M::revoluteJointTable, 5},         {&M::translationalJointTable, 5},
    {&M::cylindricalJointTable, 4},      {&M::universalJointTable, 4},
    {&M::inlineJointTable, 2},           {&M::orientationJointTable, 3},
    {&M::constantVelocityJointTable, 4}, {&M::perpendicularJointTable, 1},
    {&M::inplaneJointTable, 1},          {&M::planarJointTable, 3},
    {&M::parallelAxesJointTable, 2},
};

// A joint that a rotational spring-damper can sit on.
struct Hinge {
  const MBS_Connector* joint;
  int index;
  bool isRevolute;
};

// By their two bodies; the revolute joints first, each kind in table order.
using HingeIndex = std::map<std::pair<int, int>, std::vector<Hinge>>;

// The entries point into the model's joint tables, so the index is valid only while those tables
// do not grow. The key keeps the order of the bodies: a joint from body 2 to body 5 is not found
// for a spring from 5 to 2.
HingeIndex IndexHinges(const MBS_Model& model) {
  HingeIndex hinges;
  for (const bool isRevolute : {true, false}) {
    const auto& table = isRevolute ? model.revoluteJointTable : model.cylindricalJointTable;
    for (int k = 0; k < Count(table); ++k) {
      hinges[{table[k].bodyI, table[k].bodyJ}].push_back({&table[k], k, isRevolute});
    }
  }
  return hinges;
}

// Both differences share one tolerance: 6e-7 in position and 6e-7 in orientation add up to 1.2e-6,
// which fails.
bool Coincide(const MBS_Marker& a, const MBS_Marker& b) {
  return AbsoluteDifference(a.origin, b.origin) + AbsoluteDifference(a.orientation, b.orientation) <
         1e-6;
}

// A joint on the same markers goes before one on markers that only coincide.
const Hinge* FindSpringDamperJoint(const MBS_Model& model, const HingeIndex& hinges,
                                   const MBS_SpringDamper& spring) {
  const auto candidates = hinges.find({spring.bodyI, spring.bodyJ});
  if (candidates == hinges.end()) return nullptr;
  for (const Hinge& hinge : candidates->second) {
    if (hinge.joint->markerI == spring.markerI && hinge.joint->markerJ == spring.markerJ) {
      return &hinge;
    }
  }
  // The exact pass must end before this one starts. In a single pass, a revolute joint on merely
  // coinciding markers would win over a cylindrical joint on the spring's own markers, because
  // revolute joints come first in the list.
  const std::vector<MBS_Marker>& markers = model.markerTable;
  for (const Hinge& hinge : candidates->second) {
    if (Coincide(markers[hinge.joint->markerI], markers[spring.markerI]) &&
        Coincide(markers[hinge.joint->markerJ], markers[spring.markerJ])) {
      return &hinge;
    }
  }
  return nullptr;
}

// Works in place, so a second call on the same body would scale it again.
void ScaleMass(double& mass, Inertia& i, double scale) {
  for (double* value : {&mass, &i.Ixx, &i.Iyy, &i.Izz, &i.Ixy, &i.Iyz, &i.Ixz}) *value *= scale;
}

template <class Body>
int CountGivenVelocities(const std::vector<Body>& bodies) {
  int count = 0;
  for (const Body& body : bodies) {
    count += static_cast<int>(std::ranges::count(body.initialVelocity.given, true));
  }
  return count;
}

}  // namespace

void MBS_Model::AssociateSpringDampersWithJoints() {
  const HingeIndex hinges = IndexHinges(*this);
  for (auto* table : {&linearRotationalSpringDamperTable, &curveRotationalSpringDamperTable}) {
    for (MBS_SpringDamper& spring : *table) {
      const Hinge* hinge = FindSpringDamperJoint(*this, hinges, spring);
      // The flag that is set tells which table jointIndex counts in. Without a joint both flags
      // are false and jointIndex is kUnset.
      spring.onRevoluteJoint = hinge && hinge->isRevolute;
      spring.onCylindricalJoint = hinge && !hinge->isRevolute;
      spring.jointIndex = hinge ? hinge->index : kUnset;
    }
  }
}

void MBS_Model::ApplyMassScaling() {
  massUnitFactor = UnitFactor(massUnit);
  lengthUnitFactor = UnitFactor(lengthUnit);
  forceUnitFactor = UnitFactor(forceUnit);
  timeUnitFactor = UnitFactor(timeUnit);
  // UnitFactor returns -1 for an unknown name, so the smallest factor is positive only when all
  // four names are known.
  unitsKnown = std::min({massUnitFactor, lengthUnitFactor, forceUnitFactor, timeUnitFactor}) > 0.0;
  // Past this point, kilogram, millimeter, newton and second give a scale of 0.001; with meter in
  // place of millimeter it is 1.
  if (!unitsKnown) return;

  // The model's mass unit, in units of force * time^2 / length. The order fixes the rounding.
  massScale = ((massUnitFactor * 0.001) * lengthUnitFactor) /
              ((timeUnitFactor * forceUnitFactor) * timeUnitFactor);
  for (Rigid_Body& body : rigidBodyTable) ScaleMass(body.mass, body.inertia, massScale);
  for (Flex_Body& body : flexBodyTable) {
    ScaleMass(body.mass, body.inertia, massScale);
    for (double& value : body.nodeValues) value *= massScale;
  }
}

// Slug, foot, pound force and second belong together, yet their rounded factors leave the scale
// about 3e-13 away from 1; the tolerance keeps that from counting as scaled.
bool MBS_Model::IsMassScaled() const { return unitsKnown && std::abs(massScale - 1.0) > 1e-11; }

void MBS_Model::CountVelocityInitialConditions() {
  velocityInitialConditionCount =
      CountGivenVelocities(rigidBodyTable) + CountGivenVelocities(flexBodyTable);
}

void MBS_Model::CountDegreesOfFreedom() {
  // The ground part is in rigidBodyTable too, so its coordinates are counted here and taken out
  // again by the kBodyDof that jointConstraintCount starts from.
  rigidBodyCoordinateCount = kBodyDof * Count(rigidBodyTable);
  flexBodyCoordinateCount = kBodyDof * Count(flexBodyTable);
  modalCoordinateCount = 0;
  for (const Flex_Body& body : flexBodyTable) modalCoordinateCount += body.modeCount;
  generalizedCoordinateCount =
      rigidBodyCoordinateCount + flexBodyCoordinateCount + modalCoordinateCount;

  jointConstraintCount = kBodyDof + Count(couplerTable);  // the ground is held
  for (const auto& [table, constraints] : kJointConstraints) {
    jointConstraintCount += constraints * Count(this->*table);
  }
  motionConstraintCount = Count(constantJointMotionTable) + Count(expressionJointMotionTable) +
                          Count(curveJointMotionTable);
  // Redundant constraints count in full, so the result can fall below zero: one body held to the
  // ground by two fixed joints gives kBodyDof - 12.
  netDegreesOfFreedom = generalizedCoordinateCount - jointConstraintCount - motionConstraintCount;
}

}  // namespace pks2inp
