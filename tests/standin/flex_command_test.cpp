/*
 * Runs the host's flex and translate commands on models with flexible bodies and checks exit
 * status, both output streams and whether a deck is written. Status 1 stands for a body that the
 * plug-in refuses, status 2 for a model file that cannot be used. What the plug-in says arrives on
 * standard output, the host's own message on standard error. The last test calls AbsToRelative
 * directly.
 */
#include "host/utilities.h"
#include "tests/support/host_test.h"
#include "text/text.h"

namespace pks2inp {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using FlexCommand = HostTest;

// Where the plug-in refuses without a word, the user is told where to look.
const std::string_view kRefusedSilently =
    "refused by the plug-in; check flex.ABAQUS.input_type and SolverMode.value\n";

// arm takes its nodes from arm.inp, which the caller must write first, and pad carries one node in
// the model itself. rigid has useflex false and must get no line. The marker ties arm to
// markerNode, so a number that is not in arm.inp makes the import fail.
std::string FlexModel(std::string_view inputType, int markerNode) {
  return Concat(R"({"SolverMode": {"value": "ABAQUS"}, "rigid": {"$type": "Body", "useflex": false},
      "sys": {"$type": "System", "arm": {"$type": "Body", "useflex": true, "flex": {"ABAQUS": {
          "func_inp": {"global_value": "arm.inp"}, "input_type": ")",
                inputType, R"("}}}},
      "pad": {"$type": "Body", "useflex": true, "flex": {"$nodes": [1, 0, 0, 0]}},
      "m": {"$type": "Marker", "body": "@sys.arm", "node_id": )",
                markerNode, "}}");
}

// The file lists node 9 before 5, but the interface nodes are printed in ascending order.
TEST_F(FlexCommand, PrintsALineForEveryFlexibleBody) {
  WriteFile("arm.inp", "*NODE\n9, 0, 0, 0\n5, 1, 0, 0\n");
  WriteFile("m.json", FlexModel("FEA", 9));
  const HostRun run = RunPksHost("flex m.json");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "sys.arm: 2 nodes, interface nodes: 5 9\npad: 1 nodes, interface nodes:\n");
}

// The marker asks for node 8 and the file has only 9. The plug-in explains this itself, so the
// host's line is the short one, without the advice on where to look.
TEST_F(FlexCommand, AFailureGivesStatus1AndStopsATranslation) {
  WriteFile("arm.inp", "*NODE\n9, 0, 0, 0\n");
  WriteFile("m.json", FlexModel("FEA", 8));
  EXPECT_EQ(RunPksHost("flex m.json").status, 1);
  const HostRun run = RunPksHost("translate m.json -o deck.inp");
  EXPECT_EQ(run.status, 1);
  // The plug-in has said why.
  EXPECT_THAT(SplitLines(run.out), ElementsAre(HasSubstr("specifies an invalid node id")));
  EXPECT_EQ(run.err, "pks-host: sys.arm: refused by the plug-in\n");
  EXPECT_FALSE(std::filesystem::exists("deck.inp"));

  // A flexible body with no flex data is refused without any output, so here the longer message is
  // due.
  WriteFile("m.json", R"({"arm": {"$type": "Body", "useflex": true}})");
  EXPECT_EQ(RunPksHost("flex m.json").err, Concat("pks-host: arm: ", kRefusedSilently));
}

// Without a solver mode the connections are refused, after the import has warned of the set.
TEST_F(FlexCommand, ARefusalAfterWarningsIsSaid) {
  WriteFile("arm.inp", "*NODE\n9, 0, 0, 0\n*NSET, NSET=PELORIN_ATTACHMENT_NODES\n9\n");
  WriteFile("m.json", R"({"arm": {"$type": "Body", "useflex": true, "flex": {"ABAQUS": {
      "func_inp": {"global_value": "arm.inp"}, "input_type": "FEA"}}},
      "m": {"$type": "Marker", "body": "@arm", "node_id": 9}})");
  const HostRun run = RunPksHost("translate m.json -o deck.inp");
  EXPECT_EQ(run.status, 1);
  // The set is on the third line of the arm.inp written above. These warnings do not explain the
  // refusal, so the host must still give its advice although the output is not empty.
  EXPECT_THAT(SplitLines(run.out),
              ElementsAre(StartsWith("The following warnings"),
                          HasSubstr(R"(NSET "PELORIN_ATTACHMENT_NODES" on line 3)")));
  EXPECT_EQ(run.err, Concat("pks-host: arm: ", kRefusedSilently));
}

// A node takes four numbers, its id and three coordinates, so three are not enough. An empty node
// array and a negative interface node are refused too.
TEST_F(FlexCommand, MalformedNodeArraysMakeABadModelFile) {
  for (const char* text : {R"({"flex": {"$nodes": [1, 0, 0]}})", R"({"a": {"$nodes": []}})",
                           R"({"flex": {"$interface_nodes": [-1]}})"}) {
    WriteFile("m.json", text);
    EXPECT_EQ(RunPksHost("flex m.json").status, 2) << text;
  }
}

TEST_F(FlexCommand, RelativePathsLeadFromTheDirectoryToTheFile) {
  std::filesystem::create_directories("deep/er");
  std::filesystem::create_directory_symlink("deep/er", "link");
  EXPECT_STREQ(AbsToRelative("/models/run", "/models/run/body.sup"), "body.sup");
  EXPECT_STREQ(AbsToRelative(".", "in/body.inp"), "in/body.inp");
  // The link leads to deep/er, and the system resolves .. from there. A single step up would end
  // in deep, so two are needed to get back to the starting directory.
  EXPECT_STREQ(AbsToRelative("link", "body.inp"), "../../body.inp");
  EXPECT_EQ(AbsToRelative(".", ""), nullptr);
}

}  // namespace
}  // namespace pks2inp
