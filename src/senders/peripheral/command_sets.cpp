/*
 * Sends the commands of the first command set by making the host show one conditional block after
 * another. EmitCommandSet has a BlockSwitch set the next block's condition and evaluate the model,
 * then lists the commands that the host gives and sends each by its type. When the blocks are used
 * up, or an exception ends the loop, the destructor of BlockSwitch puts the conditions back. The
 * command list is closed only after that.
 */
#include "senders/peripheral/command_sets.h"

#include <array>
#include <optional>
#include <utility>

#include "access/children.h"
#include "access/objects.h"
#include "senders/core/conventions.h"
#include "senders/peripheral/property_expression.h"
#include "text/numbers.h"
#include "text/text.h"

namespace pks2inp {
namespace {

// The list is gathered anew at each call, since the commands that the host gives change with the
// conditions.
HandleList ListChildren(pksIObject& commandSet, std::string_view type) {
  HandleList children;
  CollectChildren(commandSet, type, children);
  return children;
}

// One refusal by the host must not leave the user's model changed.
template <class Call>
bool TryTwice(Call call) {
  // Zero from the host means success. The second answer is final, so a caller that gets false
  // knows that both tries failed.
  if (call() == 0) return true;
  return call() == 0;
}

// Makes the blocks of a command set the chosen one in turn. The conditions that it changed have
// their own expressions again when it goes.
class BlockSwitch {
 public:
  // Without a model there is nothing to evaluate, so no condition is gathered and the first
  // ChooseNext already answers false.
  explicit BlockSwitch(pksIObject& commandSet) : model(ModelOf(commandSet)) {
    if (!model) return;
    // All are read before the first is changed, since blocks may refer to one member.
    for (const ObjectHandle& block : ListChildren(commandSet, "CSIfBlock")) {
      Handle<pksIDataMember> member = ChildOf(*block, "_expr").As<pksIDataMember>();
      // A block without such a member gets no turn, because there is no condition to switch.
      if (member) conditions.push_back({member->GetRawExpression(), std::move(member)});
    }
  }
  BlockSwitch(const BlockSwitch&) = delete;
  BlockSwitch& operator=(const BlockSwitch&) = delete;
  ~BlockSwitch() {
    // Only conditions that have had a turn are put back. If two blocks share a member, both
    // entries hold its first expression, so restoring it twice does no harm.
    for (std::size_t i = 0; i < switchedCount; ++i) Restore(conditions[i]);
    if (switchedCount > 0) Evaluate();
  }

  // False when every block has had its turn.
  bool ChooseNext() {
    if (switchedCount == conditions.size()) return false;
    // With two blocks, the first call sets block 0 to "true", the second sets it to "false" and
    // block 1 to "true", and the third answers false. The old condition has to be cleared first:
    // if both blocks share a member, the other order would leave it "false".
    if (switchedCount > 0) Set(conditions[switchedCount - 1], "false");
    // The turn is counted before the host is asked, so a condition is put back even if the host
    // refused the change.
    Set(conditions[switchedCount++], "true");
    Evaluate();
    return true;
  }

 private:
  struct Condition {
    std::string ownExpression;
    Handle<pksIDataMember> member;
  };

  static bool Set(const Condition& condition, std::string_view expression) {
    return TryTwice([&] { return condition.member->SetRawExpression(expression); });
  }

  static void Restore(const Condition& condition) {
    if (Set(condition, condition.ownExpression)) return;
    // A refusal does not matter if the member has its own expression anyway, so the warning is
    // kept for a model that is really left changed.
    if (condition.member->GetRawExpression() == condition.ownExpression) return;
    Log(GetLogStream)
        .Line("WARNING: The condition ", condition.member->GetFullLocalVarname(),
              " could not be set back to [", condition.ownExpression, "]!");
  }

  void Evaluate() const {
    TryTwice([this] { return model->Evaluate(); });
  }

