#include <cmath>
#include <numbers>

#include "tests/support/translation_test.h"
#include "text/text.h"

namespace pks2inp {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

using RigidBodies = TranslationTest;

const std::string kGlobalAxes = Fields({"1.", "0.", "0.", "0.", "1.", "0."});

// Markers in index order: 1 Global_Frame, 2 arm.cm, 3 arm.im, 4 arm.lprf, 5 mj.
std::string ArmWithFrames(double lprfX) {
  const std::string frames =
      Concat(R"("useim": true, "uselprf": true, )", Marker("im", 21, "arm", Xyz("origin", 0, 7, 0)),
             ", ", Marker("lprf", 22, "arm", Xyz("origin", lprfX, 0, 0)));
  return Concat(Ground(), ", ", Body("arm", 2, frames), ", ", Marker("mj", 11, "B_Ground"));
}

TEST_F(RigidBodies, AreWrittenWithScaledMassesAndTheirMarkers) {
  Translate({Units("NEWTON", "MILLIMETER", "KILOGRAM", "SECOND"), Ground(), R"(
      "arm": {"$type": "Body", "$label": "Arm", "id": 2, "usecm": true, "mass": 2,
              "Ixx": 1000, "Iyy": 2000, "Izz": 3000, "Ixy": 0, "Iyz": 500, "Ixz": 600,
              "vx": 9, "vz": 1.5, "use_vz": true, "wx": -2, "use_wx": true,
              "cm": {"$type": "Marker", "id": 20, "body": "@arm", "origin": {"x": 250},
                     "xaxis": {"y": 1}, "yaxis": {"x": -1}}})",
             Marker("tip", 21, "arm", Xyz("origin", 500, 0, 0))});
  EXPECT_THAT(deck,
              HasLines({"**",
                        "******************",
                        "** RIGID BODIES  *",
                        "******************",
                        "*******",
                        "**   Part B_Ground/1  (Grounded)",
                        "*******",
                        R"(*RIGID BODY, REF NODE="GLOBAL_ORIGIN", TIE NSET="GROUNDED_NODE_SET")",
                        R"(*NODE, NSET="GROUNDED_NODE_SET")",
                        Fields({"9000000", "0.", "0.", "0."}),
                        R"(*NODE, NSET="GLOBAL_ORIGIN")",
                        Fields({"9999999", "0.", "0.", "0."}),
                        R"(*ORIENTATION, NAME="GLOBAL_AXES")",
                        kGlobalAxes,
                        "*BOUNDARY",
                        "     9999999,    ENCASTRE",
                        "*******",
                        "**   Part Arm/2",
                        "*******",
                        "**|",
                        "** Mass:        0.002|",
                        "**|",
                        R"(*RIGID BODY, REF NODE="PART/2_CG_ORIGIN", TIE NSET="PART/2_LPRF_POS")",
                        R"(*NODE, NSET="PART/2_CG_ORIGIN")",
                        Fields({"9000002", "250.", "0.", "0."}),
                        R"(*ORIENTATION, NAME="PART/2_CG_AXES")",
                        Fields({"0.", "1.", "0.", "-1.", "0.", "0."}),
                        R"(*NODE, NSET="PART/2_LPRF_POS")",
                        Fields({"2", "0.", "0.", "0."}),
                        R"(*ORIENTATION, NAME="PART/2_LPRF_AXES")",
                        kGlobalAxes,
                        R"(*ELEMENT, TYPE=MASS, ELSET="PART/2_MASS")",
                        Fields({"7000000", "9000002"}),
                        R"(*MASS, ELSET="PART/2_MASS")",
                        "       0.002,",
                        R"(*ELEMENT, TYPE=ROTARYI, ELSET="PART/2_INERTIA")",
                        Fields({"7000001", "9000002"}),
                        R"(*ROTARY INERTIA, ELSET="PART/2_INERTIA", ORIENTATION="PART/2_CG_AXES")",
                        Fields({"1.", "2.", "3.", "-0.", "-0.6", "-0.5"}),
                        "*INITIAL CONDITIONS, TYPE=VELOCITY",
                        R"("PART/2_CG_ORIGIN",           3,         1.5)",
                        R"("PART/2_CG_ORIGIN",           4,         -2.)",
                        R"(*ELEMENT, TYPE=CONN3D2, ELSET="PART_LPRF/2")",
                        Fields({"2", "9999999", "2"}),
                        R"(*CONNECTOR SECTION, ELSET="PART_LPRF/2")",
                        " CARTESIAN, EULER",
                        R"("GLOBAL_AXES", "PART/2_LPRF_AXES")",
                        R"(*NODE, NSET="PART/2_LPRF_POS")",
                        Fields({"9000003", "500.", "0.", "0."}),
                        "**",
                        "**  Put all rigid body mass in an ELSET for gravity DLOAD",
                        "**",
                        R"(*ELSET, ELSET="RBODY_MASS")",
                        R"("PART/2_MASS",  )",
                        "**",
                        "**  Put all Euler connector in an ELSET for RB coordinates output",
                        "**",
                        R"(*ELSET, ELSET="PART_LPRF_COORD")",
                        R"("PART_LPRF/2",  )"}));
  EXPECT_THAT(log, Contains("Number of Velocity Initial Conditions   = 2"));
}

