#include <gtest/gtest.h>

#include "model/mbs_model.h"

namespace pks2inp {
namespace {

TEST(Finishing, ARotationalSpringIsLinkedToTheJointThatItSitsOn) {
  MBS_Model model;
  model.AddMarker({.id = 1});
  model.AddMarker({.origin = {0, 0, 9e-7}, .id = 2});
  model.AddMarker({.origin = {0, 0, -1e-6}, .id = 3});
  const auto on = [](int markerI, int bodyI) {
    return MBS_Connector{.markerI = markerI, .bodyI = bodyI};
  };
  model.revoluteJointTable = {on(1, 9), on(1, 1), on(2, 2)};
  model.cylindricalJointTable = {on(1, 1), on(1, 2)};

  const struct {
    MBS_Connector spring;
    bool revolute, cylindrical;
    int joint;
  } cases[] = {
      {on(1, 1), true, false, 1},        // both kinds match: the revolute joint wins
      {on(1, 2), false, true, 1},        // the same markers go before coinciding ones
      {on(2, 1), true, false, 1},        // they coincide
      {on(3, 1), false, false, kUnset},  // they just do not
      {on(1, 3), false, false, kUnset},  // other bodies
  };
  for (const auto& c : cases) {
    model.curveRotationalSpringDamperTable = {{c.spring}};
    model.AssociateSpringDampersWithJoints();
    const MBS_SpringDamper& spring = model.curveRotationalSpringDamperTable[0];
    EXPECT_EQ(std::tie(spring.onRevoluteJoint, spring.onCylindricalJoint, spring.jointIndex),
              std::tie(c.revolute, c.cylindrical, c.joint));
  }
}

TEST(Finishing, MassesAreScaledToTheUnitThatForceLengthAndTimeMake) {
  // A kilogram is 1 N s^2/m, which is 1e-3 N s^2/mm. A second squared is 1e6 ms^2 and 1/3600 min^2,
  // so a kilogram is 1e-3 * 1e6 = 1000 N ms^2/mm, and 1/3600 N min^2/m.
  const struct {
    const char* length;
    const char* time;
    double scale;
  } cases[] = {
      {"METER", "SECOND", 1.0},
      {"MILLIMETER", "MILLISECOND", 1000.0},
      {"METER", "MINUTE", 1.0 / 3600.0},
  };
  for (const auto& c : cases) {
    MBS_Model model;
    model.AddRigidBody({.mass = 2.0, .inertia = {.Ixx = 3.0, .Ixz = -5.0}});
    model.forceUnit = "NEWTON";
    model.lengthUnit = c.length;
    model.massUnit = "KILOGRAM";
    model.timeUnit = c.time;
    model.ApplyMassScaling();
    const Rigid_Body& body = model.rigidBodyTable.back();
    EXPECT_DOUBLE_EQ(model.massScale, c.scale) << c.length << ' ' << c.time;
    EXPECT_DOUBLE_EQ(body.mass, 2.0 * c.scale);
    EXPECT_DOUBLE_EQ(body.inertia.Ixx, 3.0 * c.scale);
    EXPECT_DOUBLE_EQ(body.inertia.Ixz, -5.0 * c.scale);
    EXPECT_EQ(model.IsMassScaled(), c.scale != 1.0);
  }
}

}  // namespace
}  // namespace pks2inp
