/*
 * Translates models with flexible bodies and checks the deck and the log. A body with CMS input
 * becomes a substructure element with a placement, and one with FEA input becomes an included mesh
 * whose nodes are welded to the markers. The helpers build the JSON of a body "arm" or the like
 * and of markers on its nodes; Translate then fills deck and the warnings that the tests compare.
 * Much of the file is about numbers and set names, which must stay unique across all bodies,
 * joints and outputs.
 */
#include "exports/exports.h"
#include "tests/support/translation_test.h"
#include "text/text.h"

namespace pks2inp {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::StartsWith;

using FlexBodies = TranslationTest;

// Its attachment nodes are 1 to nodeCount, node n at (n, 0, 0) of its frame. Its frame marker has
// the id 10 * id.
std::string FlexBody(std::string_view name, int id, int nodeCount, std::string_view abaqus,
                     std::string_view moreOfFrame = "") {
  // The nodes form one flat list of number, x, y and z, so two nodes give "1, 1, 0, 0, 2, 2, 0, 0"
  // with the ids "1, 2". A nodeCount of 0 leaves both lists empty, which suits tests that look at
  // names only.
  std::string nodes;
  std::string ids;
  for (int n = 1; n <= nodeCount; ++n) {
    nodes += Concat(n == 1 ? "" : ", ", n, ", ", n, ", 0, 0");
    ids += Concat(n == 1 ? "" : ", ", n);
  }
  return Entity(
      name, "Body", id,
      Concat(R"("Ixx": 0, "useflex": true, "uselprf": true, )",
             Marker("lprf", 10 * id, name, moreOfFrame), R"(, "flex": {"$nodes": [)", nodes,
             R"(], "$interface_nodes": [)", ids, R"(], "ABAQUS": {)", abaqus, "}}"));
}

// The directory has a dot of its own, so that cutting the path at the wrong dot would show: the
// deck must name lib.v2/arm.
const std::string kCms =
    R"("input_type": "CMS", "z_num": 1, "func_sup": {"global_value": "lib.v2/arm.sup"})";
const std::string kFea = R"("input_type": "FEA", "func_inp": {"global_value": "mesh.inp"})";

// A marker m<id> that claims a node of the body "arm". Its place is given separately and need not
// be that of the node, which the tests on welds and distances make use of.
std::string OnNode(int id, int node, double x, double y = 0) {
  return Marker(Concat('m', id), id, "arm",
                Concat("\"node_id\": ", node, ", ", Xyz("origin", x, y, 0)));
}

TEST_F(FlexBodies, MarkersAtOnePlaceOfANodeAreWeldedAndTheFirstOneAttachesIt) {
  // As single-precision reals, the places of the first two would be 0.003 apart.
  Translate({Ground(), FlexBody("arm", 2, 3, kCms), OnNode(21, 2, 100000.003),
             OnNode(22, 2, 100000.003), OnNode(23, 2, 5), OnNode(24, 2, 5.0009),
             OnNode(25, 2, 5.0018), OnNode(26, 0, 0), OnNode(27, 8, 5)});
  EXPECT_THAT(
      deck, HasLines({"**", "********************", "**  SUBSTRUCTURES  *", "********************",
                      "**", "********", "**   Substructure arm/2", "********",
                      R"(*NODE, NSET="PART/2_MARKERS")", Fields({"9000002", "0.", "0.", "0."})}));
  // Node 2 is attached by 9000003, which is m21, the first marker on it. Nodes 1 and 3 have no
  // marker and get global nodes instead. Their numbers follow the position in the list of nodes,
  // so 8000001 is left out for the attached node 2.
  EXPECT_THAT(
      deck,
      HasLines(
          {Fields({"9000009", "5.", "0.", "0."}), R"(*ELEMENT, TYPE=CONN3D2, ELSET="PART/2_WELDS")",
           Fields({"7000000", "9000003", "9000004"}), Fields({"7000001", "9000005", "9000006"}),
           R"(*CONNECTOR SECTION, ELSET="PART/2_WELDS")", " WELD,",
           R"(*ELEMENT, TYPE=z1, ELSET="arm", FILE=lib.v2/arm )", "2, 8000000, 9000003, 8000002",
           R"(*SUBSTRUCTURE PROPERTY, ELSET="arm")", Fields({"0.", "0.", "0."}), "",
           "** Global nodes for unused attachment nodes.", R"(*NODE, NSET="PART/2_MARKERS")",
           Fields({"8000000", "1.", "0.", "0."}), Fields({"8000002", "3.", "0.", "0."})}));
}

// The turn is given by two points on its axis and an angle. Taking x to y, y to z and z to x turns
// by 120 degrees about (1, 1, 1), whose unit vector adds 0.57735 to each coordinate of the origin.
// Two cases turn by 180 degrees, where the rotation matrix is symmetric and the axis cannot be
// read from its off-diagonal differences. The last case has no valid rotation, so only the origin
// is written, and node 1 lands at 10 - 3 = 7.
TEST_F(FlexBodies, ASubstructureIsTurnedAboutTheOriginOfItsFrame) {
  const struct {
    const char* axes;
    Lines axisEndAndAngle;
    Lines node;
  } cases[] = {
      {R"("xaxis": {"x": 1})", {}, {"11.", "20.", "30."}},
      {R"("xaxis": {"y": 1}, "yaxis": {"x": -1})",
       {"10.", "20.", "31.", "90."},
       {"10.", "21.", "30."}},
      {R"("xaxis": {"y": 1}, "yaxis": {"z": 1}, "zaxis": {"x": 1})",
       {"10.57735", "20.57735", "30.57735", "120."},
       {"10.", "21.", "30."}},
      {R"("xaxis": {"y": -1}, "yaxis": {"x": -1}, "zaxis": {"z": -1})",
       {"10.707107", "19.292893", "30.", "180."},
       {"10.", "19.", "30."}},
      {R"("xaxis": {"x": -1}, "yaxis": {"z": -1}, "zaxis": {"y": -1})",
       {"10.", "20.707107", "29.292893", "180."},
       {"9.", "20.", "30."}},
      {R"("xaxis": {"x": -3}, "yaxis": {"y": 0})", {}, {"7.", "20.", "30."}},  // no rotation at all
  };
  for (const auto& [axes, axisEndAndAngle, node] : cases) {
    Translate(
        {Ground(), FlexBody("arm", 2, 1, kCms, Concat(Xyz("origin", 10, 20, 30), ", ", axes))});
    const std::string origin = Fields({"10.", "20.", "30."});
    Lines placement = {R"(*SUBSTRUCTURE PROPERTY, ELSET="arm")", origin, ""};
    if (!axisEndAndAngle.empty()) {
      // The line with the turn comes between the one with the origin and the closing blank line.
      // An untouched orientation has no such line at all.
      placement.insert(placement.end() - 1, Concat(origin, ',', Fields(axisEndAndAngle)));
    }
    EXPECT_THAT(deck, HasLines(placement));
    EXPECT_THAT(deck, Contains("     8000000," + Fields(node)));
  }
}

// Inserts the label behind the first brace, so that it belongs to the body itself and not to a
// nested object such as its marker. The label goes into the JSON as it is, so a quote in it must
// already be escaped.
std::string Labelled(std::string_view label, std::string body) {
  return body.insert(body.find('{') + 1, Concat(R"("$label": ")", label, R"(", )"));
}

// The sets that the substructures' elements and placements name.
Lines SubstructureSets(const Lines& deck) {
  Lines sets;
  // Each substructure contributes two entries, one from its element and one from its placement,
  // which must agree. Connector elements are passed over because their type does not start with z.
  for (const std::string& line : deck) {
    if (line.starts_with("*ELEMENT, TYPE=z") || line.starts_with("*SUBSTRUCTURE PROPERTY")) {
      const std::size_t start = line.find('"') + 1;
      sets.push_back(line.substr(start, line.find('"', start) - start));
    }
  }
  return sets;
}

// Names are compared as they are written, after quotes and non-ASCII bytes have been replaced. The
// id is added until the name is free: b9 finds both "arm" and "arm/9" taken, the latter by the
// label of b7, and becomes "arm/9/9".
TEST_F(FlexBodies, ALabelThatAnEarlierSubstructureHasTakenGetsTheBodysId) {
  const auto labelled = Labelled;
  const std::string long79(79, 'L');
  WriteFile("mesh.inp", "");
  Translate(
      {Ground(), labelled("arm", FlexBody("b2", 2, 0, kCms)),
       labelled("arm", FlexBody("b3", 3, 0, kFea)),  // has no set of its own
       labelled("arm", FlexBody("b4", 4, 0, kCms)), labelled(long79, FlexBody("b5", 5, 0, kCms)),
       labelled(long79, FlexBody("b6", 6, 0, kCms)), labelled("arm/9", FlexBody("b7", 7, 0, kCms)),
       labelled("arm", FlexBody("b9", 9, 0, kCms)),
       labelled(R"(q\"q)", FlexBody("b10", 10, 0, kCms)),
       labelled("q'q", FlexBody("b11", 11, 0, kCms)),
       labelled("\u00c4", FlexBody("b12", 12, 0, kCms)),  // both are written "__"
       labelled("\u00d6", FlexBody("b13", 13, 0, kCms))});
  // With "/6" the 79 letters would make 81 characters, one more than a name may have, so the label
  // loses a letter and the id stays whole.
  const std::string cut = long79.substr(1) + "/6";
  EXPECT_THAT(SubstructureSets(deck),
              ElementsAre("arm", "arm", "arm/4", "arm/4", long79, long79, cut, cut, "arm/9",
                          "arm/9", "arm/9/9", "arm/9/9", "q'q", "q'q", "q'q/11", "q'q/11", "__",
                          "__", "__/13", "__/13"));
}

// The fallback to the varname takes part in the search for a free name like any label: b2 gets
// "b2" that way, and b3, labelled "b2", has to take "b2/3".
TEST_F(FlexBodies, AnEmptyLabelLeavesTheSetToTheVarname) {
  // A varname is not cut to a title, but to the longest name: 80 characters.
  const std::string long90(90, 'V');
  Translate({Ground(), Labelled("", FlexBody("b2", 2, 0, kCms)),
             Labelled("b2", FlexBody("b3", 3, 0, kCms)),
             Labelled("", FlexBody(long90, 4, 0, kCms))});
  const std::string cut(80, 'V');
  EXPECT_THAT(SubstructureSets(deck), ElementsAre("b2", "b2", "b2/3", "b2/3", cut, cut));
  EXPECT_THAT(deck, Contains("**   Substructure /2"));  // the comment keeps the empty label
}

// Substructures get their names before the outputs do. An output labelled "S" with id 6 would be
// "S/6", which b6 already has, so it becomes "S/6/6". The output with id 7 likewise meets the
// label of b7.
TEST_F(FlexBodies, ALabelLikeTheSetOfAnOutputGetsTheBodysIdAndTheOutputItsOwnIdAgain) {
  const auto output = [](std::string_view name, int id) {
    return Output(name, id, "DISP", "TWO_POINTS",
                  Concat(R"("$label": "S", "i_or_j": "I_MARKER", )", Between("mi", "mj")));
  };
  Translate({ArmOnGround(), Labelled("S", FlexBody("b5", 5, 0, kCms)),
             Labelled("S", FlexBody("b6", 6, 0, kCms)), Labelled("S/7", FlexBody("b7", 7, 0, kCms)),
             output("o", 6), output("p", 7)});
  // The name found for an output has to be the same wherever it is used: in its orientation, its
  // element and the list of outputs.
  EXPECT_THAT(SubstructureSets(deck), ElementsAre("S", "S", "S/6", "S/6", "S/7", "S/7"));
  EXPECT_THAT(deck, HasLines({R"(*ORIENTATION, NAME="S/6/6-NODE_A")"}));
  EXPECT_THAT(deck, HasLines({R"(*ELEMENT, TYPE=CONN3D2, ELSET="S/6/6")"}));
  EXPECT_THAT(
      deck, HasLines({R"(*ELSET, ELSET="GENERAL_DISPLACEMENT_OUTPUTS")", R"("S/6/6",  "S/7/7")"}));
}

// The deck's own names must be set aside before the first substructure is named, since a clash
// would otherwise show only after the label had been written.
TEST_F(FlexBodies, ALabelLikeASetThatTheDeckMakesItselfGetsTheBodysId) {
  // The joint's, the beam's and the output's sets come after the substructures.
  Translate({ArmOnGround(), Joint("pivot", 1, "RevJoint", "mi", "mj"),
             Entity("rod", "Beam", 9,
                    Concat(Between("mi", "mj"), R"(, "damping_type": "CRATIO", "type": )",
                           R"("CIRCULAR", "E": 260, "G": 100, "OD": 20)")),
             Output("o", 8, "DISP", "TWO_POINTS",
                    Concat(R"("i_or_j": "I_MARKER", )", Between("mi", "mj"))),
             Labelled("RBODY_MASS", FlexBody("b3", 3, 0, kCms)),
             Labelled("REV_JT/1", FlexBody("b4", 4, 0, kCms)),
             Labelled("GENERAL_DISPLACEMENT_OUTPUTS", FlexBody("b5", 5, 0, kCms)),
             Labelled("PART/2_MASS", FlexBody("b6", 6, 0, kCms)),
             Labelled("PART_LPRF_COORD", FlexBody("b7", 7, 0, kCms)),
             Labelled("BEAM_FORCE/1", FlexBody("b8", 8, 0, kCms))});
  EXPECT_THAT(SubstructureSets(deck),
              ElementsAre("RBODY_MASS/3", "RBODY_MASS/3", "REV_JT/1/4", "REV_JT/1/4",
                          "GENERAL_DISPLACEMENT_OUTPUTS/5", "GENERAL_DISPLACEMENT_OUTPUTS/5",
                          "PART/2_MASS/6", "PART/2_MASS/6", "PART_LPRF_COORD/7",
                          "PART_LPRF_COORD/7", "BEAM_FORCE/1/8", "BEAM_FORCE/1/8"));
  // Gravity loads the arm alone.
  EXPECT_THAT(deck, HasLines({R"(*ELSET, ELSET="RBODY_MASS")", R"("PART/2_MASS",  )"}));
  // The joint keeps its plain name; it is the label that gives way.
  EXPECT_THAT(deck, Contains(R"(*ELEMENT, TYPE=CONN3D2, ELSET="REV_JT/1")"));
}

// FormatReal writes a negative zero as "-0.", so the sign has to be dropped before the coordinate
// gets there. The other coordinates show that true negative values keep theirs.
TEST_F(FlexBodies, ANegativeZeroOfTheMeshIsWrittenAsZero) {
  Translate({Ground(), Entity("arm", "Body", 2,
                              Concat(R"("Ixx": 0, "useflex": true, "flex": {
      "$nodes": [1, -0.0, -5, -3], "$interface_nodes": [1], "ABAQUS": {)",
                                     kCms, "}}"))});
  EXPECT_THAT(deck, Contains(Fields({"8000000", "0.", "-5.", "-3."})));
}

// The id of the element counts as an entry: 15 nodes fill a line exactly, with no comma at its
// end. With 17 nodes there are 18 entries, so the first line ends in a comma and the last two
// nodes follow on the next.
TEST_F(FlexBodies, AnElementLineGoesOnAfterSixteenEntries) {
  std::string full = "2";
  for (int j = 0; j < 15; ++j) full += Concat(", ", 8000000 + j);
  Translate({Ground(), FlexBody("arm", 2, 15, kCms)});
  EXPECT_THAT(deck, Contains(full));
  Translate({Ground(), FlexBody("arm", 2, 17, kCms)});
  EXPECT_THAT(deck, HasLines({full + ',', "8000015, 8000016"}));
}

// Each body has a block of 1000 numbers by its position, the mesh included, so "a" starts at
// 8001000 however many nodes the mesh has. The 1002 nodes of "b" run from 8002000 to 8003001, past
// the start of the block of "c", which therefore begins at 8003002. Body "d" is back at the start
// of its own block.
TEST_F(FlexBodies, UnusedNodesKeepUniqueNumbersWhenABodyOverflowsItsBlock) {
  WriteFile("mesh.inp", "");
  Translate({Ground(), FlexBody("mesh", 2, 1500, kFea), FlexBody("a", 3, 1, kCms),
             FlexBody("b", 4, 1002, kCms), FlexBody("c", 5, 1, kCms), FlexBody("d", 6, 1, kCms)});
  EXPECT_THAT(deck, testing::IsSupersetOf({"3, 8001000", "5, 8003002", "6, 8004000"}));
}

// The body with id 1001 is the thousandth and starts at 8000000 + 999 * 1000 = 8999000. The next
// block would start at 9000000, where the numbers of the marker nodes begin, so it moves on to
// 10000000.
TEST_F(FlexBodies, UnusedNodesOfTheThousandAndFirstBodySkipTheMarkerNodes) {
  JsonMembers members = {Ground()};
  for (int id = 2; id <= 1002; ++id) members.push_back(FlexBody(Concat('b', id), id, 1, kCms));
  Translate(members);
  EXPECT_THAT(deck, testing::IsSupersetOf({"1001, 8999000", "1002, 10000000"}));
}

// Only the coefficient that the type names is used: beta is 0.25 in every case but is written as 0
// for ALPHA. If the named coefficient is absent, as in the fourth case, no damping line is
// written; nullptr stands for that.
TEST_F(FlexBodies, DampingFollowsItsType) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("ALPHA", "alpha": 0.5)", "*DAMPING, ALPHA =          0.5, BETA =           0."},
      {R"("BETA", "alpha": 0.5)", "*DAMPING, ALPHA =           0., BETA =         0.25"},
      {R"("CRATIO", "cratio": 0.02)", "*DAMPING, COMPOSITE =         0.02"},
      {R"("ALPHA", "cratio": 0.02)", nullptr},
      {R"("DEFAULT", "cratio": 0.02)", nullptr},
  };
  for (const auto& [type, line] : cases) {
    Translate({Ground(),
               FlexBody("arm", 2, 0, Concat(kCms, R"(, "beta": 0.25, "damping_type": )", type))});
    if (line) {
      EXPECT_THAT(deck, HasLines({"2", R"(*SUBSTRUCTURE PROPERTY, ELSET="arm")",
                                  Fields({"0.", "0.", "0."}), line}));
    } else {
      EXPECT_THAT(deck, Not(Contains(StartsWith("*DAMPING")))) << type;
    }
  }
}

