/*
 * Turns one sensor of the model into calls on the traversal's writer. The condition to watch and
 * the list of actions are gathered into one response, which goes out with either an expression or
 * a user subroutine. A sensor that also evaluates something gets a second call, after the first
 * and with the same entity.
 */
#include "senders/peripheral/sensors.h"

#include <string>
#include <utility>

#include "senders/core/conventions.h"

namespace pks2inp {
namespace {

// The solver takes an action when the sensor's member holds the text.
struct SensorAction {
  int code;
  std::string_view member;
  std::string_view text;
  std::string_view valueMember;  // empty: the action has no value
};

// A row without a fourth entry leaves valueMember empty. The order of the rows is the order in
// which the codes reach the writer.
constexpr SensorAction kSensorActions[] = {
    {1, "codgen", "CODGEN"},
    {2, "use_dt", "true", "dt"},
    {3, "halt", "HALT"},
    {4, "print", "PRINT"},
    {5, "restart", "RESTART"},
    {6, "return", "RETURN"},
    {7, "use_stepsize", "true", "stepsize"},
    {8, "yydump", "YYDUMP"},
    {9, "do_evaluate", "true", "id"},
};

constexpr double kNoActionValue = -999.0;

// Names other than GE and LE fall back to Equal.
SensorComparison ComparisonOf(std::string_view name) {
  return CodeOf(name, SensorComparison::Equal,
                {{"GE", SensorComparison::GreaterOrEqual}, {"LE", SensorComparison::LessOrEqual}});
}

// Without a local library the second field stays empty and the routine is SEVSUB.
UserSubroutineTriple ReadEvaluationSubroutine(const Members& m) {
  std::string usrSub = m.Text("evaluate_usr_sub");
  if (m.Flag("eval_use_local_dll")) {
    return {std::move(usrSub), m.Text("eval_local_dll"), m.Text("eval_local_funcname")};
  }
  return {std::move(usrSub), "", "SEVSUB"};
}

}  // namespace

void EmitSensor(ModelTraversal& traversal, int /*index*/, int /*count*/, pksIObject& sensor) {
  Model_API& writer = traversal.modelWriter;
  const Members m(sensor);
  const EntityTriple entity = ReadShortEntity(m);
  const PropertyValueGroup expression = ReadPropertyValue(m, "expr");
  const double value = m.Real("value");
  const double error = m.Real("error");
  const SensorComparison comparison = ComparisonOf(m.Text("operator"));
  std::vector<int> codes;
  std::vector<double> values;
  // Codes and values grow together, so equal positions belong to one action: with a dt of 0.01 and
  // HALT, the codes are 2, 3 and the values 0.01, -999.
  for (const SensorAction& action : kSensorActions) {
    if (m.Text(action.member) != action.text) continue;
    codes.push_back(action.code);
    values.push_back(action.valueMember.empty() ? kNoActionValue : m.Real(action.valueMember));
  }
  const bool evaluates = m.Flag("do_evaluate");
  const SensorResponse response{.value = value,
                                .error = error,
                                .comparison = comparison,
                                .actionCodes = codes,
                                .actionValues = values,
                                .evaluationId = evaluates ? entity.id : 0};
  if (DeclinesUserSubroutine(m)) {
    writer.SendOffSensor(entity, expression, response);
  } else {
    writer.SendOffUserSubSensor(entity, ReadUserSubroutine(m, "SENSUB"), response);
  }

  // The response carried an evaluation id of 0 in this case; otherwise it carried the entity's own
  // id, under which the evaluation is sent below.
  if (!evaluates) return;
  if (m.Flag("evaluate_user")) {
    writer.SendOffUserSubSensorEvaluation(entity, ReadEvaluationSubroutine(m));
  } else {
    writer.SendOffSensorEvaluation(entity, ReadPropertyValue(m, "evaluate_expr"));
  }
}

}  // namespace pks2inp
