/*
 * Checks the joint part of an Abaqus deck: the connector elements, orientations and sections that
 * a model's joints become, and the warnings about joints that the deck cannot carry as modelled.
 * Most tests pass entities to Translate and then read the fixture's deck, log and Warnings().
 * Element numbers follow the order in which joints are written, so the expected numbers depend on
 * it. The last test fills an MBS_Model by hand and calls WriteDeck itself.
 */
#include "deck/deck_smith.h"
#include "tests/support/translation_test.h"

namespace pks2inp {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using JointSections = TranslationTest;

// Marker I is turned by 90 degrees about global x; marker J has the global axes.
const std::string kModel = ArmOnGround(Xyz("yaxis", 0, 0, 1) + ", " + Xyz("zaxis", 0, -1, 0));

// An axis string holds two direction vectors in global components. With zJ = (0, 0, 1) and zI =
// (0, -1, 0), most kinds expect z and y of each marker, while the crossing kinds replace y by zJ x
// zI = (1, 0, -0). The signed zeros are part of the expected text, so computing the same direction
// in another way can fail here.
TEST_F(JointSections, EachKindHasItsBannerAxesAndConnection) {
  const std::string zyJ = Fields({"0.", "0.", "1.", "0.", "1.", "0."});
  const std::string zyI = Fields({"0.", "-1.", "0.", "0.", "0.", "1."});
  const std::string xyI = Fields({"1.", "0.", "0.", "0.", "0.", "1."});
  const std::string cross = Fields({"0.", "0.", "1.", "1.", "0.", "-0."});
  // An empty axesI means that the connector takes an orientation at J's end alone. dof is what the
  // joint leaves of the arm's six: a revolute joint removes five and leaves 1.
  const struct {
    std::string type, prefix, title, connection, axesJ, axesI, logName;
    int dof;
  } cases[] = {
      {"RevJoint", "REV_JT", "**  JOIN+REVOLUTE CONNECTORS  (REVOLUTE JOINT)  *", " JOIN, REVOLUTE",
       zyJ, zyI, "revolute", 1},
      {"CylJoint", "CYL_JT", "**  SLOT+REVOLUTE CONNECTORS (CYLINDRICAL JOINT)  *",
       " SLOT, REVOLUTE", zyJ, zyI, "cylindrical", 2},
      {"TransJoint", "TRANS_JT", "**  SLOT+ALIGN CONNECTORS (TRANSLATIONAL JOINT)  *",
       " SLOT, ALIGN", zyJ, zyI, "translational", 1},
      {"UJoint", "UNIV_JT", "**  JOIN+UNIVERSAL CONNECTORS (UNIVERSAL JOINT)  *",
       " JOIN, UNIVERSAL", cross, cross, "universal", 2},
      {"InlineJoint", "INLINE_JT", "**  SLOT CONNECTORS (INLINE JOINT) *", " SLOT,", zyJ, "",
       "inline", 4},
      {"OrientJoint", "ORIENTATION_JT", "**  ALIGN CONNECTORS (ORIENTATION JOINT) *", " ALIGN,",
       Fields({"1.", "0.", "0.", "0.", "1.", "0."}), xyI, "orientation", 3},
      {"CVJoint", "CV_JT", "**  JOIN+CONSTANT VELOCITY CONNECTORS (CV JOINT) *",
       " JOIN, CONSTANT VELOCITY", Fields({"1.", "0.", "0.", "-0.", "-1.", "-0."}), xyI,
       "constant velocity", 2},
      {"InplaneJoint", "INPLANE_JT", "**  SLIDE-PLANE CONNECTORS (INPLANE JOINT)  *",
       " SLIDE-PLANE,", zyJ, "", "inplane", 5},
      {"PlanarJoint", "PLANAR_JT", "**  SLIDE-PLANE+REVOLUTE CONNECTORS (PLANAR JOINT)  *",
       " SLIDE-PLANE, REVOLUTE,", zyJ, zyI, "planar", 3},
      {"PerpAxesJoint", "PERPENDICULAR_JT", "**  UNIVERSAL CONNECTOR (PERPENDICULAR JOINT)  *",
       " UNIVERSAL,", cross, Fields({"0.", "0.", "1.", "-1.", "-0.", "0."}), "perpendicular", 5},
      {"ParallelAxesJoint", "PAR_AXES_JT", "**  REVOLUTE CONNECTOR (PARALLEL AXES JOINT)  *",
       " REVOLUTE,", zyJ, zyI, "parallel axes", 4},
  };
  for (const auto& c : cases) {
    Translate({kModel, Joint("j", 5, c.type, "mi", "mj")});
    const std::string stars(c.title.size(), '*');
    const std::string set = '"' + c.prefix + "/1\"";
    // J comes first throughout: its orientation precedes I's, and its node 9000004 precedes I's
    // 9000003 in the element.
    const std::string nameJ = '"' + c.prefix + "/1_PART/1\"";
    const std::string nameI = '"' + c.prefix + "/1_PART/2\"";
    Lines section = {"**",
                     stars,
                     c.title,
                     stars,
                     c.type == "PerpAxesJoint" ? "**|" : "**",
                     "*ELEMENT, TYPE=CONN3D2, ELSET=" + set,
                     Fields({"7000002", "9000004", "9000003"}),
                     "*ORIENTATION, NAME=" + nameJ,
                     c.axesJ};
    if (!c.axesI.empty()) section.insert(section.end(), {"*ORIENTATION, NAME=" + nameI, c.axesI});
    // Without an orientation for I, the section's last data line is J's name followed by a bare
    // comma.
    section.insert(section.end(), {"*CONNECTOR SECTION, ELSET=" + set, c.connection,
                                   c.axesI.empty() ? nameJ + "," : nameJ + ", " + nameI, "**"});
    EXPECT_THAT(deck, HasLines(section));
    EXPECT_THAT(log, Contains(" Sending off   1 " + c.logName + " joints ..."));
    EXPECT_THAT(log, Contains(Concat("Net Degrees of Freedom of the Mechanism = ", c.dof)))
        << c.type;
  }
}

// A universal or perpendicular joint's second direction is zJ x zI, as long as the sine of the
// angle between the z axes: up to 1e-6, they count as parallel, either way.
TEST_F(JointSections, AJointThatCrossesParallelZAxesIsWarnedAbout) {
  const std::string warning =
      "WARNING: [j] (j, id 5) has markers I and J whose z axes are parallel at the start: the "
      "second direction of its orientation, their cross product, is at most a millionth long, and "
      "gives the solver no frame, or one that the model does not mean!";
  // The angles lie on both sides of the limit: sin 1e-7 warns, sin 1e-5 does not. A turn by Pi
  // leaves a sine of about 1e-16 and warns too. The revolute joint also has parallel z axes, but
  // takes its second direction from y and needs no cross product.
  const struct {
    std::string type;
    std::string axesI;
    bool warns;
  } cases[] = {
      {"UJoint", "", true},
      {"PerpAxesJoint", "", true},
      {"UJoint", TurnedAboutX(Pi), true},
      {"PerpAxesJoint", TurnedAboutX(1e-7), true},
      {"UJoint", TurnedAboutX(1e-5), false},
      {"PerpAxesJoint", TurnedAboutX(Pi / 2), false},
      {"RevJoint", "", false},
  };
  for (const auto& c : cases) {
    Translate({ArmOnGround(c.axesI), Joint("j", 5, c.type, "mi", "mj")});
    EXPECT_EQ(Warnings(), c.warns ? Lines{warning} : Lines{}) << c.type << ' ' << c.axesI;
  }
  // The deck stays as it was: the zero vector, or one of sin 1e-7 = 1e-7 along global x.
  Translate({ArmOnGround(), Joint("j", 5, "UJoint", "mi", "mj")});
  // Two matches, because a universal joint writes the same pair of vectors for J's orientation and
  // for I's.
  EXPECT_THAT(deck, Contains(Fields({"0.", "0.", "1.", "0.", "0.", "0."})).Times(2));
  Translate({ArmOnGround(TurnedAboutX(1e-7)), Joint("j", 5, "UJoint", "mi", "mj")});
  EXPECT_THAT(deck, Contains(Fields({"0.", "0.", "1.", "1.00000E-07", "0.", "-0."})).Times(2));
}

// Elements are numbered in the deck's order, not the model's: the balls take 7000002 and 7000003
// and the fixed joint 7000004, which leaves 7000005 and 7000006 for the revolute and the first
// translational joint. Ball and fixed joints have no orientations here, so one set and one section
// serve all of a kind.
TEST_F(JointSections, BallAndFixedJointsShareASetAndComeFirst) {
  Translate({kModel, Joint("t1", 1, "TransJoint", "mi", "mj"),
             Joint("t2", 2, "TransJoint", "mi", "mj"), Joint("r", 3, "RevJoint", "mi", "mj"),
             Joint("f", 4, "FixedJoint", "mi", "mj"), Joint("b1", 5, "BallJoint", "mi", "mj"),
             Joint("b2", 6, "AtPointJoint", "mj", "mi")});
  // b2 names its markers the other way round, so its element has the two nodes swapped.
  EXPECT_THAT(
      deck, HasLines({"**  JOIN CONNECTORS (SPHERICAL JOINT)  *", std::string(40, '*'), "**",
                      R"(*ELEMENT, TYPE=CONN3D2, ELSET="BALL_JOINT")",
                      Fields({"7000002", "9000004", "9000003"}),
                      Fields({"7000003", "9000003", "9000004"}),
                      R"(*CONNECTOR SECTION, ELSET="BALL_JOINT")", " JOIN,", "**",
                      std::string(37, '*'), "**  WELD CONNECTORS (FIXED  JOINT)  *",
                      std::string(37, '*'), "**", R"(*ELEMENT, TYPE=CONN3D2, ELSET="FIXED_JOINT")",
                      Fields({"7000004", "9000004", "9000003"}),
                      R"(*CONNECTOR SECTION, ELSET="FIXED_JOINT")", " WELD,"}));
  EXPECT_THAT(deck, HasLines({R"("TRANS_JT/1_PART/1", "TRANS_JT/1_PART/2")", kSeparator,
                              R"(*ELEMENT, TYPE=CONN3D2, ELSET="TRANS_JT/2")",
                              Fields({"7000007", "9000004", "9000003"})}));
  // The joints remove 5 + 5 + 5 + 6 + 3 + 3 = 27; the logged total is six more than that.
  EXPECT_THAT(log, Contains("      Number of Joint Constraints       = 33"));
}

TEST_F(JointSections, AJointThatIsTiedToTheGroundOrToNothingIsWarnedAbout) {
  // The joint is still written, with ground node 9000000 at I's end. The warning has the label in
  // brackets, then the entity's name and id.
  Translate({kModel, Marker("off", 30, "arm", R"("$active": false)"),
             Joint("j", 5, "BallJoint", "off", "mj", R"("$label": "Lost")")});
  EXPECT_THAT(deck, Contains(Fields({"7000002", "9000004", "9000000"})));
  EXPECT_THAT(Warnings(), ElementsAre("WARNING: [Lost] (j, id 5) is not attached as in the model: "
                                      "marker 30 is not found and the ground takes its place!"));

  // Marker 30 is found this time, but its body is not in the deck. The ground does not step in,
  // and the connector refers to node 9000005, which nothing defines.
  Translate({kModel, Entity("point", "Body", 3), Marker("on", 30, "point"),
             Joint("j", 5, "BallJoint", "mi", "on")},
            {"node 9000005 is not defined"});
  EXPECT_THAT(Warnings(),
              ElementsAre("WARNING: SendOffPointMass unused for the selected solver.",
                          HasSubstr("marker 30 is on a body that the deck does not hold")));
}

// MBS_Writer never asks for these; another caller of WriteDeck can.
TEST_F(JointSections, AModelCanAskForJointBehavioursStressOutputAndCouplerWarnings) {
  MBS_Model model;
  model.AddMarker({.id = 10, .bodyId = 1});
  model.AddRigidBody({.id = 1, .cmMarkerIndex = 1});
  // The indices run through the linear table and on into the curve table: with two entries in
  // each, 0 and 1 are linear, 2 and 3 are curves. Resizing the linear table shifts the later ones.
  model.revoluteJointTable = {{.markerI = 1, .attachedSpringDampers = {0, 1, 2, 3}}};
  // After the braces come the free angle, stiffness, damping and constant torque. The first
  // entry's zero damping gets no line in the deck.
  model.linearRotationalSpringDamperTable = {{{}, 0.1, 100, 0, 0}, {{}, 0.2, 300, 2, 4}};
  model.curveRotationalSpringDamperTable.resize(2);
  // The samples -5 and 5 start at -1 and lie 2 apart, so they stand at -1 and 1. The Points curve
  // below instead lists position and value in turn.
  model.curveRotationalSpringDamperTable[0].stiffnessCurve = {
      CurveKind::Samples, {-5, 5}, 0, 2, -1};
  model.curveRotationalSpringDamperTable[0].dampingCurve.constant = 7;
  model.curveRotationalSpringDamperTable[1].stiffnessCurve = {CurveKind::Points, {1, -100}};
  model.writeStressOutput = true;
  model.couplerTable = {{.id = 9}};
  // The lambda gets the address of log back as a void pointer, so the cast must match the type of
  // the first argument.
  SendOffOStream stream(&log, [](void* lines, std::string_view text) {
    static_cast<Lines*>(lines)->emplace_back(text);
    return 0;
  });
  stream.MakeCurrent();
  DeckSmith smith;
  smith.log = Log(GetLogStream);
  // ReadDeck has to follow, since this test does not go through Translate; a failed write ends the
  // test before it.
  ASSERT_EQ(smith.WriteDeck(model, "deck.inp", 1.0, 100), std::error_code());
  ReadDeck();

  EXPECT_THAT(deck,
              HasLines({R"(*CONNECTOR SECTION, ELSET="REV_JT/1", BEHAVIOR="REV_JT/1_BEHAVIOR")",
                        " JOIN, REVOLUTE", R"("REV_JT/1_PART/1", "REV_JT/1_PART/1_I")",
                        R"(*CONNECTOR BEHAVIOR, NAME="REV_JT/1_BEHAVIOR")",
                        "*CONNECTOR ELASTICITY, COMPONENT=4", "        100.,",
                        "*CONNECTOR ELASTICITY, COMPONENT=4", "        300.,",
                        "*CONNECTOR DAMPING, COMPONENT=4", "          2.,",
                        // A spring's table is the host's torque, negated.
                        "*CONNECTOR ELASTICITY, COMPONENT=4, NONLINEAR", Fields({"5.", "-1."}),
                        Fields({"-5.", "1."}), "*CONNECTOR DAMPING, COMPONENT=4", "          7.,",
                        "*CONNECTOR ELASTICITY, COMPONENT=4, NONLINEAR", Fields({"100.", "1."}),
                        // Where the two linear springs' -100*(a - 0.1) - 300*(a - 0.2) + 4 is 0:
                        // a = (100*0.1 + 300*0.2 + 4)/400 = 0.185 rad, 10.599719 degrees.
                        "*CONNECTOR CONSTITUTIVE REFERENCE", " , , ,   10.599719,"}));
  EXPECT_THAT(deck,
              HasLines({"*ELEMENT OUTPUT, VARIABLE=PRESELECT", "*ELEMENT OUTPUT", "S,E", "**"}));
  EXPECT_THAT(log, HasLines({" Writing Abaqus inp file ...J7", "", "",
                             "WARNING: Coupler/9 in the pks model is GONE!",
                             "         [Hint: If one of the joints has motion constraint,",
                             "          you may remove coupler and apply motion constraints",
                             "          to both joints.]", ""}));
}

}  // namespace
}  // namespace pks2inp