// Only the first marker of a place is welded to the mesh, since m22 already hangs on m21. The
// welds to the mesh follow the order of the nodes, node 1 before node 3, and continue the
// numbering of the welds between markers. Node 2 has no marker and needs nothing, as the mesh
// brings its own nodes.
TEST_F(FlexBodies, AMeshIsIncludedAndWeldedToItsMarkers) {
  WriteFile("mesh.inp", "*Node\n1, 1., 0., 0.\n2, 2., 0., 0.\n3, 3., 0., 0.\n");
  Translate({Ground(), FlexBody("arm", 2, 3, kFea), OnNode(21, 3, 3), OnNode(22, 3, 3),
             OnNode(23, 1, 1)});
  EXPECT_THAT(deck, HasLines({"**", "********************", "**  FEA BODIES  *",
                              "********************", "**", "********", "**   FEA body arm/2",
                              "********", R"(*NODE, NSET="PART/2_MARKERS")"}));
  EXPECT_THAT(deck,
              HasLines({Fields({"7000000", "9000003", "9000004"}),
                        R"(*CONNECTOR SECTION, ELSET="PART/2_WELDS")", " WELD,",
                        R"(*ELEMENT, TYPE=CONN3D2, ELSET="PART/2_ATTACHMENT_WELDS")",
                        Fields({"7000001", "9000005", "1"}), Fields({"7000002", "9000003", "3"}),
                        R"(*CONNECTOR SECTION, ELSET="PART/2_ATTACHMENT_WELDS")", " WELD,",
                        "*INCLUDE, INPUT = mesh.inp "}));
}

