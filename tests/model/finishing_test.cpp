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

}  // namespace
}  // namespace pks2inp
