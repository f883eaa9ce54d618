/*
 * Checks which markers on a flexible body must name one of its interface nodes, and what is logged
 * for those that do not. Each test builds a model from JSON members, loads it and asks
 * ValidateFlexbodyConnections about one body. A marker with node 0 serves as a probe: the check
 * returns false exactly when it examines that marker.
 */
#include "exports/exports.h"
#include "tests/support/host_test.h"
#include "text/text.h"

namespace pks2inp {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ConnectionCheck = HostTest;

const char* const kAbaqusMode = R"("SolverMode": {"value": "ABAQUS"})";
// Node 7 is no interface node, so the deck would tie nothing to a marker on it.
const char* const kArm =
    R"("arm": {"$type": "Body", "flex": {"$nodes": [5, 0, 0, 0, 7, 1, 0, 0], "$interface_nodes": [5]}})";

// Gives a JSON member without braces around it, so the marker can stand in the model itself or be
// nested in the text of a joint, bush or pair.
std::string MarkerOn(std::string_view body, std::string_view name, int node) {
  return Concat('"', name, R"(": {"$type": "Marker", "body": "@)", body, R"(", "node_id": )", node,
                '}');
}

TEST_F(ConnectionCheck, EveryMarkerWithoutAValidNodeGetsAMessage) {
  // The nodes are listed in groups of four, an id and three coordinates. Marker a names no node, b
  // names 6, which the body lacks, and d names 7, which is not an interface node. Only c is valid,
  // and the check must go on after the first message.
  Load({kAbaqusMode, kArm, MarkerOn("arm", "a", 0), MarkerOn("arm", "b", 6),
        MarkerOn("arm", "c", 5), MarkerOn("arm", "d", 7)});
  EXPECT_FALSE(ValidateFlexbodyConnections(Get("arm").Get()));
  EXPECT_THAT(
      log,
      ElementsAre("Marker \"MODEL.a\" points to Flexbody \"MODEL.arm\", but does not specify a "
                  "node id.  Please go into the flexbody panel's node dialog and make sure all "
                  "connections to flexbody are specified.",
                  "Marker \"MODEL.b\" points to Flexbody \"MODEL.arm\", but specifies an "
                  "invalid node id.  Please go into the flexbody panel's node dialog and make "
                  "sure all connections to flexbody are valid.",
                  "Marker \"MODEL.d\" points to Flexbody \"MODEL.arm\", but specifies an "
                  "invalid node id.  Please go into the flexbody panel's node dialog and make "
                  "sure all connections to flexbody are valid."));
  log.clear();
  Load({kAbaqusMode, kArm, MarkerOn("arm", "c", 5)});
  EXPECT_TRUE(ValidateFlexbodyConnections(Get("arm").Get()));
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(ConnectionCheck, OnlyMarkersThatConnectSomethingAreExamined) {
  const std::string bad = MarkerOn("arm", "i", 0);
  // The isbush text brings its own comma, so an empty string leaves the attribute out.
  const auto joint = [](std::string_view isbush, std::string_view inside) {
    return Concat(R"("j": {"$type": "Joint", )", isbush, inside, '}');
  };
  const std::string bush = Concat(R"("bush": {"$type": "Bush", "$implicit": true, )", bad, '}');
  // The flag tells whether the marker is examined. Markers directly in a joint count unless it is
  // a bush, and those of its implicit bush count unless isbush is false. An ordinary bush counts
  // even then. Floating markers and those lacking either a body or a node id are passed over.
  const std::pair<std::string, bool> cases[] = {
      {joint(R"("isbush": false, )", bad), true},
      {joint(R"("isbush": true, )", bad), false},
      {joint("", bad), true},
      {joint(R"("isbush": false, )", bush), false},
      {joint(R"("isbush": true, )", bush), true},
      {joint("", bush), true},
      {joint(R"("isbush": false, )", Concat(R"("bush": {"$type": "Bush", )", bad, '}')), true},
      {Concat(R"("j": {"$type": "JointPair", "isbush": true, "i": {"$type": "MarkerPair", )",
              MarkerOn("arm", "l", 0), "}}"),
       false},
      {Concat(R"("p": {"$type": "MarkerPair", "floating": true, )", MarkerOn("arm", "r", 0), '}'),
       false},
      {R"("m": {"$type": "Marker", "body": "@arm"}, "n": {"$type": "Marker", "node_id": 0})",
       false},
      {R"("other": {"$type": "Body"}, )" + MarkerOn("other", "m", 0), false},
  };
  for (const auto& [members, examined] : cases) {
    Load({kAbaqusMode, kArm, members});
    EXPECT_EQ(ValidateFlexbodyConnections(Get("arm").Get()), !examined) << members;
  }
}

TEST_F(ConnectionCheck, TheMarkersOfTheBodyOrOfItsPairAreNotExamined) {
  // Both markers have node 0 and would fail if examined. The second one sits in a pair beside the
  // body, yet belongs to the same BodyPair.
  Load({kAbaqusMode,
        Concat(R"("arm": {"$type": "Body", "flex": {}, )", MarkerOn("arm", "cm", 0), '}'),
        Concat(R"("arms": {"$type": "BodyPair", "l": {"$type": "Body", "flex": {}},
                  "cm": {"$type": "MarkerPair", )",
               MarkerOn("arms.l", "l", 0), "}}")});
  EXPECT_TRUE(ValidateFlexbodyConnections(Get("arm").Get()));
  EXPECT_TRUE(ValidateFlexbodyConnections(Get("arms.l").Get()));
}

// Whether the marker floats, whose it is, and only then its body and node.
TEST_F(ConnectionCheck, AsksForAMarkersOwnerBeforeItsNode) {
  const std::string joint =
      Concat(R"("j": {"$type": "Joint", "isbush": true, )", MarkerOn("arm", "b", 0), '}');
  Load({kAbaqusMode, kArm, R"("f": {"$type": "Marker", "floating": true, "body": "@arm"})", joint,
        MarkerOn("arm", "c", 5)});
  const ObjectHandle arm = Get("arm");
  // Starts listening only after Load and Get, so that their own queries are not among those heard.
  const AskedFor asked;
  EXPECT_TRUE(ValidateFlexbodyConnections(arm.Get()));
  // Each list ends where the decision falls: a floating marker is not asked for its joint, and a
  // marker of a bush joint is not asked for its body or node.
  const Lines floating = {"GetVarname(f)", "GetVarname(f)", "floating"};
  const Lines ofJoint = {"GetVarname(b)", "GetVarname(b)", "floating", "isbush", "isbush"};
  const Lines examined = {"GetVarname(c)", "GetVarname(c)", "floating",
                          "body",          "node_id",       "node_id"};
  Lines expected = {"SolverMode.value", "SolverMode.value", "flex", "GetVarname(arm)"};
  for (const Lines* marker : {&floating, &ofJoint, &examined}) {
    expected.insert(expected.end(), marker->begin(), marker->end());
  }
  // The order and the repeated queries are part of the comparison, so asking once more or once
  // less fails even if the result stays the same.
  EXPECT_EQ(asked.heard, expected);
}

TEST_F(ConnectionCheck, TheSolverModeDecidesWhetherThereIsACheck) {
  const std::string bare = R"("arm": {"$type": "Body"})";
  // A body without flex data fails under one named mode and passes under another. With no mode
  // given, a flexible body fails although it has an interface node. None of these results comes
  // with a message.
  const std::pair<JsonMembers, bool> cases[] = {
      {{R"("SolverMode": {"value": "Varnost"})", bare}, false},
      {{R"("SolverMode": {"value": "Other"})", bare}, true},
      {{kArm}, false},
  };
  for (const auto& [members, valid] : cases) {
    Load(members);
    EXPECT_EQ(ValidateFlexbodyConnections(Get("arm").Get()), valid) << members[0];
  }
  EXPECT_THAT(log, IsEmpty());
}

}  // namespace
}  // namespace pks2inp
