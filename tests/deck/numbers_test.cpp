/*
 * Checks that a translation warns when two owners in a deck take the same node or element number.
 * The tests build small JSON models, hand Translate the duplicate definitions to expect in the
 * deck, and then compare the warnings in full, order included. The numbers come from several
 * sources that can run into one another: ids from the model, numbers in a mesh file, and counters
 * that start in the millions. The tests therefore pick ids that land exactly on a counted number,
 * and a change to a counter's start or to the order of writing shifts the expected values.
 */
#include "tests/support/translation_test.h"
#include "text/text.h"

namespace pks2inp {
namespace {

using testing::ElementsAre;

using DeckNumbers = TranslationTest;

// The first owner is the one that the deck writes earlier, the second the one that meets it. The
// number carries its kind, as in "node 2", because nodes and elements are numbered apart and may
// share a value without a warning.
std::string Meeting(std::string_view first, std::string_view second, std::string_view number) {
  return Concat("WARNING: Both ", first, " and ", second, " define ", number,
                ": the solver will not read the deck as the model means it!");
}

// A rigid body of mass 1 whose centre of mass is the marker cm, with the given id, at (x, 0, 0).
std::string Part(std::string_view name, std::string_view label, int id, int cmId, double x) {
  // The part has a mass and rotary inertias that are not zero, so it takes two counted elements,
  // 7000000 and 7000001 when it comes first. The marker's full name is made of both names: cm of
  // part a is a.cm.
  return Entity(name, "Body", id,
                Concat(R"("$label": ")", label, R"(", "mass": 1, "Ixx": 1, "Iyy": 1, "Izz": 1, )",
                       R"("usecm": true, )", Marker("cm", cmId, name, Xyz("origin", x, 0, 0))));
}

// Twelve definitions are doubled, but four warnings are expected: the doubled orientations,
// element sets, masses, inertias and connector sections bring none of their own. The marker nodes
// follow from the count: 9000000 + 2 is a.cm and 9000000 + 3 is b.cm. Both blocks hold both
// centres, so both of these numbers meet.
TEST_F(DeckNumbers, TwoPartsWithOneIdMeetAtTheirNodesTheirEulerConnectorsAndTheirMarkers) {
  // Markers: 1 Global_Frame, 2 a.cm, 3 b.cm. Each part ties the other's centre to itself, as it
  // belongs to a body with the part's id.
  Translate({Ground(), Part("a", "A", 2, 20, 1), Part("b", "B", 2, 30, 2)},
            {"node 9000003 is defined twice", "orientation PART/2_CG_AXES is defined twice",
             "node 2 is defined twice", "orientation PART/2_LPRF_AXES is defined twice",
             "element set PART/2_MASS is defined twice",
             "MASS of element set PART/2_MASS is defined twice",
             "element set PART/2_INERTIA is defined twice",
             "ROTARY INERTIA of element set PART/2_INERTIA is defined twice",
             "element set PART_LPRF/2 is defined twice", "element 2 is defined twice",
             "CONNECTOR SECTION of element set PART_LPRF/2 is defined twice",
             "node 9000002 is defined twice"});
  const std::string a = "part [A] (a, id 2)";
  const std::string b = "part [B] (b, id 2)";
  // ElementsAre fixes the order as well as the count, so a further warning, or one that comes
  // earlier, fails the test.
  EXPECT_THAT(
      Warnings(),
      ElementsAre(
          Meeting(Concat("marker [B.cm] (b.cm, id 30) in the block of ", a),
                  Concat("marker [B.cm] (b.cm, id 30) in the block of ", b), "node 9000003"),
          Meeting(a, b, "node 2"),
          Meeting("the Euler connector of " + a, "the Euler connector of " + b, "element 2"),
          Meeting(Concat("marker [A.cm] (a.cm, id 20) in the block of ", a),
                  Concat("marker [A.cm] (a.cm, id 20) in the block of ", b), "node 9000002")));
}

// A body's id is the number of its own node and of its Euler connector's element. An id of 7000001
// thus meets the counted element of the rotary inertia but no node, while 9000002 meets the node
// of the first marker after Global_Frame but no element. The cases put one id on the edge of each
// range in turn.
TEST_F(DeckNumbers, AnIdInARangeOfTheDeckMeetsTheNumberThatTheDeckGivesThere) {
  WriteFile("mesh.inp", "*NODE\n1, 1., 0., 0.\n2, 2., 0., 0.\n");
  // The list of nodes runs id, x, y, z, so it names nodes 1 and 2 at the places that mesh.inp
  // gives them. The two must be changed together.
  const std::string kFea =
      R"("Ixx": 0, "useflex": true, "flex": {"ABAQUS": {"input_type": "FEA",)"
      R"( "func_inp": {"global_value": "mesh.inp"}}, "$nodes": [1, 1, 0, 0, 2, 2, 0, 0],)"
      R"( "$interface_nodes": [1, 2]})";
  // Node 5 does not keep its number in the deck: as the first attachment node without a marker it
  // becomes 8000000, which is the id that one of the cases gives the arm.
  const std::string kCms =
      R"("Ixx": 0, "useflex": true, "flex": {"ABAQUS": {"input_type": "CMS", "z_num": 1,)"
      R"( "func_sup": {"global_value": "arm.sup"}}, "$nodes": [5, 0, 0, 0],)"
      R"( "$interface_nodes": [5]})";
  // The warnings name both owners of a number, while the problems name just the number. Both lists
  // follow the order of the deck, so a case with two meetings lists them in step.
  const struct {
    JsonMembers model;
    Lines warnings;
    Lines problems;
  } cases[] = {
      // Its centre's node is 9000002 (Global_Frame is 9000001).
      {{Ground(), Part("arm", "Arm", 9000002, 20, 1)},
       {Meeting("marker [Arm.cm] (arm.cm, id 20) in the block of part [Arm] (arm, id 9000002)",
                "part [Arm] (arm, id 9000002)", "node 9000002")},
       {"node 9000002 is defined twice"}},
      {{Ground(), Part("arm", "Arm", 9999999, 20, 1)},
       {Meeting("the global origin", "part [Arm] (arm, id 9999999)", "node 9999999")},
       {"node 9999999 is defined twice"}},
      // Its mass takes 7000000 and its rotary inertia 7000001.
      {{Ground(), Part("arm", "Arm", 7000001, 20, 1)},
       {Meeting("the rotary inertia of part [Arm] (arm, id 7000001)",
                "the Euler connector of part [Arm] (arm, id 7000001)", "element 7000001")},
       {"element 7000001 is defined twice"}},
      // The joint's element comes after the arm's mass and rotary inertia.
      {{Ground(), Part("arm", "Arm", 7000002, 20, 1), Marker("mi", 21, "arm"),
        Marker("mj", 11, "B_Ground"), Joint("pivot", 1, "RevJoint", "mi", "mj")},
       {Meeting("the Euler connector of part [Arm] (arm, id 7000002)", "[pivot] (pivot, id 1)",
                "element 7000002")},
       {"element 7000002 is defined twice"}},
      // The substructure is the first flexible body, and node 5 carries no marker.
      {{Ground(), Part("arm", "Arm", 8000000, 20, 1), Entity("flap", "Body", 3, kCms)},
       {Meeting("part [Arm] (arm, id 8000000)",
                "attachment node 5 of flexible body [flap] (flap, id 3)", "node 8000000")},
       {"node 8000000 is defined twice"}},
      // The substructure also defines the node of the arm's centre, whose body has its id.
      {{Ground(), Part("arm", "Arm", 3, 20, 1), Entity("flap", "Body", 3, kCms)},
       {Meeting("marker [Arm.cm] (arm.cm, id 20) in the block of part [Arm] (arm, id 3)",
                "marker [Arm.cm] (arm.cm, id 20) in the block of flexible body [flap] (flap, id 3)",
                "node 9000002"),
        Meeting("the Euler connector of part [Arm] (arm, id 3)",
                "the substructure of flexible body [flap] (flap, id 3)", "element 3")},
       {"node 9000002 is defined twice", "element 3 is defined twice"}},
      {{Ground(), Part("arm", "Arm", 2, 20, 1), Entity("mesh", "Body", 4, kFea)},
       {Meeting("part [Arm] (arm, id 2)", "the mesh of flexible body [mesh] (mesh, id 4)",
                "node 2")},
       {"node 2 is defined twice"}},
      // The first mass takes the first element that the deck counts out.
      {{Ground(), Part("arm", "Arm", 2, 20, 1), Entity("flap", "Body", 7000000, kCms)},
       {Meeting("the mass of part [Arm] (arm, id 2)",
                "the substructure of flexible body [flap] (flap, id 7000000)", "element 7000000")},
       {"element 7000000 is defined twice"}},
      // Two meshes that share their node numbers.
      {{Ground(), Entity("left", "Body", 3, kFea), Entity("right", "Body", 4, kFea)},
       {Meeting("the mesh of flexible body [left] (left, id 3)",
                "the mesh of flexible body [right] (right, id 4)", "node 1"),
        Meeting("the mesh of flexible body [left] (left, id 3)",
                "the mesh of flexible body [right] (right, id 4)", "node 2")},
       {"node 1 is defined twice", "node 2 is defined twice"}},
  };
  // The cases share one fixture, so the warnings compared are those of the latest translation.
  // EXPECT_EQ on the whole list also catches a warning that a case does not expect.
  for (const auto& [model, warnings, problems] : cases) {
    Translate(model, problems);
    EXPECT_EQ(Warnings(), warnings);
  }
}

// With three owners, the third is paired with the first again and not with the second, so the
// marker is named in both warnings. The deck's check reports the number once for each repeat,
// hence the same problem twice.
TEST_F(DeckNumbers, EachLaterOwnerOfANumberIsNamedWithTheFirst) {
  WriteFile("mesh.inp", "*NODE\n9000002, 1., 0., 0.\n");
  // The list of interface nodes repeats node 9000002, yet this adds no meeting: the mesh counts as
  // one owner of the number.
  Translate({Ground(), Part("arm", "Arm", 9000002, 20, 1),
             Entity("mesh", "Body", 3,
                    R"("Ixx": 0, "useflex": true, "flex": {"ABAQUS": {"input_type": "FEA",)"
                    R"( "func_inp": {"global_value": "mesh.inp"}}, "$nodes": [9000002, 1, 0, 0],)"
                    R"( "$interface_nodes": [9000002, 9000002]})")},
            {"node 9000002 is defined twice", "node 9000002 is defined twice"});
  const std::string marker =
      "marker [Arm.cm] (arm.cm, id 20) in the block of part [Arm] (arm, id 9000002)";
  EXPECT_THAT(Warnings(),
              ElementsAre(Meeting(marker, "part [Arm] (arm, id 9000002)", "node 9000002"),
                          Meeting(marker, "the mesh of flexible body [mesh] (mesh, id 3)",
                                  "node 9000002")));
}

}  // namespace
}  // namespace pks2inp