  Handle<pksIModel> model;
  std::vector<Condition> conditions;
  std::size_t switchedCount = 0;
};

// What a motion or a solver variable is reset to: one of the two.
struct NewValue {
  std::optional<std::string> expression;
  std::optional<std::string> usrSub;
};

// The user flag decides, and exactly one of the two members is filled; the other stays empty so
// that the writer can tell them apart.
NewValue ReadNewValue(const Members& target) {
  if (target.Flag("user")) return {.usrSub = target.Text("usr_sub")};
  return {.expression = BuildPropertyExpression(target, "value")};
}

void EmitResetState(Model_API& writer, const Members& target) {
  // A command without a target gets an empty type here and is skipped by the next test, like
  // targets of other types.
  const std::string type = target ? target.Object().GetType() : "";
  if (type != "Motion" && type != "Joint") return;
  const bool userStateIsFalse = target.Text("_user_state") == "false";
  writer.SendOffResetStateCommand(ToUpper(type), userStateIsFalse, std::array{target.Int("id")});
}

void EmitResetMotion(Model_API& writer, const Members& motion) {
  const int id = motion.Int("id");
  const auto kind = CodeOf<std::string_view>(motion.Text("itype"), "",
                                             {{"DISP", "D"}, {"VEL", "V"}, {"ACCL", "A"}});
  const NewValue value = ReadNewValue(motion);
  writer.SendOffResetMotionCommand(id, kind, 0, {}, value.expression, value.usrSub, {});
}

void EmitResetSolverVariable(Model_API& writer, const Members& variable) {
  const int id = variable.Int("id");
  const NewValue value = ReadNewValue(variable);
  writer.SendOffResetSolverVariableCommand(id, value.expression, value.usrSub, {});
}

std::string_view SimulationType(std::string_view code) {
  return CodeOf<std::string_view>(
      code, "Dynamic", {{"KIN", "Kinematic"}, {"STAT", "Static"}, {"TRAN", "Transient"}});
}

// Answers the time at which this simulation ends.
double EmitResimulate(Model_API& writer, const Members& run, double startTime) {
  const auto readTime = [&](std::string_view path) {
    return run ? ParseReal(GetDataMemberString(run.Object(), path, "%.10f")) : 0.0;
  };
  // Durations are relative but the solver is given end times. After a simulation that ends at 2.0,
  // a duration of 3.0 gives 5.0, which EmitCommands hands on as the start of the next one.
  const double endTime = startTime + readTime("_cs_duration");
  std::optional<double> outputInterval;
  std::optional<int> stepCount;
  // Output is given either by interval or by number of steps; the one not chosen is passed as
  // absent, not as zero.
  if (run.Flag("_cs_use_interval")) {
    outputInterval = readTime("_cs_interval");
  } else {
    stepCount = run.Int("_cs_steps");
  }
  writer.SendOffResimulateCommand(true, SimulationType(run.Text("_cs_sim_type")), endTime,
                                  outputInterval, {}, stepCount, {});
  writer.SendOffSimulateCommand(endTime);
  return endTime;
}

void EmitCommands(Model_API& writer, const HandleList& commands) {
  double time = 0.0;
  for (const ObjectHandle& command : commands) {
    const std::string type = command->GetType();
    const Members target = Members(*command).Child("_obj");
    if (type == "ResetState") {
      EmitResetState(writer, target);
    } else if (type == "ResetMotion") {
      EmitResetMotion(writer, target);
    } else if (type == "Resimulate") {
      time = EmitResimulate(writer, target, time);
    } else if (type == "ResetSolverVariable") {
      EmitResetSolverVariable(writer, target);
    } else if (type == "Rewrite") {
      writer.SendOffRewriteCommand(target.Text("_cs_write_tpl_text"));
    }
  }
}

}  // namespace

void EmitCommandSet(ModelTraversal& traversal, int index, int /*count*/, pksIObject& commandSet) {
  if (index != 0) return;
  // The switch lives in the loop's own scope, so the host model is restored before the closing
  // call below. The commands have to be listed after each ChooseNext, not once before the loop.
  for (BlockSwitch blocks(commandSet); blocks.ChooseNext();) {
    EmitCommands(traversal.modelWriter, ListChildren(commandSet, "ResetEntity"));
  }
  traversal.modelWriter.EndSendOffCommands(true);
}

}  // namespace pks2inp