TEST_F(RigidBodies, SetsListFourItemsToALine) {
  JsonMembers model = {Ground()};
  for (int id = 2; id <= 7; ++id) model.push_back(Body(Concat('b', id), id));
  Translate(model);
  EXPECT_THAT(deck, HasLines({R"("PART/2_MASS",  "PART/3_MASS",  "PART/4_MASS",  "PART/5_MASS")",
                              R"("PART/6_MASS",  "PART/7_MASS")", "**"}));
}

TEST_F(RigidBodies, APartsOwnMarkerGetsANodeOnlyWhenItIsNamed) {
  const std::string inertiaNode = Fields({"9000003", "0.", "7.", "0."});
  const std::string groundFrameNode = Fields({"9000001", "0.", "0.", "0."});
  Translate({ArmWithFrames(0), Joint("j", 1, "BallJoint", "arm.cm", "mj")});
  EXPECT_THAT(deck, AllOf(Not(Contains(inertiaNode)), Not(Contains(groundFrameNode))));

  Translate({ArmWithFrames(0), Joint("j", 1, "BallJoint", "arm.im", "Global_Frame")});
  EXPECT_THAT(deck, HasLines({R"(*NODE, NSET="PART/2_LPRF_POS")", inertiaNode, "**"}));
  EXPECT_THAT(deck, HasLines({R"(*NODE, NSET="GROUNDED_NODE_SET")",
                              Fields({"9000000", "0.", "0.", "0."}), groundFrameNode}));
}

TEST_F(RigidBodies, TheReferenceNodeStandsForTheLprfMarkerOnlyAtTheOrigin) {
  Translate({ArmWithFrames(0), Joint("j", 1, "BallJoint", "arm.lprf", "mj")});
  EXPECT_THAT(deck, Contains(Fields({"7000002", "9000005", "2"})));
  EXPECT_THAT(deck, Not(Contains(StartsWith("     9000004"))));

  Translate({ArmWithFrames(30), Joint("j", 1, "BallJoint", "arm.lprf", "mj")});
  EXPECT_THAT(deck, Contains(Fields({"7000002", "9000005", "9000004"})));
  EXPECT_THAT(
      deck, HasLines({R"(*NODE, NSET="PART/2_LPRF_POS")", Fields({"9000004", "30.", "0.", "0."})}));
}

TEST_F(RigidBodies, TheBuiltInGroundMarkerKeepsItsNodeWhenItServesAsAnLprf) {
  Translate(
      {ArmOnGround(),
       Entity("j", "Joint", 1, R"("type": "BallJoint", "i": "@mi", "b1": "@arm", "b2": "@arm")")});
  EXPECT_THAT(deck, Contains(Fields({"7000002", "9000000", "9000003"})));
}

TEST_F(RigidBodies, AModelWithoutMarkersOrBodiesTranslates) {
  Translate({Entity("B_Ground", "Body", 1, R"("Ixx": 0)")});
  EXPECT_THAT(deck, HasLines({R"(*RIGID BODY, REF NODE="GLOBAL_ORIGIN")",
                              R"(*NODE, NSET="GLOBAL_ORIGIN")"}));
  EXPECT_THAT(Warnings(), IsEmpty());
  Translate({Entity("m", "Marker", 5)});
  EXPECT_THAT(log, Contains("TRANSLATION COMPLETED"));
  EXPECT_THAT(deck, Not(Contains(AnyOf(HasSubstr("RBODY_MASS"), HasSubstr("PART_LPRF_COORD")))));
  EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(RigidBodies, AGroundThatIsNotFirstIsWarnedAbout) {
  Translate({Body("arm", 2), Ground()});
  EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("[arm] is grounded")));
}

