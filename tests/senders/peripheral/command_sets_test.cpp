/*
 * Builds small models that hold a command set, sends them, and compares the calls that the writer
 * records and the state left behind in the host. The host lists the commands of a block whose
 * condition holds, so the sender has to change conditions while it works and give the user's own
 * back afterwards. Two routes lead to the sender: Traverse walks a whole model, while Load
 * followed by Send runs EmitCommandSet alone and can make chosen host calls fail. State then reads
 * the conditions and the listed commands, for comparison with usersState.
 */
#include "senders/peripheral/command_sets.h"

#include "access/children.h"
#include "access/objects.h"
#include "tests/support/translation_test.h"

namespace pks2inp {
namespace {

using testing::Contains;
using testing::Not;

// target is the JSON value of "_obj".
std::string Command(std::string_view name, std::string_view type, std::string_view target) {
  // The $listed_as entry files the command under ResetEntity, the name by which State collects the
  // commands, whatever its own type is.
  return Entity(name, type, 0, Concat(R"("$listed_as": "ResetEntity", "_obj": )", target));
}

std::string Rewrite(std::string_view text) {
  // The text doubles as the name, so Rewrite("A") shows up as SendOffRewriteCommand("A") among the
  // calls and as "A" in State.
  return Command(text, "Rewrite", Concat(R"({"_cs_write_tpl_text": ")", text, "\"}"));
}

std::string Group(std::string_view name, std::string_view type, JsonMembers members) {
  members.push_back(Concat(R"("$type": ")", type, '"'));
  return Concat('"', name, "\": ", JsonObject(members));
}

// condition is the JSON value of "_expr".
std::string Block(std::string_view name, std::string_view condition, JsonMembers commands) {
  // The condition goes in without added quotes, so a caller can pass a string, a boolean or an
  // object such as {}.
  commands.push_back(Concat(R"("_expr": )", condition));
  return Group(name, "CSIfBlock", commands);
}

// The user has b chosen.
std::string ThreeBlocks() {
  return Group("set", "CommandSet",
               {Block("a", R"("speed > 1")", {Rewrite("A")}), Block("b", "true", {Rewrite("B")}),
                Block("c", R"("speed < 0")", {Rewrite("C")})});
}

Lines Rewrites(std::string_view letters) {
  Lines calls;
  for (const char letter : letters)
    calls.push_back(Concat("SendOffRewriteCommand(\"", letter, "\")"));
  return calls;
}

class CommandSets : public TraversalTest {
 protected:
  // Sends "set" while some host calls fail, counted from the sender's first. Answers how many it
  // made.
  std::int64_t Send(std::int64_t failingCall = 0, int failingCallCount = 1) {
    const Handle<qzISession> session = HostSession();
    ModelTraversal traversal(writer.Api(), session.Get(), *root);
    traversal.logStream.MakeCurrent();
    const ObjectHandle set = Get("set");
    // A test may call Send more than once. Clearing the calls and the host's counter after the set
    // has been fetched makes call 1 the first one that the sender itself makes.
    writer.calls.clear();
    standin::Host& host = standin::TheHost();
    host.calls = 0;
    host.failingCall = failingCall;
    host.failingCallCount = failingCallCount;
    EmitCommandSet(traversal, 0, 1, *set);
    // State reads the host after this, so no failure may stay armed. The counter is left alone
    // because it is the answer.
    host.failingCall = 0;
    return host.calls;
  }

  // The conditions of ThreeBlocks, then the commands that the host lists.
  Lines State() const {
    const Members set(Get("set"));
    Lines state{set.Text("a._expr"), set.Text("b._expr"), set.Text("c._expr")};
    HandleList commands;
    CollectChildren(set.Object(), "ResetEntity", commands);
    for (const ObjectHandle& command : commands) state.push_back(command->GetVarname());
    return state;
  }

  // The three conditions as ThreeBlocks writes them, then B alone, because b is the block whose
  // condition is true.
  const Lines usersState{"speed > 1", "true", "speed < 0", "B"};
};

TEST_F(CommandSets, EachBlockOfTheFirstSetIsSentInTurn) {
  Traverse({ThreeBlocks(), Group("later", "CommandSet", {Block("a", "true", {Rewrite("L")})})});
  // Neither a nor c holds for the user, yet A and C are expected as well, in the order of the
  // blocks.
  Lines expected = Rewrites("ABC");
  expected.insert(expected.end(), {"EndSendOffCommands(true)", "EndSendOffModelData()"});
  EXPECT_THAT(writer.calls, HasLines(expected));
  EXPECT_EQ(State(), usersState);
}

// Blocks b, without _expr, and c, with an empty object for it, send nothing. X sits directly in
// the set, so it follows A and then D, which gives AXDX.
TEST_F(CommandSets, ABlockWithoutAConditionIsSkippedAndACommandInNoBlockGoesWithEach) {
  Traverse({Group(
      "set", "CommandSet",
      {Block("a", "false", {Rewrite("A")}), Group("b", "CSIfBlock", {Rewrite("B")}),
       Block("c", "{}", {Rewrite("C")}), Block("d", "false", {Rewrite("D")}), Rewrite("X")})});
  EXPECT_EQ(writer.Calls("SendOffRewrite"), Rewrites("AXDX"));
}

// The set is empty, so the closing EndSendOffCommands is what tells whether command sets were
// handled. The panel's flag suppresses it in the first mode and makes no difference in the other.
TEST_F(CommandSets, OnlyTheNativeSolversRunPanelTakesTheirPlace) {
  const auto operations = [this](std::string_view mode, std::string_view usePanel) {
    Traverse(
        {SolverMode(mode), Group("set", "CommandSet", {}),
         Concat(R"("DS_Varnost_Simopts": {"use_run_panel_values": {"value": )", usePanel, "}}")});
    return writer.Operations();
  };
  EXPECT_THAT(operations("Varnost", "true"), Not(Contains("EndSendOffCommands")));
  EXPECT_THAT(operations("Varnost", "false"), Contains("EndSendOffCommands"));
  EXPECT_THAT(operations("ABAQUS", "true"), Contains("EndSendOffCommands"));
}

// Eleven commands give eight calls: c (a state reset of a force), d (a force reset) and noTarget
// send nothing. The state flag is true for a, whose _user_state is false, and false for the joint,
// which has no such member. An itype becomes its letter, A, D or V, and JERK an empty text; i and
// j, without a value, send an empty expression.
TEST_F(CommandSets, ResetsSendWhatTheirEntityHolds) {
  const JsonMembers commands{
      Command("a", "ResetState", R"({"$type": "Motion", "id": 1, "_user_state": false})"),
      Command("b", "ResetState", R"("@joint")"),
      Command("c", "ResetState", R"({"$type": "Force", "id": 3})"),
      Command("d", "ResetForce", R"({"id": 3})"),
      Command("e", "ResetMotion",
              R"({"id": 4, "itype": "ACCL", "value": {"type": "LIN", "lin": 2}})"),
      Command("f", "ResetMotion", R"({"id": 5, "itype": "JERK", "user": true, "usr_sub": "U"})"),
      Command("g", "ResetSolverVariable", R"({"id": 6, "value": {"type": "EXPR", "expr": "E"}})"),
      Command("h", "ResetSolverVariable", R"({"id": 7, "user": true, "usr_sub": "U"})"),
      Command("i", "ResetMotion", R"({"id": 8, "itype": "DISP"})"),
      Command("j", "ResetMotion", R"({"id": 9, "itype": "VEL"})"),
      Entity("noTarget", "ResetState", 0, R"("$listed_as": "ResetEntity")")};
  Load({Entity("joint", "Joint", 2), Group("set", "CommandSet", {Block("a", "false", commands)})});
  Send();
  EXPECT_EQ(writer.calls,
            (Lines{R"(SendOffResetStateCommand("MOTION", true, [1]))",
                   R"(SendOffResetStateCommand("JOINT", false, [2]))",
                   R"(SendOffResetMotionCommand(4, "A", 0, null, "2", null, null, null))",
                   R"(SendOffResetMotionCommand(5, "", 0, null, null, "U", null, null))",
                   R"(SendOffResetSolverVariableCommand(6, "E", null, null, null))",
                   R"(SendOffResetSolverVariableCommand(7, null, "U", null, null))",
                   R"(SendOffResetMotionCommand(8, "D", 0, null, "", null, null, null))",
                   R"(SendOffResetMotionCommand(9, "V", 0, null, "", null, null, null))",
                   "EndSendOffCommands(true)"}));
}

// The time sent is the end time within the block: 1, then 1 + 2 = 3, while the second block starts
// afresh at 4. Command b uses its interval, so its 50 steps are sent as null and the interval is
// rounded to seven digits. Unlike a reset, a Resimulate without a target is still sent, as Dynamic
// with nothing added to the time.
TEST_F(CommandSets, DurationsAddUpWithinABlock) {
  const JsonMembers first{
      Command("a", "Resimulate", R"({"_cs_sim_type": "STAT", "_cs_duration": 1, "_cs_steps": 50})"),
      Command("b", "Resimulate", R"({"_cs_sim_type": "KIN", "_cs_duration": 2, "_cs_steps": 50,
                                     "_cs_use_interval": true, "_cs_interval": 0.000123456789})")};
  const JsonMembers second{
      Command("a", "Resimulate", R"({"_cs_sim_type": "TRAN", "_cs_duration": 4})"),
      Entity("noTarget", "Resimulate", 0, R"("$listed_as": "ResetEntity")")};
  Load({Group("set", "CommandSet", {Block("a", "false", first), Block("b", "false", second)})});
  Send();
  const auto resimulate = [](std::string_view values) {
    return Concat("SendOffResimulateCommand(true, ", values,
                  ", null, null, null, null, null, null, null)");
  };
  EXPECT_EQ(writer.calls,
            (Lines{resimulate(R"("Static", 1, null, null, 50)"), "SendOffSimulateCommand(1)",
                   resimulate(R"("Kinematic", 3, 0.0001234568, null, null)"),
                   "SendOffSimulateCommand(3)", resimulate(R"("Transient", 4, null, null, 0)"),
                   "SendOffSimulateCommand(4)", resimulate(R"("Dynamic", 4, null, null, 0)"),
                   "SendOffSimulateCommand(4)", "EndSendOffCommands(true)"}));
}

// The exception comes at the first rewrite, in the middle of the set, so the conditions must be
// restored on the way out and not just after the last block.
TEST_F(CommandSets, TheConditionsAreGivenBackWhenTheWriterThrows) {
  writer.throwingOperation = "SendOffRewriteCommand";
  EXPECT_ANY_THROW(Traverse({ThreeBlocks()}));
  EXPECT_EQ(State(), usersState);
}

TEST_F(CommandSets, TheConditionsAreGivenBackWhicheverHostCallFails) {
  Load({ThreeBlocks()});
  // The first Send fails nothing and yields the number of calls; each of them is then refused in
  // turn, from the last to the first. ASSERT ends the loop at the first mismatch, since later
  // rounds would start from a model that is already changed.
  for (std::int64_t call = Send(); call > 0; --call) {
    Send(call);
    ASSERT_EQ(State(), usersState) << "call " << call;
  }
  // One refused call leads to no warning, even when it falls among those that restore the
  // conditions.
  EXPECT_EQ(log, Lines{});
}

// A single refusal passes without a warning, so it takes two in a row to lose a condition. With 10
// calls, numbers 8 and 9 would fail, starting at the one that restores b. That leaves b at false,
// c is still restored, and with no block in force the host lists no command.
TEST_F(CommandSets, AConditionThatTheHostWillNotTakeBackIsReported) {
  Load({ThreeBlocks()});
  Send(Send() - 2, 2);  // the last four calls give back a, b and c and evaluate the model
  EXPECT_EQ(log, Lines{"WARNING: The condition set.b._expr could not be set back to [true]!"});
  EXPECT_EQ(State(), (Lines{"speed > 1", "false", "speed < 0"}));
}

TEST_F(CommandSets, AConditionThatBlocksShareIsGivenBack) {
  // Both blocks refer to one value, so what is written for a is also what b reads. The check looks
  // at the value itself, where the user's text must stand again.
  Traverse({R"("shared": "speed > 1")",
            Group("set", "CommandSet",
                  {Block("a", R"("@shared")", {}), Block("b", R"("@shared")", {})})});
  EXPECT_EQ(Members(*root).Text("shared"), "speed > 1");
}

}  // namespace
}  // namespace pks2inp
