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

const std::string kWriting = " Writing Abaqus inp file ...J7";

std::string TwoPoints(std::string_view name, int id, std::string_view type,
                      std::string_view markers = Between("mi", "mj")) {
  return Output(name, id, type, "TWO_POINTS", Concat(R"("i_or_j": "I_MARKER", )", markers));
}

std::string ForceOn(std::string_view name, std::string_view joint) {
  return Output(
      name, 7, "FORCE", "ENTITY",
      Concat(R"("ent_type": "JOINT", "i_or_j": "BOTH_MARKERS", "joint_ref": "@)", joint, '"'));
}

// The texts between double quotes, outside comments.
Lines QuotedTexts(const Lines& deck) {
  Lines texts;
  for (const std::string& line : deck) {
    if (line.starts_with("**")) continue;
    const std::vector<std::string_view> pieces = Split(line, '"');
    for (std::size_t k = 1; k < pieces.size(); k += 2) texts.emplace_back(pieces[k]);
  }
  return texts;
}

TEST_F(GeneralOutputs, AreNotThereWithoutRequests) {
  Translate({ArmOnGround()});
  EXPECT_THAT(deck, Not(Contains(HasSubstr("GENERAL"))));
  EXPECT_THAT(log, HasLines({kWriting, "", "TRANSLATION COMPLETED"}));
}

TEST_F(GeneralOutputs, MeasureWithAConnectorFromMarkerIToMarkerJ) {
  Translate({ArmOnGround(Xyz("xaxis", 0, 1, 0) + ", " + Xyz("yaxis", -1, 0, 0)),
             TwoPoints("o", 5, "VEL", Between("mi", "mj") + R"(, "$label": "Tip.v.1")")});
  EXPECT_THAT(
      deck,
      HasLines(
          {"**", "********************", "** GENERAL OUTPUTS *", "********************", "**",
           R"(*ORIENTATION, NAME="Tip v 1/5-NODE_A")",
           Fields({"0.", "1.", "0.", "-1.", "0.", "0."}),
           R"(*ORIENTATION, NAME="Tip v 1/5-NODE_B")", Fields({"1.", "0.", "0.", "0.", "1.", "0."}),
           R"(*ELEMENT, TYPE=CONN3D2, ELSET="Tip v 1/5")",
           Fields({"7000002", "9000003", "9000004"}), R"(*CONNECTOR SECTION, ELSET="Tip v 1/5")",
           " CARTESIAN, EULER", R"("Tip v 1/5-NODE_A", "Tip v 1/5-NODE_B")", kSeparator, "**",
           R"(*ELSET, ELSET="GENERAL_VELOCITY_OUTPUTS")", R"("Tip v 1/5",  )"}));
  EXPECT_THAT(deck, HasLines({"*OUTPUT, HISTORY, FREQUENCY=1",
                              R"(*ELEMENT OUTPUT,  ELSET="GENERAL_VELOCITY_OUTPUTS")", " CV,",
                              R"(*ELEMENT OUTPUT,  ELSET="PART_LPRF_COORD")"}));
  EXPECT_THAT(log, HasLines({kWriting, "", "", "TRANSLATION COMPLETED"}));
}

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
                              Fields({"7000002", "9000003", "9000004"}),
                              Concat(R"(*CONNECTOR SECTION, ELSET=")", t71, R"(tt tttt/5")"),
                              " CARTESIAN, EULER",
                              Concat('"', t71, R"(/5-NODE_A", ")", t71, R"(/5-NODE_B")")}));
  EXPECT_THAT(deck, HasLines({Concat(R"(*ORIENTATION, NAME=")", f71, R"(/7-NODE_A")")}));
  EXPECT_THAT(deck, Contains(Concat(R"(*ELEMENT, TYPE=CONN3D2, ELSET=")", f71, R"(fffffff/7")")));
  EXPECT_THAT(deck, HasLines({R"(*ELSET, ELSET="GENERAL_DISPLACEMENT_OUTPUTS")",
                              Concat('"', t71, R"(tt tttt/5",  ")", t71, R"(tt tttt/6",  ")", f71,
                                     R"(fffffff/7")")}));
  EXPECT_THAT(QuotedTexts(deck), Each(SizeIs(Le(80))));
}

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
  EXPECT_THAT(deck, HasLines({Concat(R"(*CONNECTOR SECTION, ELSET=")", t71, R"(yy/9/9")"),
                              " CARTESIAN, EULER",
                              Concat('"', t71.substr(2), R"(/9/9-NODE_A", ")", t71.substr(2),
                                     R"(/9/9-NODE_B")")}));
}

TEST_F(GeneralOutputs, AreGatheredInASetForEachQuantity) {
  Translate({ArmOnGround(), TwoPoints("f", 1, "FORCE"), TwoPoints("a", 2, "ACCL"),
             TwoPoints("d", 3, "DISP"), TwoPoints("e", 4, "DISP")});
  // A force between two points has no connector to name, and its set would stay empty.
  EXPECT_THAT(deck, HasLines({kSeparator, R"(*ELSET, ELSET="GENERAL_DISPLACEMENT_OUTPUTS")",
                              R"("d/3",  "e/4")", "**",
                              R"(*ELSET, ELSET="GENERAL_ACCELERATION_OUTPUTS")", R"("a/2",  )"}));
  EXPECT_THAT(deck, HasLines({R"(*ELEMENT OUTPUT,  ELSET="GENERAL_DISPLACEMENT_OUTPUTS")", " CP,",
                              R"(*ELEMENT OUTPUT,  ELSET="GENERAL_ACCELERATION_OUTPUTS")", " CA,",
                              R"(*ELEMENT OUTPUT,  ELSET="PART_LPRF_COORD")"}));
  EXPECT_THAT(deck, Not(Contains(HasSubstr("GENERAL_FORCE_OUTPUTS"))));
  EXPECT_THAT(Warnings(), ElementsAre("WARNING: The force output [f] (f, id 1) leaves out 1 of its "
                                      "1 requests: it reads only the connectors of joints, coil "
                                      "springs and bushings, and finds none for request 1!"));
}

TEST_F(GeneralOutputs, ListTheElementOfAJointOnceForEachOutputThatAsksForItsForce) {
  const std::string longName(250, 'j');
  Translate({ArmOnGround(), Joint(longName + "1", 5, "BallJoint", "mi", "mj"),
             Joint(longName + "2", 5, "RevJoint", "mi", "mj"),
             Joint("noId", 0, "TransJoint", "mi", "mj"),
             Joint("unwritten", 8, "PointToCurveJoint", "mi", "mj"), ForceOn("a", longName + "2"),
             ForceOn("b", "unwritten"), ForceOn("c", longName + "1"), ForceOn("d", longName + "2"),
             Output("all", 9, "FORCE", "ENTITY_SET", R"("entset_type": "JOINTS")")});
  EXPECT_THAT(deck, HasLines({"**", R"(*ELSET, ELSET="GENERAL_FORCE_OUTPUTS")",
                              "7000003, 7000002, 7000003, 7000002 ", "7000003, ", "**"}));
  EXPECT_THAT(deck, HasLines({R"(*ELEMENT OUTPUT,  ELSET="GENERAL_FORCE_OUTPUTS")", " CTF,"}));
  // The set's own requests for the joint without an id and for the one that the deck does not hold
  // find nothing either. Each output asks once for each joint, whichever markers it names.
  EXPECT_THAT(
      Warnings(),
      ElementsAre(
          "WARNING: SendOffPTCVJoint unused for the selected solver.",
          "WARNING: The force output [b] (b, id 7) leaves out 1 of its 1 requests: it reads "
          "only the connectors of joints, coil springs and bushings, and finds none for "
          "unwritten!",
          HasSubstr("[all] (all, id 80000000) leaves out 2 of its 4 requests: it reads "
                    "only the connectors of joints, coil springs and bushings, and finds "
                    "none for noId, unwritten!")));
}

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
  EXPECT_THAT(Warnings(), Contains(HasSubstr("force output")).Times(1));
}

TEST_F(GeneralOutputs, HaveTheNodesOfAPartsOwnFramesWritten) {
  const std::string frames = Concat(R"("useim": true, "uselprf": true, )", Marker("im", 21, "arm"),
                                    ", ", Marker("lprf", 22, "arm"));
  Translate(
      {Ground(), Body("arm", 2, frames), TwoPoints("o", 5, "DISP", Between("arm.lprf", "arm.im"))});
  EXPECT_THAT(deck, Contains(Fields({"7000002", "9000004", "9000003"})));
}

TEST_F(GeneralOutputs, WarnOnlyWhenTheyMeasureAtABodyThatTheDeckDoesNotHold) {
  const std::string pointMass = Entity("mass", "Body", 3, Marker("cm", 30, "mass"));
  Translate({ArmOnGround(), pointMass, TwoPoints("force", 5, "FORCE", Between("mass.cm", "mj")),
             TwoPoints("lost", 6, "DISP", R"("i": {"id": 99})")});
  const std::string pointMassUnused = "WARNING: SendOffPointMass unused for the selected solver.";
  EXPECT_THAT(Warnings(), ElementsAre(pointMassUnused, HasSubstr("force output [force]")));

  for (const std::string& markers : {Between("mass.cm", "mj"), Between("mj", "mass.cm")}) {
    Translate({ArmOnGround(), pointMass, TwoPoints("o", 5, "ACCL", markers)},
              {"node 9000005 is not defined"});
    EXPECT_THAT(Warnings(), ElementsAre(pointMassUnused,
                                        "WARNING: [o] (o, id 5) is not attached as in the "
                                        "model: marker 30 is on a body that the deck does "
                                        "not hold!"));
  }
}

}  // namespace
}  // namespace pks2inp
