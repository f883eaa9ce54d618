/*
 * Checks how output requests of a model become connector elements, element sets and result
 * requests in the deck, and which warnings tell of a result that differs from the request.
 * Requests between two points get a connector of their own, with an orientation at both ends,
 * while force requests read the connectors that joints, coil springs and bushings already have.
 * The tests translate small models through the shared fixture and then look at the deck, the log
 * and the warnings of that run. Expected numbers depend on the order of the model's members, since
 * marker nodes count on from 9000001 and elements from 7000000.
 */
#include "tests/support/force_elements.h"
#include "tests/support/translation_test.h"
#include "text/text.h"

namespace pks2inp {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Le;
using testing::Not;
using testing::SizeIs;

using GeneralOutputs = TranslationTest;

// The tests look for this line together with the lines that follow it in the log, so a warning
// logged in between would break the match.
const std::string kWriting = " Writing Abaqus inp file ...J7";

std::string TwoPoints(std::string_view name, int id, std::string_view type,
                      std::string_view markers = Between("mi", "mj")) {
  return Output(name, id, type, "TWO_POINTS", Concat(R"("i_or_j": "I_MARKER", )", markers));
}

// The outputs made here share the id 7 and are told apart by name. They ask for both markers,
// which brings the warning on marker J wherever a connector is found, and they name no reference
// marker, so the ground's axes stand.
std::string ForceOn(std::string_view name, std::string_view joint) {
  return Output(
      name, 7, "FORCE", "ENTITY",
      Concat(R"("ent_type": "JOINT", "i_or_j": "BOTH_MARKERS", "joint_ref": "@)", joint, '"'));
}

// The texts between double quotes, outside comments.
Lines QuotedTexts(const Lines& deck) {
  Lines texts;
  for (const std::string& line : deck) {
    // Titles in comment lines are not names that the solver reads, so their length does not count.
    if (line.starts_with("**")) continue;
    const std::vector<std::string_view> pieces = Split(line, '"');
    // Splitting at the quotes leaves the quoted texts at the odd places: "a", "b" gives an empty
    // piece, a, a comma with a space, b and an empty piece, of which 1 and 3 are taken. This holds
    // as long as a line closes its quotes.
    for (std::size_t k = 1; k < pieces.size(); k += 2) texts.emplace_back(pieces[k]);
  }
  return texts;
}

// The word GENERAL stands in the section's heading, in the names of the sets and in the step's
// requests, so one search covers all three.
TEST_F(GeneralOutputs, AreNotThereWithoutRequests) {
  Translate({ArmOnGround()});
  EXPECT_THAT(deck, Not(Contains(HasSubstr("GENERAL"))));
  EXPECT_THAT(log, HasLines({kWriting, "", "TRANSLATION COMPLETED"}));
}

// The connector runs from marker J to marker I, because the solver gives the place of the second
// node as seen from the first. The orientation at the first node then sets the axes of the
// components, here those of the reference marker, and the one at the second node holds mi's own
// turned axes.
TEST_F(GeneralOutputs, MeasureMarkerIRelativeToMarkerJ) {
  // The point mi lies 300 mm below the ground marker mj, its axes turned a quarter about z.
  Translate(
      {Units("NEWTON", "MILLIMETER", "KILOGRAM", "SECOND"),
       ArmOnGround(Xyz("xaxis", 0, 1, 0) + ", " + Xyz("yaxis", -1, 0, 0), Xyz("origin", 0, 300, 0)),
       TwoPoints("o", 5, "VEL",
                 Between("mi", "mj") + R"(, "$label": "Tip.v.1", "rm": "@Global_Frame")")});
  // Node b less node a, along node a's axes, which are the global frame's: (0, 0, 0) - (0, 300, 0)
  // reads (0, -300, 0). From mi to mj it read (0, 300, 0) along mi's axes, (300, 0, 0).
  EXPECT_THAT(deck, Contains(Fields({"9000004", "0.", "300.", "0."})));
  // The markers count Global_Frame, the arm's centre, mi and mj, so mi has node 9000003 and mj
  // 9000004.
  EXPECT_THAT(deck, Contains(Fields({"9000003", "0.", "0.", "0."})));
  // The dots of the label turn into spaces in the names, and the id follows after a slash. The
  // element is 7000002 because the arm's mass and rotary inertia take the two numbers before it.
  // Its nodes stand with mj first, which gives the sign worked out above.
  EXPECT_THAT(
      deck,
      HasLines(
          {"**", "********************", "** GENERAL OUTPUTS *", "********************", "**",
           R"(*ORIENTATION, NAME="Tip v 1/5-NODE_A")", Fields({"1.", "0.", "0.", "0.", "1.", "0."}),
           R"(*ORIENTATION, NAME="Tip v 1/5-NODE_B")",
           Fields({"0.", "1.", "0.", "-1.", "0.", "0."}),
           R"(*ELEMENT, TYPE=CONN3D2, ELSET="Tip v 1/5")",
           Fields({"7000002", "9000004", "9000003"}), R"(*CONNECTOR SECTION, ELSET="Tip v 1/5")",
           " CARTESIAN, EULER", R"("Tip v 1/5-NODE_A", "Tip v 1/5-NODE_B")", kSeparator, "**",
           R"(*ELSET, ELSET="GENERAL_VELOCITY_OUTPUTS")", R"("Tip v 1/5",  )"}));
  // The general set is asked for its results right before the set of the parts' coordinates. CV is
  // the connector's relative velocity, so a velocity output must not land in a set that is read
  // with another key.
  EXPECT_THAT(deck, HasLines({"*OUTPUT, HISTORY, FREQUENCY=1",
                              R"(*ELEMENT OUTPUT,  ELSET="GENERAL_VELOCITY_OUTPUTS")", " CV,",
                              R"(*ELEMENT OUTPUT,  ELSET="PART_LPRF_COORD")"}));
  // Seen from the ground, the rates are the velocity.
  EXPECT_THAT(log, HasLines({kWriting, "", "", "TRANSLATION COMPLETED"}));
}

// An empty label counts as none. The name o then stands in its place in the orientations and the
// element set, with the id after it as usual.
TEST_F(GeneralOutputs, WithoutALabelTakeTheirVarnameForTheirSets) {
  Translate({ArmOnGround(), TwoPoints("o", 5, "DISP", Between("mi", "mj") + R"(, "$label": "")")});
  EXPECT_THAT(deck, HasLines({R"(*ORIENTATION, NAME="o/5-NODE_A")",
                              Fields({"1.", "0.", "0.", "0.", "1.", "0."}),
                              R"(*ORIENTATION, NAME="o/5-NODE_B")"}));
  EXPECT_THAT(deck, Contains(R"(*ELEMENT, TYPE=CONN3D2, ELSET="o/5")"));
}

// Markers of the ground: Global_Frame, and g2 turned a quarter about z. Of the arm: its centre
// arm.cm in the global axes, a1, whose x axis is global z, and a2, whose x axis is global y; its
// inertia marker, dropped, is not in the deck. Of a flexible blade: f1 and f2.
JsonMembers FramedModel() {
  // The third axis follows from these two: (0, 1, 0) x (-1, 0, 0) is (0, 0, 1), so z stays where
  // it was and the turn is a quarter about z.
  const std::string turned = Xyz("xaxis", 0, 1, 0) + ", " + Xyz("yaxis", -1, 0, 0);
  // The marker ids matter to the tests: the warnings call the dropped marker by its id, 23. The
  // arm comes before the blade, so its mass and rotary inertia take 7000000 and 7000001, and the
  // next counted element is 7000002.
  return {
      Ground(),
      Body("arm", 2, R"("useim": false, "im": "@dropped")"),
      Marker("dropped", 23, "arm", turned),
      Marker("g2", 12, "B_Ground", turned),
      Marker("a1", 21, "arm", Xyz("xaxis", 0, 0, 1) + ", " + Xyz("yaxis", 1, 0, 0)),
      Marker("a2", 22, "arm", Xyz("xaxis", 0, 1, 0) + ", " + Xyz("yaxis", 0, 0, 1)),
      Entity("blade", "Body", 3,
             Concat(R"("Ixx": 0, "useflex": true, "uselprf": true, )", Marker("lprf", 30, "blade"),
                    R"(, "flex": {"$nodes": [1, 1, 0, 0, 2, 2, 0, 0], "$interface_nodes": [1, 2],)",
                    R"( "ABAQUS": {"input_type": "CMS", "z_num": 1,)",
                    R"( "func_sup": {"global_value": "blade.sup"}}})")),
      Marker("f1", 31, "blade", R"("node_id": 1, )" + Xyz("origin", 1, 0, 0)),
      Marker("f2", 32, "blade", Concat(R"("node_id": 2, )", Xyz("origin", 2, 0, 0), ", ", turned))};
}

// The axes sit on the connector's first node, which moves with J's body. A reference marker's axes
// can therefore be used just when they keep still against J; otherwise J's own axes are taken and
// a warning says so. On the ground there is one more way out: without a usable reference marker
// the global axes stand in.
TEST_F(GeneralOutputs, TakeTheAxesOfAReferenceMarkerThatIsFixedToMarkerJ) {
  struct Case {
    std::string_view type;
    std::string_view i;
    std::string_view j;
    std::string_view rm;  // none: id 0, the ground marker's; "-1": no reference marker
    std::string nodeA;    // its orientation
    std::vector<std::string_view> warnings;
  };
  // An orientation is written as the x axis followed by the y axis, three numbers each, so these
  // lines repeat the axes that FramedModel gives its markers.
  const std::string global = Fields({"1.", "0.", "0.", "0.", "1.", "0."});
  const std::string turned = Fields({"0.", "1.", "0.", "-1.", "0.", "0."});
  const std::string a1 = Fields({"0.", "0.", "1.", "1.", "0.", "0."});
  const std::string a2 = Fields({"0.", "1.", "0.", "0.", "0.", "1."});
  const std::string_view axes =
      "has its components along the axes of marker J, which turn with J's body, not with the "
      "reference marker's!";
  // With J on the ground its axes do not turn, so this text leaves out the part about J's body
  // that the one above has.
  const std::string_view groundAxes =
      "has its components along the axes of marker J, not the reference marker's!";
  const std::string_view lost =
      "has its components along the axes of marker J, which turn with J's body: its reference "
      "marker, marker 23, is not in the deck!";
  // Marker g2 is turned, yet with the reference marker lost the components come along the global
  // axes and not along g2's. On a moving body the marker J's own axes are used instead.
  const std::string_view lostOnGround =
      "has its components along the global axes: its reference marker, marker 23, is not in the "
      "deck!";
  // Rates of components along turning axes lack the part that comes from the turning itself. This
  // warning therefore shows up even where the reference marker is J, if J can move, but not for a
  // plain displacement.
  const std::string_view velocity =
      "has the rates of components along axes that turn with the body of marker J, not the "
      "velocity of marker I relative to J!";
  const std::string_view acceleration =
      "has the rates of components along axes that turn with the body of marker J, not the "
      "acceleration of marker I relative to J!";
  // Two rows to compare: from a1 in a2 both markers sit on the rigid arm, so a2's axes are used
  // silently, while from f2 in f1 both sit on the blade, which deforms, so f1's axes are not fixed
  // to f2 and J's are used with a warning. Where two warnings are due, the one on the axes comes
  // before the one on the rates.
  const Case cases[] = {
      {"DISP", "a2", "g2", "Global_Frame", global, {}},
      {"DISP", "a2", "g2", "", global, {}},
      {"DISP", "a2", "g2", "g2", turned, {}},
      {"DISP", "a2", "g2", "a1", turned, {groundAxes}},
      {"DISP", "a2", "g2", "dropped", global, {lostOnGround}},
      {"DISP", "a2", "g2", "-1", global, {}},
      {"DISP", "g2", "a1", "a2", a2, {}},
      {"DISP", "g2", "a1", "Global_Frame", a1, {axes}},
      {"DISP", "g2", "a1", "dropped", a1, {lost}},
      {"DISP", "g2", "a1", "-1", a1, {axes}},
      {"DISP", "g2", "f2", "f2", turned, {}},
      {"DISP", "g2", "f2", "f1", turned, {axes}},
      {"VEL", "a1", "g2", "Global_Frame", global, {}},
      {"VEL", "g2", "a1", "a1", a1, {velocity}},
      {"ACCL", "g2", "a1", "", a1, {axes, acceleration}},
      {"ACCL", "g2", "f2", "f2", turned, {acceleration}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Concat(c.type, " of ", c.i, " from ", c.j, " in ", c.rm));
    // Three forms are told apart: no rm member at all, an rm with the id -1, and a reference to a
    // marker by name. The first means the ground's frame, the second that there is no reference
    // marker.
    const std::string rm = c.rm.empty()   ? ""
                           : c.rm == "-1" ? R"(, "rm": {"id": -1})"
                                          : Concat(R"(, "rm": "@)", c.rm, '"');
    JsonMembers model = FramedModel();
    model.push_back(TwoPoints("o", 5, c.type, Between(c.i, c.j) + rm));
    Translate(model);
    EXPECT_THAT(deck, HasLines({R"(*ORIENTATION, NAME="o/5-NODE_A")", c.nodeA}));
    const std::string_view word = c.type == "DISP"  ? "displacement"
                                  : c.type == "VEL" ? "velocity"
                                                    : "acceleration";
    // A case without warnings leaves this list empty, and the match then demands that the
    // translation gave none.
    Lines expected;
    for (const std::string_view warning : c.warnings) {
      expected.push_back(Concat("WARNING: The ", word, " output [o] (o, id 5) ", warning));
    }
    EXPECT_THAT(Warnings(), testing::ElementsAreArray(expected));
  }
}

// The title gives way and the id stays whole, so outputs a and b, with one label, still get
// different names. The set's name takes 78 characters of title and 2 of "/5", which makes 80. An
// orientation's name ends in the 9 characters of "/5-NODE_A", which leaves 71 for the title.
TEST_F(GeneralOutputs, CutALongTitleBeforeTheIdSoThatEachNameFitsInEightyCharacters) {
  const auto labelled = [](std::string_view label) {
    return Concat(Between("mi", "mj"), R"(, "$label": ")", label, '"');
  };
  const std::string t71(71, 't');
  const std::string f71(71, 'f');
  // A title holds 79 characters of its label. The third one fits with its id as it is.
  Translate({ArmOnGround(), TwoPoints("a", 5, "DISP", labelled(t71 + "tt.tttt..tt")),
             TwoPoints("b", 6, "DISP", labelled(t71 + "tt.tttt..tt")),
             TwoPoints("c", 7, "DISP", labelled(f71 + "fffffff"))});
  EXPECT_THAT(deck, HasLines({Concat(R"(*ORIENTATION, NAME=")", t71, R"(/5-NODE_A")")}));
  EXPECT_THAT(deck, HasLines({Concat(R"(*ORIENTATION, NAME=")", t71, R"(/5-NODE_B")"),
                              Fields({"1.", "0.", "0.", "0.", "1.", "0."}),
                              Concat(R"(*ELEMENT, TYPE=CONN3D2, ELSET=")", t71, R"(tt tttt/5")"),
                              Fields({"7000002", "9000004", "9000003"}),
                              Concat(R"(*CONNECTOR SECTION, ELSET=")", t71, R"(tt tttt/5")"),
                              " CARTESIAN, EULER",
                              Concat('"', t71, R"(/5-NODE_A", ")", t71, R"(/5-NODE_B")")}));
  EXPECT_THAT(deck, HasLines({Concat(R"(*ORIENTATION, NAME=")", f71, R"(/7-NODE_A")")}));
  // This label has 78 characters, and with "/7" the name comes to exactly 80, so nothing is cut
  // from the set's name. The orientation above still loses the last seven.
  EXPECT_THAT(deck, Contains(Concat(R"(*ELEMENT, TYPE=CONN3D2, ELSET=")", f71, R"(fffffff/7")")));
  EXPECT_THAT(deck, HasLines({R"(*ELSET, ELSET="GENERAL_DISPLACEMENT_OUTPUTS")",
                              Concat('"', t71, R"(tt tttt/5",  ")", t71, R"(tt tttt/6",  ")", f71,
                                     R"(fffffff/7")")}));
  // This covers all quoted names of the deck and not just those of the outputs, so a longer name
  // from another section would fail here too.
  EXPECT_THAT(QuotedTexts(deck), Each(SizeIs(Le(80))));
}

// Names that meet would join two sets or give one orientation two definitions. Adding the id again
// keeps the names apart: REV_JT with the id 1 would be "REV_JT/1", which the joint has, so it
// becomes "REV_JT/1/1". The first to come keeps its name, as output c does with "o/3" before d.
TEST_F(GeneralOutputs, TakeTheirIdOnceMoreWhereTheDeckHasTheirNameAlready) {
  const auto labelled = [](std::string_view label) {
    return Concat(Between("mi", "mj"), R"(, "$label": ")", label, '"');
  };
  const std::string t71(71, 't');
  // The joint's set and the arm's Euler connector are "REV_JT/1" and "PART_LPRF/2".
  Translate({ArmOnGround(), Joint("pivot", 1, "RevJoint", "mi", "mj"),
             TwoPoints("a", 1, "DISP", labelled("REV_JT")),
             TwoPoints("b", 2, "DISP", labelled("PART_LPRF")),
             TwoPoints("c", 3, "DISP", labelled("o")), TwoPoints("d", 3, "VEL", labelled("o")),
             // Their sets differ, but their orientations keep only the first 71 characters.
             TwoPoints("e", 9, "ACCL", labelled(t71 + "xx")),
             TwoPoints("f", 9, "ACCL", labelled(t71 + "yy"))});
  EXPECT_THAT(deck, HasLines({R"(*ELSET, ELSET="GENERAL_DISPLACEMENT_OUTPUTS")",
                              R"("REV_JT/1/1",  "PART_LPRF/2/2",  "o/3")", "**",
                              R"(*ELSET, ELSET="GENERAL_VELOCITY_OUTPUTS")", R"("o/3/3",  )"}));
  EXPECT_THAT(deck, HasLines({R"(*CONNECTOR SECTION, ELSET="o/3/3")", " CARTESIAN, EULER",
                              R"("o/3/3-NODE_A", "o/3/3-NODE_B")"}));
  // The sets of e and f would differ, "xx/9" against "yy/9", but both orientations would be cut to
  // the same 71 characters. One name for all three is settled together, so f's set takes the
  // second id as well. The longer ending "/9/9-NODE_A" has 11 characters, which leaves 69 of the
  // title: hence the substr(2).
  EXPECT_THAT(deck, HasLines({Concat(R"(*CONNECTOR SECTION, ELSET=")", t71, R"(yy/9/9")"),
                              " CARTESIAN, EULER",
                              Concat('"', t71.substr(2), R"(/9/9-NODE_A", ")", t71.substr(2),
                                     R"(/9/9-NODE_B")")}));
}

// The acceleration is requested before the displacements, yet its set comes after theirs: the sets
// follow a fixed order of quantities, and the outputs within a set that of the model.
TEST_F(GeneralOutputs, AreGatheredInASetForEachQuantity) {
  Translate({ArmOnGround(), TwoPoints("f", 1, "FORCE"), TwoPoints("a", 2, "ACCL"),
             TwoPoints("d", 3, "DISP"), TwoPoints("e", 4, "DISP")});
  // A force between two points has no connector to name, and its set would stay empty.
  EXPECT_THAT(deck, HasLines({kSeparator, R"(*ELSET, ELSET="GENERAL_DISPLACEMENT_OUTPUTS")",
                              R"("d/3",  "e/4")", "**",
                              R"(*ELSET, ELSET="GENERAL_ACCELERATION_OUTPUTS")", R"("a/2",  )"}));
  // The requests of the step follow the sets one for one, displacement as CP and acceleration as
  // CA. No velocity was asked for, so neither a set nor a request for CV stands between them.
  EXPECT_THAT(deck, HasLines({R"(*ELEMENT OUTPUT,  ELSET="GENERAL_DISPLACEMENT_OUTPUTS")", " CP,",
                              R"(*ELEMENT OUTPUT,  ELSET="GENERAL_ACCELERATION_OUTPUTS")", " CA,",
                              R"(*ELEMENT OUTPUT,  ELSET="PART_LPRF_COORD")"}));
  // The set must not be written empty, as the step would then ask for results of nothing.
  EXPECT_THAT(deck, Not(Contains(HasSubstr("GENERAL_FORCE_OUTPUTS"))));
  EXPECT_THAT(Warnings(), ElementsAre("WARNING: The force output [f] (f, id 1) leaves out 1 of its "
                                      "1 requests: it reads only the connectors of joints, coil "
                                      "springs and bushings, and finds none for request 1!"));
}

// The numbers follow the outputs: a gives 7000003, c gives 7000002, d gives 7000003 again, and the
// output on all joints adds 7000002 and 7000003. Repeats are kept. A line holds four numbers, so
// the fifth starts a new one.
TEST_F(GeneralOutputs, ListTheElementOfAJointOnceForEachOutputThatAsksForItsForce) {
  // The first two joints share the id 5, and their names differ just in the 251st character. A
  // lookup by id, or by a shortened name, would give an output the connector of the wrong joint.
  const std::string longName(250, 'j');
  Translate({ArmOnGround(), Joint(longName + "1", 5, "BallJoint", "mi", "mj"),
             Joint(longName + "2", 5, "RevJoint", "mi", "mj"),
             Joint("noId", 0, "TransJoint", "mi", "mj"),
             Joint("unwritten", 8, "PointToCurveJoint", "mi", "mj"), ForceOn("a", longName + "2"),
             ForceOn("b", "unwritten"), ForceOn("c", longName + "1"), ForceOn("d", longName + "2"),
             Output("all", 9, "FORCE", "ENTITY_SET", R"("entset_type": "JOINTS")")});
  EXPECT_THAT(deck, HasLines({"**", R"(*ELSET, ELSET="GENERAL_FORCE_OUTPUTS")",
                              "7000003, 7000002, 7000003, 7000002 ", "7000003, ", "**"}));
  // CTF is the connector's total force, one value for the whole connector, which is why a request
  // for marker J gets a warning.
  EXPECT_THAT(deck, HasLines({R"(*ELEMENT OUTPUT,  ELSET="GENERAL_FORCE_OUTPUTS")", " CTF,"}));
  // The set's own requests for the joint without an id and for the one that the deck does not hold
  // find nothing either. Each output asks once for each joint, whichever markers it names. The ball
  // joint's connector has the global axes, those of the outputs; the hinge's do not.
  const std::string jSide =
      "asks for the force on marker J, but the solver reports one force of the connector for both "
      "of its markers!";
  const std::string axes =
      "asks for components along the axes of its reference marker, but the solver reports them "
      "along the connector's own axes!";
  // The warnings come in the order of the outputs in the model, after the one for the joint that
  // is not written. For one output, requests left out come first, then the side, then the axes.
  // The output on the set of joints names no side, and no warning on a side is expected for it.
  EXPECT_THAT(
      Warnings(),
      ElementsAre(
          "WARNING: SendOffPTCVJoint unused for the selected solver.",
          "WARNING: The force output [a] (a, id 7) " + jSide,
          "WARNING: The force output [a] (a, id 7) " + axes,
          "WARNING: The force output [b] (b, id 7) leaves out 1 of its 1 requests: it reads "
          "only the connectors of joints, coil springs and bushings, and finds none for "
          "unwritten!",
          "WARNING: The force output [c] (c, id 7) " + jSide,
          "WARNING: The force output [d] (d, id 7) " + jSide,
          "WARNING: The force output [d] (d, id 7) " + axes,
          "WARNING: The force output [all] (all, id 9) leaves out 2 of its 4 requests: it "
          "reads only the connectors of joints, coil springs and bushings, and finds none for "
          "noId, unwritten!",
          "WARNING: The force output [all] (all, id 9) " + axes));
}

// An output on a body asks for the force of everything that acts on it: the hinge, the torsion
// spring, the line force and five loads make 8 requests. One is found, so 7 are left out, of which
// three are named and 7 - 3 = 4 are counted.
TEST_F(GeneralOutputs, OfForcesOnABodyWarnOnceOfWhatTheyLeaveOut) {
  JsonMembers model = {ArmOnGround(), Joint("hinge", 1, "RevJoint", "mi", "mj"),
                       TorsionSpring("torsion", 2, {{"kt", Lin("3")}}),
                       Force("pull", 3, "LOA_FORCE", {{"f", Lin("2")}})};
  for (int k = 1; k <= 5; ++k) {
    model.push_back(Force(Concat("load", k), 10 + k, "FORCE", {{"fx", Lin("1")}}));
  }
  model.push_back(Output("on_arm", 40, "FORCE", "ENTITY",
                         R"("ent_type": "BODY", "body_ref": "@arm", "rm": "@Global_Frame")"));
  Translate(model);
  // The joint's connector is read; the torsion spring's and the line force's are in the deck, but
  // not read; the loads have none.
  EXPECT_THAT(deck, HasLines({R"(*ELSET, ELSET="GENERAL_FORCE_OUTPUTS")", "7000002, "}));
  EXPECT_THAT(Warnings(),
              Contains("WARNING: The force output [on_arm] (on_arm, id 40) leaves out 7 "
                       "of its 8 requests: it reads only the connectors of joints, coil "
                       "springs and bushings, and finds none for torsion, pull, load1 "
                       "and 4 more!"));
  // The whole output gets one warning, not one for each of the seven entities.
  EXPECT_THAT(Warnings(), Contains(HasSubstr("leaves out")).Times(1));
}

// Three names are listed without a count after them, and the fourth is the first to be counted
// instead of named. The two cases stand on both sides of that edge.
TEST_F(GeneralOutputs, OfForcesNameAtMostThreeRequestsThatTheyLeaveOut) {
  const std::pair<int, std::string_view> cases[] = {{3, "load1, load2, load3!"},
                                                    {4, "load1, load2, load3 and 1 more!"}};
  for (const auto& [loads, named] : cases) {
    JsonMembers model = {ArmOnGround(),
                         Output("all", 9, "FORCE", "ENTITY_SET", R"("entset_type": "FORCES")")};
    for (int k = 1; k <= loads; ++k) {
      model.push_back(Force(Concat("load", k), 10 + k, "FORCE", {{"fx", Lin("1")}}));
    }
    Translate(model);
    EXPECT_THAT(Warnings(), Contains(HasSubstr(Concat("leaves out ", loads, " of its ", loads,
                                                      " requests: it reads only the connectors "
                                                      "of joints, coil springs and bushings, and "
                                                      "finds none for ",
                                                      named))));
  }
}

// Three things can differ from the request: the side, the axes, and for a coil spring the kind of
// force itself. The table varies one of them at a time and then joins them, to fix the order side
// first, then axes or spring.
TEST_F(GeneralOutputs, OfForcesSayWhereTheConnectorReportsOtherwise) {
  struct Case {
    std::string_view entity;
    std::string_view side;
    std::string_view rm;
    std::vector<std::string_view> warnings;
    bool turnsJ = false;  // mj gets the axes of mr
  };
  const std::string_view jSide =
      "asks for the force on marker J, but the solver reports one force of the connector for "
      "both of its markers!";
  const std::string_view axes =
      "asks for components along the axes of its reference marker, but the solver reports them "
      "along the connector's own axes!";
  const std::string_view coil =
      "asks for the force of a coil spring, of which the solver reports only the force along the "
      "spring!";
  const std::string_view noSide =
      "names neither of its markers, and the solver reports one force of the connector for both of "
      "them!";
  // The ball joint's connector has no orientation, and so the global axes at the start, which
  // turn with mj, on the ground: those of the ground frame. The hinge's x axis is
  // the z axis of mj, global z, and its y axis that of mj: the axes of mr. The bushing's are mj's,
  // which are global unless they are turned to mr's.
  const Case cases[] = {
      {"ball", "I_MARKER", "Global_Frame", {}},
      {"ball", "J_MARKER", "Global_Frame", {jSide}},
      {"ball", "I_MARKER", "mr", {axes}},
      {"hinge", "I_MARKER", "mr", {}},
      {"hinge", "I_MARKER", "Global_Frame", {axes}},
      {"hinge", "BOTH_MARKERS", "Global_Frame", {jSide, axes}},
      {"bush", "I_MARKER", "Global_Frame", {}},
      {"bush", "I_MARKER", "mi", {axes}},
      {"bush", "I_MARKER", "mr", {}, true},
      {"bush", "I_MARKER", "Global_Frame", {axes}, true},
      {"ball", "I_MARKER", "Global_Frame", {}, true},
      {"spring", "I_MARKER", "Global_Frame", {coil}},
      {"spring", "J_MARKER", "mr", {jSide, coil}},
      // A side that is not named, or not one of the three, is neither marker.
      {"ball", "", "Global_Frame", {noSide}},
      {"hinge", "EITHER", "Global_Frame", {noSide, axes}},
      {"bush", "i_marker", "mr", {noSide}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Concat(c.entity, ' ', c.side, ' ', c.rm, c.turnsJ ? " turned" : ""));
    const std::string_view kind = c.entity == "bush"     ? "BUSHING"
                                  : c.entity == "spring" ? "SPRINGDAMPER"
                                                         : "JOINT";
    const std::string_view reference = c.entity == "bush"     ? "bush_ref"
                                       : c.entity == "spring" ? "spdp_ref"
                                                              : "joint_ref";
    // These axes are the hinge's: x is global z and y is global y, and z follows as (0, 0, 1) x
    // (0, 1, 0) = (-1, 0, 0). That is why the hinge's force in mr needs no warning.
    const std::string turned =
        Xyz("xaxis", 0, 0, 1) + ", " + Xyz("yaxis", 0, 1, 0) + ", " + Xyz("zaxis", -1, 0, 0);
    // An empty side leaves the member out altogether, so the case tests a missing member and not
    // an empty text.
    const std::string side = c.side.empty() ? "" : Concat(R"("i_or_j": ")", c.side, R"(", )");
    // All four connectors are in the deck in each case, and the output picks one by the kind and
    // the matching reference. The warnings must then come from the picked one alone.
    Translate({ArmOnGround("", c.turnsJ ? turned : ""), Marker("mr", 12, "B_Ground", turned),
               Joint("ball", 1, "BallJoint", "mi", "mj"), Joint("hinge", 2, "RevJoint", "mi", "mj"),
               Bushing("bush", 3, {{"kx", Lin("1")}}),
               CoilSpring("spring", 4, {{"k", Lin("1")}, {"c", Lin("0")}}),
               Output("f", 7, "FORCE", "ENTITY",
                      Concat(R"("ent_type": ")", kind, R"(", )", side, '"', reference, R"(": "@)",
                             c.entity, R"(", "rm": "@)", c.rm, '"'))});
    // The force is still requested in all cases: a warning on the side or the axes does not take
    // the connector out of the set.
    EXPECT_THAT(deck, HasLines({R"(*ELSET, ELSET="GENERAL_FORCE_OUTPUTS")"}));
    Lines expected;
    for (const std::string_view warning : c.warnings) {
      expected.push_back(Concat("WARNING: The force output [f] (f, id 7) ", warning));
    }
    EXPECT_THAT(Warnings(), testing::ElementsAreArray(expected));
  }
}

// A request stays silent if its reference marker has global axes at the start and then moves as J
// does. Marker arm.cm meets both conditions when J is a1, although a1 itself is turned. With J on
// the ground the same arm.cm fails the second one, since it moves away with the arm.
TEST_F(GeneralOutputs, OfBallAndFixedJointsComeAlongAxesThatTurnWithMarkerJ) {
  struct Case {
    std::string_view kind;
    std::string_view i;
    std::string_view j;
    std::string_view rm;
    // The three outcomes exclude one another: a lost reference marker has a text of its own that
    // names the marker's id, and the general warning on the axes is not given as well.
    enum { Silent, OtherAxes, LostAxes } warns = Silent;
  };
  // Their connectors have no orientation: the global axes at the start, turning with J's body. On
  // the ground those stand; on the blade, which deforms, only J itself keeps them.
  const Case cases[] = {
      {"BallJoint", "g2", "arm.cm", "Global_Frame", Case::OtherAxes},
      {"BallJoint", "g2", "a1", "arm.cm", Case::Silent},
      {"BallJoint", "g2", "a1", "a2", Case::OtherAxes},
      {"BallJoint", "a1", "g2", "Global_Frame", Case::Silent},
      {"BallJoint", "a1", "g2", "g2", Case::OtherAxes},
      {"BallJoint", "a1", "g2", "arm.cm", Case::OtherAxes},
      // Of a reference marker that the deck does not hold, the axes are not known.
      {"BallJoint", "a1", "g2", "dropped", Case::LostAxes},
      {"BallJoint", "g2", "a1", "dropped", Case::LostAxes},
      // Just past that edge: no reference marker at all, for which the ground's frame stands.
      {"BallJoint", "a1", "g2", "-1", Case::Silent},
      {"BallJoint", "g2", "f1", "f1", Case::Silent},
      {"BallJoint", "g2", "f1", "Global_Frame", Case::OtherAxes},
      {"FixedJoint", "g2", "arm.cm", "Global_Frame", Case::OtherAxes},
      {"FixedJoint", "g2", "a1", "arm.cm", Case::Silent},
      {"FixedJoint", "a1", "g2", "Global_Frame", Case::Silent},
  };
  // The model is built anew for each case, since the joint and the output are appended to it and
  // the joint's markers change.
  for (const Case& c : cases) {
    SCOPED_TRACE(Concat(c.kind, " from ", c.j, " to ", c.i, " in ", c.rm));
    JsonMembers model = FramedModel();
    model.push_back(Joint("joint", 1, c.kind, c.i, c.j));
    model.push_back(Output(
        "f", 7, "FORCE", "ENTITY",
        Concat(R"("ent_type": "JOINT", "i_or_j": "I_MARKER", )", R"("joint_ref": "@joint", "rm": )",
               c.rm == "-1" ? R"({"id": -1})" : Concat("\"@", c.rm, '"'))));
    Translate(model);
    // The arm takes two elements, the blade its id.
    EXPECT_THAT(deck, HasLines({R"(*ELSET, ELSET="GENERAL_FORCE_OUTPUTS")", "7000002, "}));
    Lines expected;
    if (c.warns == Case::OtherAxes) {
      expected.push_back(
          "WARNING: The force output [f] (f, id 7) asks for components along the axes of its "
          "reference marker, but the solver reports them along the connector's own axes!");
    } else if (c.warns == Case::LostAxes) {
      expected.push_back(
          "WARNING: The force output [f] (f, id 7) asks for components along the axes of its "
          "reference marker, marker 23, which is not in the deck: the solver reports them along "
          "the connector's own axes!");
    }
    EXPECT_THAT(Warnings(), testing::ElementsAreArray(expected));
  }
}

// One request for marker J is enough for the warning on the side, and it is given once for the
// whole output. The same holds for the axes, where both hinges differ from the global frame.
TEST_F(GeneralOutputs, OfForcesOnABodyAskForMarkerJWhereAnyOfTheirRequestsDoes) {
  // The arm is the second body of the first hinge and the first of the second, so the first
  // request asks for the force on marker J, and the second on marker I.
  Translate({ArmOnGround(), Joint("first", 1, "RevJoint", "mj", "mi"),
             Joint("second", 2, "RevJoint", "mi", "mj"),
             Output("on_arm", 40, "FORCE", "ENTITY",
                    R"("ent_type": "BODY", "body_ref": "@arm", "rm": "@Global_Frame")")});
  // Two numbers fill the line without a comma at its end, whereas a single number is written with
  // one after it.
  EXPECT_THAT(deck, HasLines({R"(*ELSET, ELSET="GENERAL_FORCE_OUTPUTS")", "7000002, 7000003"}));
  EXPECT_THAT(Warnings(),
              ElementsAre("WARNING: The force output [on_arm] (on_arm, id 40) asks for the force "
                          "on marker J, but the solver reports one force of the connector for "
                          "both of its markers!",
                          "WARNING: The force output [on_arm] (on_arm, id 40) asks for "
                          "components along the axes of its reference marker, but the solver "
                          "reports them along the connector's own axes!"));
}

// Without a side there is no telling which marker is measured from which, so no connector is
// written. A missing side, an unknown word and the right word in small letters count alike. This
// differs from a force request, which keeps its connector and just gets a warning.
TEST_F(GeneralOutputs, ThatNameNeitherMarkerMeasureNothingAndAreLeftOut) {
  const auto sided = [](std::string_view name, int id, std::string_view side,
                        std::string_view more = "") {
    const std::string member = side.empty() ? "" : Concat(R"("i_or_j": ")", side, R"(", )");
    return Output(name, id, "DISP", "TWO_POINTS", Concat(member, Between("mi", "mj"), more));
  };
  Translate({ArmOnGround(), sided("none", 5, ""), sided("odd", 6, "EITHER"),
             sided("lower", 7, "j_marker"),
             Output("vel", 8, "VEL", "TWO_POINTS", Between("mi", "mj"))});
  // Names ending in NODE_A belong to the connectors of the outputs, so their absence shows that
  // none of the four was written.
  EXPECT_THAT(deck, Not(Contains(HasSubstr("NODE_A"))));
  // No set is left for the step to ask results of.
  EXPECT_THAT(deck, Not(Contains(HasSubstr("GENERAL_DISPLACEMENT_OUTPUTS"))));
  EXPECT_THAT(deck, Not(Contains(HasSubstr("GENERAL_VELOCITY_OUTPUTS"))));
  EXPECT_THAT(Warnings(),
              ElementsAre("WARNING: The displacement output [none] (none, id 5) names neither of "
                          "its markers, so the deck leaves it out!",
                          "WARNING: The displacement output [odd] (odd, id 6) names neither of "
                          "its markers, so the deck leaves it out!",
                          "WARNING: The displacement output [lower] (lower, id 7) names neither "
                          "of its markers, so the deck leaves it out!",
                          "WARNING: The velocity output [vel] (vel, id 8) names neither of its "
                          "markers, so the deck leaves it out!"));

  // Just past the edge: a named side is measured, and the set holds only that one.
  Translate({ArmOnGround(), sided("none", 5, ""), sided("j", 6, "J_MARKER", R"(, "rm": "@mi")")});
  // For marker J the direction turns round: the element runs from mi, 9000003, to mj, 9000004. Its
  // number is 7000002, so the output that was left out has not used one up. The axes are those of
  // mi, from which it now measures, and so no warning on axes is due.
  EXPECT_THAT(deck, Contains(Fields({"7000002", "9000003", "9000004"})));
  EXPECT_THAT(deck, HasLines({R"(*ELSET, ELSET="GENERAL_DISPLACEMENT_OUTPUTS")", R"("j/6",  )"}));
  EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("[none] (none, id 5) names neither")));
}

// An unknown type or subtype costs the output but does not stop the translation. The two outputs
// with types of their own bring one warning line between them. The user output's text needs the
// delimiter x, since its )" would end a plain raw string too early.
TEST_F(GeneralOutputs, OfAnUnknownTypeOrSubtypeAreLeftOutWithAWarning) {
  // An expression or a user output has a type of its own and no subtype.
  Translate({ArmOnGround(), Output("stress", 3, "STRESS", "TWO_POINTS", Between("mi", "mj")),
             Output("swept", 4, "DISP", "SWEPT", Between("mi", "mj")),
             Entity("expr", "Output", 5, R"("type": "EXPR", "f2_expr": "TIME")"),
             Entity("user", "Output", 6, R"x("type": "USER", "usr_sub": "USER(1)")x")});
  EXPECT_THAT(deck, Not(Contains(HasSubstr("GENERAL"))));
  EXPECT_THAT(Warnings(),
              ElementsAre("WARNING: [stress] (stress, id 3) is left out: its type [STRESS] is not "
                          "known!",
                          "WARNING: [swept] (swept, id 4) is left out: its subtype [SWEPT] is not "
                          "known!",
                          "WARNING: SendOffComponentOutput unused for the selected solver."));
}

// The element runs from arm.im, which is marker J, to arm.lprf. Their nodes are 9000003 and
// 9000004, after those of Global_Frame and the arm's centre, and without them the connector would
// point at nodes that are not defined.
TEST_F(GeneralOutputs, HaveTheNodesOfAPartsOwnFramesWritten) {
  const std::string frames = Concat(R"("useim": true, "uselprf": true, )", Marker("im", 21, "arm"),
                                    ", ", Marker("lprf", 22, "arm"));
  Translate(
      {Ground(), Body("arm", 2, frames), TwoPoints("o", 5, "DISP", Between("arm.lprf", "arm.im"))});
  EXPECT_THAT(deck, Contains(Fields({"7000002", "9000003", "9000004"})));
}

// The force between two points has no connector, so it is not attached to anything and gets no
// warning on that. Marker id 99 belongs to no marker of the model, and the output lost passes
// without a warning.
TEST_F(GeneralOutputs, WarnOnlyWhenTheyMeasureAtABodyThatTheDeckDoesNotHold) {
  const std::string pointMass = Entity("mass", "Body", 3, Marker("cm", 30, "mass"));
  Translate({ArmOnGround(), pointMass, TwoPoints("force", 5, "FORCE", Between("mass.cm", "mj")),
             TwoPoints("lost", 6, "DISP", R"("i": {"id": 99})")});
  const std::string pointMassUnused = "WARNING: SendOffPointMass unused for the selected solver.";
  EXPECT_THAT(Warnings(), ElementsAre(pointMassUnused, HasSubstr("force output [force]")));

  // Marker 30 is the centre of the point mass. It is the fifth marker, after Global_Frame, the
  // arm's centre, mi and mj, so it has the number 9000005. The connector is still written with
  // that number although no block defines the node, which is the problem expected in both
  // translations below.
  const std::string unattached =
      "WARNING: [o] (o, id 5) is not attached as in the model: marker 30 is on a body that the "
      "deck does not hold!";
  Translate({ArmOnGround(), pointMass, TwoPoints("o", 5, "ACCL", Between("mass.cm", "mj"))},
            {"node 9000005 is not defined"});
  EXPECT_THAT(Warnings(), ElementsAre(pointMassUnused, unattached));
  // Of a body that the deck does not hold nothing is known, so it may move.
  Translate({ArmOnGround(), pointMass, TwoPoints("o", 5, "ACCL", Between("mj", "mass.cm"))},
            {"node 9000005 is not defined"});
  EXPECT_THAT(Warnings(),
              ElementsAre(pointMassUnused, unattached, HasSubstr("along the axes of marker J"),
                          HasSubstr("not the acceleration of marker I relative to J")));
}

}  // namespace
}  // namespace pks2inp