// The deck includes the mesh as its file places it, wherever the body's frame places its nodes.
std::string AwayFromNode(int markerId, int node, std::string_view distance) {
  // The distance is passed as text because the warning rounds it to six significant digits, which
  // the tests spell out.
  return Concat("WARNING: Marker [m", markerId, "] (m", markerId, ", id ", markerId, ") lies ",
                distance, " away from node ", node,
                " of the mesh of flexible body [arm] (arm, id 2), which the deck includes as its "
                "file places it!");
}

// A marker is measured against the position in the mesh file. That is why m22 at (2, 0, 0) passes
// although the frame would put node 2 at (302, 400, 0).
TEST_F(FlexBodies, AMarkerOfAMeshAwayFromItsNodeIsNamedWithTheDistance) {
  WriteFile("mesh.inp", "*Node\n1, 1., 0., 0.\n2, 2., 0., 0.\n3, 3., 0., 0.\n");
  // Moved by (300, 400, 0), node 1 lies at (301, 400, 0), 500 from (1, 0, 0) of the mesh; m22
  // stays on node 2.
  Translate({Ground(), FlexBody("arm", 2, 3, kFea, Xyz("origin", 300, 400, 0)),
             OnNode(21, 1, 301, 400), OnNode(22, 2, 2)});
  EXPECT_THAT(Warnings(), ElementsAre(AwayFromNode(21, 1, "500")));
  // Turned so that its x axis is (0.6, 0.8, 0), node 3 lies at (1.8, 2.4, 0), sqrt(1.2^2 + 2.4^2)
  // = sqrt(7.2) = 2.6832816 from (3, 0, 0).
  Translate({Ground(),
             FlexBody("arm", 2, 3, kFea,
                      R"("xaxis": {"x": 0.6, "y": 0.8}, "yaxis": {"x": -0.8, "y": 0.6})"),
             OnNode(21, 3, 1.8, 2.4)});
  EXPECT_THAT(Warnings(), ElementsAre(AwayFromNode(21, 3, "2.68328")));
}