TEST_F(RigidBodies, APartWithoutItsCentreOfMassMarkerIsWarnedAbout) {
  Translate({Ground(), Entity("arm", "Body", 2, R"("$label": "Arm", "Ixx": 1, "cm": {"id": 20})")},
            {"node 9000000 is defined twice"});
  // The ground ties its built-in marker to itself, and the arm takes that marker's node for its
  // centre.
  EXPECT_THAT(
      Warnings(),
      ElementsAre("WARNING: [Arm] (arm, id 2) has no centre of mass: "
                  "marker 20 is not found and the ground takes its place!",
                  "WARNING: Both the built-in ground marker in the block of part [B_Ground] "
                  "(B_Ground, id 1) and the built-in ground marker in the block of part [Arm] "
                  "(arm, id 2) define node 9000000: the solver will not read the deck as the "
                  "model means it!"));
}

// An arm whose inertia 1, 2, 3 with the product Ixy 0.5 is given in the axes of its inertia
// marker, which sits at the given origin with the given axes; the centre of mass has the global
// axes at the origin.
std::string ArmWithInertiaMarker(std::string_view origin, std::string_view axes,
                                 std::string_view useim = "true") {
  return Concat(
      Ground(), ", ", R"("arm": {"$type": "Body", "$label": "Arm", "id": 2, "usecm": true,
      "mass": 1, "Ixx": 1, "Iyy": 2, "Izz": 3, "Ixy": 0.5, "useim": )",
      useim, ", ", Marker("cm", 20, "arm"), ", ",
      Marker("im", 21, "arm", Concat(origin, origin.empty() || axes.empty() ? "" : ", ", axes)),
      '}');
}

const std::string kRotaryInertia =
    R"(*ROTARY INERTIA, ELSET="PART/2_INERTIA", ORIENTATION="PART/2_CG_AXES")";

TEST_F(RigidBodies, AnInertiaGivenInTheAxesOfTheInertiaMarkerIsTurnedIntoThoseOfTheCentre) {
  // Turned 90 degrees about z: the marker's x is the centre's y, its y the centre's -x. R has the
  // columns (0, 1, 0), (-1, 0, 0), (0, 0, 1); R I R^T swaps the first two moments, 2, 1, 3, and
  // turns the tensor entry -Ixy = -0.5 into -(-0.5) = 0.5 with Ixy -0.5. The deck writes the
  // negated products -Ixy, -Ixz, -Iyz: 0.5, -0., -0.
  Translate({ArmWithInertiaMarker("", Xyz("xaxis", 0, 1, 0) + ", " + Xyz("yaxis", -1, 0, 0))});
  EXPECT_THAT(deck, HasLines({kRotaryInertia, Fields({"2.", "1.", "3.", "0.5", "-0.", "-0."})}));
  EXPECT_THAT(Warnings(), IsEmpty());

  // Turned 90 degrees about x: the marker's y is the centre's z, its z the centre's -y. So the
  // centre's Iyy is the marker's Izz, 3, its Izz the marker's Iyy, 2, and its product of x and z
  // the marker's of x and y, 0.5: the deck writes 1, 3, 2, -0., -0.5, -0.
  Translate({ArmWithInertiaMarker("", Xyz("yaxis", 0, 0, 1) + ", " + Xyz("zaxis", 0, -1, 0))});
  EXPECT_THAT(deck, HasLines({kRotaryInertia, Fields({"1.", "3.", "2.", "-0.", "-0.5", "-0."})}));

  // Without "useim" the inertia marker is dropped, and the inertia is in the centre's axes.
  Translate(
      {ArmWithInertiaMarker("", Xyz("xaxis", 0, 1, 0) + ", " + Xyz("yaxis", -1, 0, 0), "false")});
  EXPECT_THAT(deck, HasLines({kRotaryInertia, Fields({"1.", "2.", "3.", "-0.5", "-0.", "-0."})}));

  // So too when the inertia marker is another body's, turned and away, which stays in the model.
  const std::string arm =
      Concat(R"("arm": {"$type": "Body", "$label": "Arm", "id": 2, "usecm": true,
      "mass": 1, "Ixx": 1, "Iyy": 2, "Izz": 3, "Ixy": 0.5, "useim": false, "im": "@turned", )",
             Marker("cm", 20, "arm"), '}');
  Translate({Ground(), arm,
             Marker("turned", 12, "B_Ground",
                    Concat(Xyz("origin", 0, 7, 0), ", ", Xyz("xaxis", 0, 1, 0), ", ",
                           Xyz("yaxis", -1, 0, 0)))});
  EXPECT_THAT(deck, HasLines({kRotaryInertia, Fields({"1.", "2.", "3.", "-0.5", "-0.", "-0."})}));
  EXPECT_THAT(Warnings(), IsEmpty());
}

