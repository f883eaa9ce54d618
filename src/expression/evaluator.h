// Evaluates and samples expressions in the solver syntax, on the host's parser.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "api/log_stream.h"

namespace pks2inp {

enum class ExpressionKind {
  Number = 0,      // 1.5E-3
  Arithmetic = 1,  // 2*3, without blanks or parentheses
  General = 2,     // anything else, the empty text included
};

struct ExpressionVariable {
  std::string_view name;
  double value = 0.0;
};

struct Evaluation {
  // None when the parser gives no result or one that is not finite, or when a solver function could
  // not use its arguments.
  std::optional<double> value;
  ExpressionKind kind = ExpressionKind::Number;
  int matches = 0;  // how often the text names a variable

  bool IsConstant() const { return kind != ExpressionKind::General; }
};

Evaluation EvaluateExpression(std::string_view text, std::span<const ExpressionVariable> variables);
// With one variable, whose value is 0.
Evaluation EvaluateAtZero(std::string_view text, std::string_view variable);

// The steps + 1 values start, start + step, ... of an independent variable.
struct SampleGrid {
  double start = 0.0;
  double step = 0.0;
  int steps = 0;
};

// From time 0 to the end time, in no fewer than 10 and no more than 200 steps.
SampleGrid TimeGrid(double endTime, int steps);

struct Samples {
  std::vector<double> values;
  bool complete = true;  // false when a sample could not be evaluated and is 0 for that reason
};

// The values of an expression of one variable on a grid, each multiplied by the factor.
Samples SampleExpression(std::string_view text, std::string_view variable, const SampleGrid& grid,
                         double factor);

// For a caller that has put 0 in the place of a value. The owner is a property or a motion.
void WarnNotEvaluated(const Log& log, std::string_view owner);

}  // namespace pks2inp
