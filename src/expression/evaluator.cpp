#include "expression/evaluator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "expression/preprocess.h"
#include "expression/solver_functions.h"
#include "host/math_parser.h"
#include "text/numbers.h"
#include "text/text.h"

namespace pks2inp {
namespace {

using Variables = std::span<const ExpressionVariable>;

constexpr int kMinTimeSteps = 10;
constexpr int kMaxTimeSteps = 200;
constexpr int kVariableDigits = 15;

// The host's parser, with the solver functions registered for as long as it lives.
class MBSMathParser final : public MathParser {
 public:
  MBSMathParser() {
    for (const auto& [name, callback] : SolverFunctions()) {
      if (AddFunc(name, callback, 1) == 0) registeredFunctions.push_back(name);
    }
  }
  ~MBSMathParser() override {
    for (const std::string_view name : registeredFunctions) RemoveFunc(name);
  }

  // None as well when a solver function could not use its arguments, and so gave 0 in their place.
  std::optional<double> Number(std::string_view text) {
    symtab* const result = Evaluate(text);
    const bool argumentError = TakeArgumentError();
    if (!result) return std::nullopt;
    const double number = result->number;
    result->Delete();
    if (argumentError) return std::nullopt;
    return number;
  }

 private:
  std::vector<std::string_view> registeredFunctions;
};

// Only an exponent with a sign counts: 1E+5 is a number, 1E5 is left to the parser.
bool IsExponentMark(std::string_view text, std::size_t i) {
  return ToUpper(text[i]) == 'E' && IsDigit(text[i - 1]) && i + 2 < text.size() &&
         IsOneOf(text[i + 1], "+-") && IsDigit(text[i + 2]);
}

ExpressionKind Classify(std::string_view text) {
  if (text.empty() || !(IsDigit(text[0]) || IsOneOf(text[0], "+-."))) {
    return ExpressionKind::General;
  }
  ExpressionKind kind = ExpressionKind::Number;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (IsExponentMark(text, i)) {
      ++i;
    } else if (IsOneOf(text[i], "+-*/^")) {
      kind = ExpressionKind::Arithmetic;
    } else if (!IsDigit(text[i]) && text[i] != '.') {
      return ExpressionKind::General;
    }
  }
  return kind;
}

bool IsIdentifierStart(std::string_view text, std::size_t i) {
  return IsLetter(text[i]) && (i == 0 || IsOneOf(text[i - 1], " (,*+-/^"));
}

// The first run of characters that can be part of an expression.
std::string_view FirstRun(std::string_view text) {
  const auto isPart = [](char c) { return IsDigit(c) || IsLetter(c) || IsOneOf(c, "_.()+-*/^, "); };
  const std::string_view::const_iterator first = std::ranges::find_if(text, isPart);
  return {first, std::find_if_not(first, text.end(), isPart)};
}

// An expression made ready once, to be evaluated for many values of its variables.
class PreparedExpression {
 public:
  // The variables are borrowed, and read at every evaluation.
  PreparedExpression(std::string_view source, Variables variables) : kind(Classify(source)) {
    if (kind == ExpressionKind::Number) {
      text = source;
      return;
    }
    text = PreprocessExpression(source);
    FindUses(variables);
    parser.emplace();
  }

  Evaluation Evaluate() {
    std::optional<double> value = parser ? parser->Number(FirstRun(Substitute())) : ParseReal(text);
    if (value && !std::isfinite(*value)) value.reset();
    return {value, kind, matches};
  }

 private:
  struct Use {
    std::size_t position;
    const ExpressionVariable* variable;
  };

  // A name matches as a prefix of the identifier. The longest wins, and of those the first.
  void FindUses(Variables variables) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (!IsIdentifierStart(text, i)) continue;
      const ExpressionVariable* longest = nullptr;
      for (const ExpressionVariable& variable : variables) {
        if (!StartsWithIgnoringCase(std::string_view(text).substr(i), variable.name)) continue;
        ++matches;
        if (!longest || variable.name.size() > longest->name.size()) longest = &variable;
      }
      if (longest) uses.push_back({i, longest});
    }
  }

  std::string_view Substitute() {
    substituted.clear();
    std::size_t copied = 0;
    for (const auto& [position, variable] : uses) {
      substituted.append(text, copied, position - copied);
      substituted.append("(").append(FormatGeneral(variable->value, kVariableDigits)).append(")");
      copied = position + variable->name.size();
    }
    return substituted.append(text, copied);
  }

  ExpressionKind kind;
  std::string text;
  std::vector<Use> uses;
  int matches = 0;
  std::string substituted;
  std::optional<MBSMathParser> parser;  // a plain number needs none
};

}  // namespace

Evaluation EvaluateExpression(std::string_view text, Variables variables) {
  return PreparedExpression(text, variables).Evaluate();
}

Evaluation EvaluateAtZero(std::string_view text, std::string_view variable) {
  const ExpressionVariable zero{variable, 0.0};
  return EvaluateExpression(text, {&zero, 1});
}

SampleGrid TimeGrid(double endTime, int steps) {
  const int limited = std::clamp(steps, kMinTimeSteps, kMaxTimeSteps);
  return {0.0, endTime / limited, limited};
}

Samples SampleExpression(std::string_view text, std::string_view variable, const SampleGrid& grid,
                         double factor) {
  ExpressionVariable abscissa{variable};
  PreparedExpression expression(text, {&abscissa, 1});
  Samples samples;
  samples.values.reserve(grid.steps + 1);
  for (int i = 0; i <= grid.steps; ++i) {
    abscissa.value = i * grid.step + grid.start;
    const std::optional<double> value = expression.Evaluate().value;
    samples.values.push_back(value ? *value * factor : 0.0);
    if (!value) samples.complete = false;
  }
  return samples;
}

void WarnNotEvaluated(const Log& log, std::string_view owner) {
  log.Line();
  log.Line("WARNING: The expression for ", owner, " is set to ZERO where it cannot be evaluated!");
}

}  // namespace pks2inp
