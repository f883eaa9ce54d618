#include "tests/support/force_elements.h"
#include "tests/support/translation_test.h"

namespace pks2inp {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Loads = TranslationTest;

// With this member a force has no reaction, so marker J gets no load.
const ElementMembers::value_type kActionOnly = {"action_only", "true"};
// The curve runs through (0, 1) and (2, 5), which the deck lists as time and value in turn. A
// reaction's data negate the values and keep the times.
const std::string kCurve = Curve("crv", 9, "0, 2", "1, 5");
const std::string kOfTime = Crv("crv", "TIME");
const std::string kCurveData =
    "   0.0000000E+00,   1.0000000E+00,   2.0000000E+00,   5.0000000E+00";
const std::string kNegatedData =
    "   0.0000000E+00,  -1.0000000E+00,   2.0000000E+00,  -5.0000000E+00";
const std::string kOutputFollows = "**  Write to binary output database file";

// Degrees of freedom 1 to 3 are forces along global x, y and z; 4 to 6 are moments about them.
std::string OnI(const std::string& dof, const std::string& value) {
  return Fields({"9000003", dof, value});
}
std::string OnJ(const std::string& dof, const std::string& value) {
  return Fields({"9000004", dof, value});
}
std::string Cload(std::string_view name) {
  return Concat("*CLOAD, OP=MOD, AMPLITUDE=\"ACTION_", name, '"');
}
std::string Tabular(std::string_view name) {
  return Concat("*AMPLITUDE, NAME=\"ACTION_", name, "\", DEFINITION=TABULAR, SMOOTH=0.05");
}

// The deck regroups the model: forces before torques, and in each group the action-only load
// first, although f is listed last. Entity g is split, its 6 going to the forces and its 4 to the
// torques. The expression 2*3 does not vary and is written as a constant.
TEST_F(Loads, ConstantForcesComeBeforeConstantTorquesAndReactionsAreOpposite) {
  Translate({ArmOnGround(), Force("s", 1, "SC_TORQUE", {{"t", Lin("7")}}),
             Force("g", 2, "FORCE_AND_TORQUE", {{"fy", Expr("2*3")}, {"tx", Lin("4")}}),
             Force("t", 3, "TORQUE", {kActionOnly, {"ty", Lin("5")}}),
             Force("r", 4, "FORCE", {{"fx", Lin("10")}}),
             Force("f", 5, "FORCE", {kActionOnly, {"fx", Lin("1")}, {"fz", Lin("50")}})});
  EXPECT_THAT(deck, HasLines({"**", std::string(65, '*'),
                              "**  CONSTANT CONCENTRATED LOAD ( CONSTANT ACTION FORCE/TORQUE)  *",
                              std::string(65, '*'), "**", "*CLOAD", OnI("1", "1."), OnI("3", "50."),
                              OnI("1", "10."), OnJ("1", "-10."), OnI("2", "6."), OnJ("2", "-6."),
                              OnI("5", "5."), OnI("6", "7."), OnJ("6", "-7."), OnI("4", "4."),
                              OnJ("4", "-4."), "**", kOutputFollows}));
}

TEST_F(Loads, EachVaryingComponentHasItsAmplitude) {
  // A varying component is applied with the value 1 and its amplitude carries the size, so a
  // reaction has its sign in the amplitude's data. Forces and torques are numbered apart: b's pair
  // is FX_CURVE 2 and 3 after a's FY_CURVE 1, while the scalar torque starts again at 1.
  Translate({ArmOnGround(), kCurve, Force("s", 1, "SC_TORQUE", {{"t", kOfTime}}),
             Force("a", 2, "FORCE", {kActionOnly, {"fx", Lin("20")}, {"fy", kOfTime}}),
             Force("b", 3, "FORCE", {{"fx", Expr("3*TIME; *Range('TIME', 1, 2, 1)")}})});
  EXPECT_THAT(deck, HasLines({"*CLOAD", OnI("1", "20."), "**", std::string(58, '*'),
                              "**  CURVE CONCENTRATED LOAD ( CURVE ACTION FORCE/TORQUE)  ",
                              std::string(58, '*'), "**", Cload("FY_CURVE 1"), OnI("2", "1."),
                              Cload("FX_CURVE 2"), OnI("1", "1."), Cload("FX_CURVE 3"),
                              OnJ("1", "1."), Cload("TZ_CURVE 1"), OnI("6", "1."),
                              Cload("TZ_CURVE 2"), OnJ("6", "1."), "**", kOutputFollows}));
  // The range goes from 1 to 2 in steps of 1, so 3*TIME is sampled as 3 and 6, and the reaction,
  // FX_CURVE 3, holds -3 and -6.
  EXPECT_THAT(deck,
              HasLines({R"(*AMPLITUDE, NAME="ACTION_FX_CURVE 3", DEFINITION=EQUALLY SPACED, )"
                        "FIXED INTERVAL=1, BEGIN=1, SMOOTH=0.05",
                        "  -3.0000000E+00,  -6.0000000E+00", kSeparator, Tabular("TZ_CURVE 1"),
                        kCurveData, kSeparator, Tabular("TZ_CURVE 2"), kNegatedData}));
}

TEST_F(Loads, AScalarTorqueOnAHingeAlongXActsAboutX) {
  // Both z axes lie along global x but for 6e-17, the size of a rounding error. The torque of
  // 4.2e-16 that this leaves about global z must not become a load.
  const std::string alongX = Xyz("xaxis", 0, 0, -1) + ", " + Xyz("zaxis", 1, 0, 6e-17);
  Translate({ArmOnGround(alongX, alongX), Force("s", 1, "SC_TORQUE", {{"t", Lin("7")}})});
  EXPECT_THAT(deck, HasLines({"*CLOAD", OnI("4", "7."), OnJ("4", "-7."), "**"}));

  // Each half acts about the z axis of its own marker.
  Translate({ArmOnGround(alongX, ""), Force("s", 1, "SC_TORQUE", {{"t", Lin("7")}})});
  EXPECT_THAT(deck, HasLines({"*CLOAD", OnI("4", "7."), OnJ("6", "-7."), "**"}));
}

// The deck's pair, T about zI and -T about zJ, carries the net torque T*(zI - zJ), which is as long
// as twice the sine of half the angle between the z axes: up to 1e-6 of T, they point the same way.
TEST_F(Loads, AScalarTorqueBetweenZAxesThatDoNotPointTheSameWayIsWarnedAbout) {
  // For small angles the net torque is about T times the angle, so 1e-7 passes and 1e-5 warns. At
  // Pi the halves add up to 2*T: opposed axes warn here, although the sine of the whole angle is
  // practically zero.
  const std::pair<std::string, bool> cases[] = {{"", false},
                                                {TurnedAboutX(1e-7), false},
                                                {TurnedAboutX(1e-5), true},
                                                {TurnedAboutX(Pi), true}};
  for (const auto& [axesI, warns] : cases) {
    // Constant and sampled torques go to different sections of the deck, so each angle is tried
    // with both.
    for (const std::string& torque : {Lin("7"), Expr("7*TIME; *Range('TIME', 0, 1, 1)")}) {
      Translate({ArmOnGround(axesI), Force("s", 1, "SC_TORQUE", {{"t", torque}})});
      EXPECT_EQ(Warnings(),
                warns
                    ? Lines{"WARNING: [s] (s, id 1) has markers I and J whose z axes do not "
                            "point the same way at the start: the deck puts its torque about I's "
                            "z axis and the reaction about J's, so the pair carries a net torque!"}
                    : Lines{})
          << axesI << ' ' << torque;
    }
  }
}

TEST_F(Loads, ComponentsAreResolvedFromTheReferenceMarkersAxes) {
  // The reference marker's axes give the force 10*(0.6, 0.8) + 5*(-0.8, 0.6) = (2, 11) and the
  // constant torque 5*(-0.8, 0.6) = (-4, 3). The 1e-13 would add 1e-12 along z, and no such load
  // is expected.
  const std::string turned = Xyz("xaxis", 0.6, 0.8, 1e-13) + ", " + Xyz("yaxis", -0.8, 0.6, 0);
  const ElementMembers::value_type reference = {"rm", R"("@mj")"};
  Translate({ArmOnGround("", turned), kCurve,
             Force("c", 1, "FORCE", {kActionOnly, reference, {"fx", Lin("10")}, {"fy", Lin("5")}}),
             Force("v", 2, "TORQUE", {kActionOnly, reference, {"tx", kOfTime}, {"ty", Lin("5")}})});
  EXPECT_THAT(deck, HasLines({"*CLOAD", OnI("1", "2."), OnI("2", "11."), OnI("4", "-4."),
                              OnI("5", "3."), "**"}));
  // One varying component along a turned axis needs two global loads. They share a single
  // amplitude and carry the direction cosines as factors, hence the count of 1 below.
  EXPECT_THAT(deck, HasLines({"**", Cload("TX_CURVE 1"), OnI("4", "0.6"), Cload("TX_CURVE 1"),
                              OnI("5", "0.8"), "**", kOutputFollows}));
  EXPECT_THAT(deck, Contains(Tabular("TX_CURVE 1")).Times(1));
}

TEST_F(Loads, LineForcesAreLoadedConnectors) {
  const auto line = [](const char* name, const std::string& value) {
    return Force(name, 1, "LOA_FORCE", {{"f", value}});
  };
  // Set numbers are given out before zeros are dropped: the constant c would be CONST_LINE_FORCE/1
  // but gets no element, so d is number 2. The zero expression a is kept as CURVE_LINE_FORCE/1
  // with a load of 0.
  Translate({ArmOnGround(), kCurve, line("a", Expr("0")), line("b", kOfTime), line("c", Lin("0")),
             line("d", Lin("8"))});
  Lines elements = {"**", std::string(37, '*'), "**  SCALAR FORCE BETWEEN TWO NODES  *",
                    std::string(37, '*'), "**"};
  // Element numbers have no such gap; they count the connectors that are written.
  int number = 7000002;
  for (const std::string set : {"CONST_LINE_FORCE/2", "CURVE_LINE_FORCE/1", "CURVE_LINE_FORCE/2"}) {
    elements.insert(elements.end(),
                    {"*ELEMENT, TYPE=CONN3D2, ELSET=\"" + set + '"',
                     Fields({Concat(number++), "9000004", "9000003"}),
                     "*CONNECTOR SECTION, ELSET=\"" + set + '"', " AXIAL,", kSeparator});
  }
  // kSeparator stands between connectors, and a plain comment line closes the last one.
  elements.back() = "**";
  EXPECT_THAT(deck, HasLines(elements));
  // The amplitude is number 1 although its set is number 2, because a has no amplitude.
  const std::string varying = R"(*CONNECTOR LOAD, OP=MOD, AMPLITUDE="LINE FORCE CURVE 1")";
  EXPECT_THAT(deck, HasLines({"**", std::string(57, '*'),
                              "**  CONNECTOR LOADS FOR SCALAR FORCE BETWEEN TWO NODES  *",
                              std::string(57, '*'), "**", "*CONNECTOR LOAD",
                              R"("CONST_LINE_FORCE/2", 1,          8.)",
                              R"("CURVE_LINE_FORCE/1", 1,          0.)", varying,
                              R"("CURVE_LINE_FORCE/2", 1,          1.)"}));

  // The one constant is zero, so no plain *CONNECTOR LOAD keyword comes between the banner and the
  // varying load.
  Translate({ArmOnGround(), kCurve, line("b", kOfTime), line("c", Lin("0"))});
  EXPECT_THAT(deck, HasLines({std::string(57, '*'), "**", varying}));
  Translate({ArmOnGround(), line("d", Lin("8"))});
  EXPECT_THAT(deck, HasLines({" AXIAL,", "**"}));
}

TEST_F(Loads, TheLogSaysWhereACloadDiffersFromTheForce) {
  // No force here is given a component, yet each is counted and announced. The action-only advice
  // comes once for its group, whereas the replacement by a pair names c and d separately. The
  // torque pair brings no such text.
  Translate({ArmOnGround(), Force("a", 1, "FORCE", {kActionOnly}),
             Force("b", 2, "FORCE", {kActionOnly}), Force("c", 3, "FORCE", {}),
             Force("d", 4, "FORCE", {}), Force("e", 5, "TORQUE", {})});
  EXPECT_THAT(log, HasLines({" Sending off   2 action-only constant force ...",
                             "",
                             "WARNING: For ABAQUS, the Action Only Constant Forces are ",
                             "         translated into CLOAD (the closest match). ",
                             "         The translation may not be correct if the",
                             "         reference body rotates during the simulation.",
                             " Sending off   2 action-reaction constant force ...",
                             "",
                             "WARNING: Action Reaction Constant Force using floating markers is",
                             "         not supported in this solver!",
                             "",
                             "WARNING: [c] is replaced by a pair of",
                             "         Action Only Constant Forces.",
                             "",
                             "WARNING: [d] is replaced by a pair of",
                             "         Action Only Constant Forces.",
                             "",
                             "WARNING: The force will behave incorrectly when relative trans.",
                             "         displacement occurs between the two bodies is along any ",
                             "         direction perpendicular to the direction of the force.",
                             "         In addition, for ABAQUS, Action Only Constant Forces are",
                             "         translated into CLOAD. The translation is not correct",
                             "         if the reference body is not stationary.",
                             " Sending off   1 action-reaction constant torque ...",
                             "*** End sending off model data"}));
}

TEST_F(Loads, AWarningNamesTheComponentAndTheHalfOfAPair) {
  const std::string refused = Expr("X");
  Translate({ArmOnGround(), Force("a", 1, "TORQUE", {kActionOnly, {"tz", refused}}),
             Force("b", 2, "FORCE", {{"fy", refused}}),
             Force("c", 3, "SC_TORQUE", {{"t", refused}})});
  // A lone load is tagged with its plain component, Tz. Each half of a pair is evaluated by
  // itself, so a pair warns twice, with 1 and 2 added to the tag. The order matters: b's own
  // warnings come between the two texts about its group.
  EXPECT_THAT(Warnings(),
              ElementsAre(HasSubstr("[Tz]"), HasSubstr("Action Only General Torques are "),
                          HasSubstr("Action Reaction General Force"), HasSubstr("[b] is replaced"),
                          HasSubstr("[Fy1]"), HasSubstr("[Fy2]"), HasSubstr("behave incorrectly"),
                          HasSubstr("[T1]"), HasSubstr("[T2]")));
}

TEST_F(Loads, AMarkerThatIsNotFoundIsReported) {
  for (const char* marker : {"i", "jfloat", "rm"}) {
    // The torque is given no component, so a missing marker is reported even where there is no
    // load to write.
    Translate({ArmOnGround(), Force("a", 1, "TORQUE", {{marker, R"({"id": 77})"}})});
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("marker 77 is not found"))) << marker;
  }

  // Without a reference marker the components are global.
  Translate({ArmOnGround(), Force("a", 1, "TORQUE", {{"rm", "{}"}, {"ty", Lin("3")}})});
  // An empty object counts as no reference marker, not as one that is missing.
  EXPECT_THAT(Warnings(), IsEmpty());
  EXPECT_THAT(deck, HasLines({"*CLOAD", OnI("5", "3."), OnJ("5", "-3."), "**"}));
}

TEST_F(Loads, OnlyALoadThatIsWrittenGetsANodeForItsMarker) {
  const auto translate = [this](const char* value) {
    Translate({ArmOnGround(),
               Force("a", 1, "TORQUE", {{"jfloat", R"("@Global_Frame")"}, {"tx", Lin(value)}})});
  };
  // This node belongs to the floating marker, the global frame at the origin, and carries the
  // reaction of tx. With tx = 0 nothing needs it.
  const std::string node = Fields({"9000001", "0.", "0.", "0."});
  translate("1");
  EXPECT_THAT(deck, Contains(node));
  translate("0");
  EXPECT_THAT(deck, Not(Contains(node)));
}

}  // namespace
}  // namespace pks2inp