// The inertia marker's axes turned by an angle about z: x is the centre's (c, s, 0), y (-s, c, 0).
std::string TurnedAboutZ(double angle) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  return Concat(Xyz("xaxis", c, s, 0), ", ", Xyz("yaxis", -s, c, 0));
}

TEST_F(RigidBodies, AnInertiaIsTurnedByAnyAngleButOneWithinRounding) {
  // 30 degrees: c² = 0.75, s² = 0.25, cs = 0.4330127. R, whose columns are the marker's axes,
  // is [[c, -s], [s, c]] in x and y, and the tensor there [[1, -0.5], [-0.5, 2]], the products
  // negated. R T R^T has
  //   xx = c²·1 - 2cs·(-0.5) + s²·2 = 0.75 + 0.4330127 + 0.5 = 1.6830127,
  //   yy = s²·1 + 2cs·(-0.5) + c²·2 = 0.25 - 0.4330127 + 1.5 = 1.3169873,
  //   xy = cs·(1 - 2) + (c² - s²)·(-0.5) = -0.4330127 - 0.25 = -0.6830127,
  // which the deck writes as the negated product -Ixy. R^T T R would give 0.8169873, 2.1830127
  // and 0.1830127.
  Translate({ArmWithInertiaMarker("", TurnedAboutZ(std::numbers::pi / 6))});
  EXPECT_THAT(deck, HasLines({kRotaryInertia, Fields({"1.6830127", "1.3169873", "3.", "-0.6830127",
                                                      "-0.", "-0."})}));
  EXPECT_THAT(Warnings(), IsEmpty());

  // 4e-7: the axes differ by 8e-7 in the sum of their components, less than 1e-6, and so are the
  // same. The tensor is left as given, where turning it would write 1.0000004, 1.9999996 and
  // -0.5000004.
  Translate({ArmWithInertiaMarker("", TurnedAboutZ(4e-7))});
  EXPECT_THAT(deck, HasLines({kRotaryInertia, Fields({"1.", "2.", "3.", "-0.5", "-0.", "-0."})}));
}

// An inertia marker that is not in the model (here: inactive) is none: the inertia is taken as
// given, in the axes of the centre of mass, which lies away from the origin and is turned.
TEST_F(RigidBodies, AnInertiaMarkerThatIsMissingLeavesTheInertiaAsGiven) {
  const std::string arm = Concat(
      R"("arm": {"$type": "Body", "$label": "Arm", "id": 2, "usecm": true,
      "mass": 1, "Ixx": 1, "Iyy": 2, "Izz": 3, "Ixy": 0.5, "useim": true, )",
      Marker("cm", 20, "arm",
             Concat(Xyz("origin", 0, 0, 5), ", ", TurnedAboutZ(std::numbers::pi / 6))),
      ", ", Marker("im", 21, "arm", R"("$active": false)"), '}');
  Translate({Ground(), arm});
  EXPECT_THAT(deck, HasLines({kRotaryInertia, Fields({"1.", "2.", "3.", "-0.5", "-0.", "-0."})}));
  EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(RigidBodies, AnInertiaMarkerAwayFromTheCentreIsWarnedAbout) {
  const std::string warning =
      "WARNING: [Arm] (arm, id 2) has its inertia given at marker 21, away from its centre of "
      "mass: the deck takes it about the centre of mass!";
  Translate({ArmWithInertiaMarker(Xyz("origin", 0, 7, 0), "")});
  // It is not turned, and so written as given.
  EXPECT_THAT(deck, HasLines({kRotaryInertia, Fields({"1.", "2.", "3.", "-0.5", "-0.", "-0."})}));
  EXPECT_THAT(log, HasLines({" Sending off   2 rigid bodies ...", warning}));
  EXPECT_THAT(Warnings(), ElementsAre(warning));

  Translate({ArmWithInertiaMarker(Xyz("origin", 0, 7, 0), "", "false")});
  EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(RigidBodies, ALabelCannotStartALineAndIsCutTo79Characters) {
  Translate({Ground(), Body("a", 2, R"("$label": "x\n*STEP\r\t")"),
             Body("b", 3, Concat(R"("$label": ")", std::string(100, 'y'), '"'))});
  EXPECT_THAT(deck, Contains("**   Part x *STEP  /2"));
  EXPECT_THAT(deck, Contains("**   Part " + std::string(79, 'y') + "/3"));
}

}  // namespace
}  // namespace pks2inp