// The permitted distance grows with the size of the coordinates: 0.003 passes at node 1, while
// 0.000002 is already too much at node 2.
TEST_F(FlexBodies, AMarkerOnItsNodeButForTheRoundingOfTheMeshIsNotNamed) {
  // The host keeps the node at 100000.003 as the 32-bit 100000, within 4 of its roundings (0.048)
  // of 100000.003 but not of 100000.1. Near node 2, at 1, distances up to 1e-6 pass.
  WriteFile("mesh.inp", "*Node\n1, 100000.003, 0., 0.\n2, 1., 0., 0.\n");
  Translate(
      {Ground(),
       Entity("arm", "Body", 2,
              Concat(R"("Ixx": 0, "useflex": true, "flex": {"$nodes": [1, 100000.003, 0, )",
                     R"(0, 2, 1, 0, 0], "$interface_nodes": [1, 2], "ABAQUS": {)", kFea, "}}")),
       OnNode(21, 1, 100000.003), OnNode(22, 1, 100000.1), OnNode(23, 2, 1.0000005),
       OnNode(24, 2, 1.000002)});
  EXPECT_THAT(Warnings(), ElementsAre(AwayFromNode(22, 1, "0.1"), AwayFromNode(24, 2, "2e-06")));
}

// The deck lies in out, so a mesh beside that directory is reached through "..". For the path
// through the looping link no relative form can be found, and the deck gets the absolute path with
// the link left in it. Load and WriteModel are called directly because the deck has a path of its
// own here.
TEST_F(FlexBodies, FilesAreNamedFromTheDirectoryOfTheDeckOrElseAsGiven) {
  std::filesystem::create_directory("out");
  std::filesystem::create_symlink("loop", "loop");  // the host finds no way through it
  Load({SolverMode("ABAQUS", "out/deck.inp"), Ground(), FlexBody("a", 2, 0, kFea),
        FlexBody("b", 3, 0, R"("func_inp": {"global_value": "loop/mesh.inp"})")});
  WriteModel(root.Get());
  const std::string asGiven = std::filesystem::current_path() / "loop/mesh.inp";
  EXPECT_THAT(SplitLines(ReadFile("out/deck.inp")),
              testing::IsSupersetOf(Lines{"*INCLUDE, INPUT = ../mesh.inp ",
                                          Concat("*INCLUDE, INPUT = ", asGiven, ' ')}));
}

