/*
 * Translates flexible bodies together with gravity and initial velocities and checks that the log
 * names what the deck leaves out for them. FlexBody builds the JSON of one body, and the tests
 * compare the warnings of each translation.
 */
#include "tests/support/translation_test.h"
#include "text/text.h"

namespace pks2inp {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using FlexBodyValues = TranslationTest;

// A flexible body of one interface node, with a frame marker whose id is 10 * id.
std::string FlexBody(std::string_view name, int id, std::string_view inputType,
                     std::string_view more = "") {
  // The text in more is spliced in unchanged before the marker, so it must end with a comma unless
  // it is empty.
  return Entity(
      name, "Body", id,
      Concat(R"("Ixx": 0, "useflex": true, "uselprf": true, )", more, Marker("lprf", 10 * id, name),
             R"(, "flex": {"$nodes": [1, 0, 0, 0], "$interface_nodes": [1], "ABAQUS": {)",
             R"("input_type": ")", inputType, R"(", "z_num": 1, "func_sup": {"global_value": )",
             R"("arm.sup"}, "func_inp": {"global_value": "mesh.inp"}}})"));
}

const std::string kGravity = R"("DS_Gravity": {"kgrav": {"value": -9.81}})";

TEST_F(FlexBodyValues, AFlexibleBodyGetsNeitherGravityNorInitialVelocities) {
  // Its one node has the id 1, which FlexBody lists as the interface node.
  WriteFile("mesh.inp", "*Node\n1, 0., 0., 0.\n");
  // arm switches vy on without giving it a value, so its warning lists only vx and wz. The count
  // in the log still includes all three switches of arm, and without the one of mesh it is 3, not
  // 4.
  Translate({Ground(), kGravity,
             FlexBody("arm", 2, "CMS",
                      R"("vx": 1.5, "use_vx": true, "use_vy": true, "wz": -2, "use_wz": true, )"),
             FlexBody("mesh", 3, "FEA", R"("vy": 3, "use_vy": true, )")});
  EXPECT_THAT(Warnings(),
              ElementsAre("WARNING: [arm] (arm, id 2) gets no gravity load!",
                          "WARNING: [arm] (arm, id 2) has initial velocities that the deck does "
                          "not carry: vx 1.5, wz -2!",
                          "WARNING: [mesh] (mesh, id 3) gets no gravity load!",
                          "WARNING: [mesh] (mesh, id 3) has initial velocities that the deck does "
                          "not carry: vy 3!"));
  // Those of the mesh are not counted.
  EXPECT_THAT(log, Contains("Number of Velocity Initial Conditions   = 3"));
  EXPECT_THAT(log, HasLines({" Sending off global property for flexible body id=3 ...",
                             "WARNING: [mesh] (mesh, id 3) gets no gravity load!"}));

  // Nothing is lost here: gravity is switched off although kgrav is -1, and the velocity in use is
  // 0.
  Translate({Ground(), R"("DS_Gravity": {"op_gravity": {"value": "Off"}, "kgrav": {"value": -1}})",
             FlexBody("arm", 2, "CMS", R"("vx": 0, "use_vx": true, )")});
  EXPECT_THAT(Warnings(), IsEmpty());
}

}  // namespace
}  // namespace pks2inp