// The body lists node 1 as an interface node but has no "$nodes" to place it. The whole
// translation reports an error rather than writing a node at a made-up position.
TEST_F(FlexBodies, AnInterfaceNodeWithoutAPositionFailsTheTranslation) {
  Load({SolverMode("ABAQUS"), Ground(),
        Entity("arm", "Body", 2,
               R"("Ixx": 0, "useflex": true, "flex": {"$interface_nodes": [1]})")});
  WriteModel(root.Get());
  EXPECT_THAT(log, Contains("Error encountered in translation!"));
}

// Runs both kinds of body from real input files. The log must show the substructure before the
// mesh, and the two warnings about gravity must be the only ones.
TEST_F(FlexBodies, TheExampleGoesFromItsInputFilesToADeck) {
  TranslateExample("flexible_pendulum.json");
  EXPECT_THAT(log, HasLines({" Sending off   2 flexible bodies ...",
                             " Sending off global property for flexible body id=2 ...",
                             "WARNING: [Upper Arm] (upper, id 2) gets no gravity load!",
                             " Sending off CMS info for flexible body id=2 ...",
                             " Sending off modal mtx file name for flexible body id=2 ...",
                             "  [Sending off node info for flexible body id=2]",
                             " Sending off global property for flexible body id=3 ...",
                             "WARNING: [Lower Arm] (lower, id 3) gets no gravity load!",
                             " Sending off FEA body id=3 ..."}));
  EXPECT_THAT(Warnings(), testing::SizeIs(2));
  EXPECT_THAT(deck, Contains(AllOf(StartsWith(R"(*ELEMENT, TYPE=z1, ELSET="Upper Arm", FILE=../)"),
                                   testing::EndsWith("/flexible_pendulum/upper_arm "))));
  // The middle of the upper arm, 250 along (0.8, -0.6, 0) from (0, 500, 0).
  EXPECT_THAT(deck, Contains(Fields({"8000001", "200.", "350.", "0."})));
}

// The body has no label, so its varname serves as the title in the comment on the spring.
TEST_F(FlexBodies, ASpringOnOneShowsItsTitle) {
  Translate({Ground(), FlexBody("arm", 2, 1, kCms), OnNode(21, 1, 1),
             Entity("s", "SpringDamper", 4,
                    R"("type": "CoilSpring", )" + Between("m21", "Global_Frame"))});
  EXPECT_THAT(deck,
              HasLines({"**   Body1 ID / Label: 0 / arm", "**   Body2 ID / Label: 0 / B_Ground"}));
}

}  // namespace
}  // namespace pks2inp
