#include "host/math_parser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <optional>
#include <span>

#include "standin/host.h"
#include "text/text.h"

namespace {

using pks2inp::EqualsIgnoringCase;
using pks2inp::IsDigit;
using pks2inp::IsLetter;
using pks2inp::TrimLeft;
using Numbers = std::span<const double>;

constexpr int kMaxDepth = 200;
constexpr std::size_t kMaxArguments = std::tuple_size_v<decltype(ParserArgumentBlock::slots)>;

double Sign(double x) { return x < 0 ? -1.0 : x > 0 ? 1.0 : x; }

struct BuiltIn {
  std::string_view name;
  std::size_t fewestArguments;
  std::size_t mostArguments;
  double (*compute)(Numbers);
};

constexpr BuiltIn kBuiltIns[] = {
    {"SIN", 1, 1, [](Numbers x) { return std::sin(x[0]); }},
    {"COS", 1, 1, [](Numbers x) { return std::cos(x[0]); }},
    {"TAN", 1, 1, [](Numbers x) { return std::tan(x[0]); }},
    {"ASIN", 1, 1, [](Numbers x) { return std::asin(x[0]); }},
    {"ACOS", 1, 1, [](Numbers x) { return std::acos(x[0]); }},
    {"ATAN", 1, 1, [](Numbers x) { return std::atan(x[0]); }},
    {"ATAN2", 2, 2, [](Numbers x) { return std::atan2(x[0], x[1]); }},
    {"SINH", 1, 1, [](Numbers x) { return std::sinh(x[0]); }},
    {"COSH", 1, 1, [](Numbers x) { return std::cosh(x[0]); }},
    {"TANH", 1, 1, [](Numbers x) { return std::tanh(x[0]); }},
    {"EXP", 1, 1, [](Numbers x) { return std::exp(x[0]); }},
    {"LOG", 1, 1, [](Numbers x) { return std::log(x[0]); }},
    {"LOG10", 1, 1, [](Numbers x) { return std::log10(x[0]); }},
    {"SQRT", 1, 1, [](Numbers x) { return std::sqrt(x[0]); }},
    {"ABS", 1, 1, [](Numbers x) { return std::abs(x[0]); }},
    {"MIN", 2, kMaxArguments, [](Numbers x) { return std::ranges::min(x); }},
    {"MAX", 2, kMaxArguments, [](Numbers x) { return std::ranges::max(x); }},
    {"MOD", 2, 2, [](Numbers x) { return std::fmod(x[0], x[1]); }},
    {"SIGN", 1, 1, [](Numbers x) { return Sign(x[0]); }},
    {"SIGN", 2, 2, [](Numbers x) { return x[1] < 0 ? -std::abs(x[0]) : std::abs(x[0]); }},
};

std::optional<double> TakeNumber(symtab* value) {
  if (!value) return std::nullopt;
  const double number = value->number;
  value->Delete();
  return number;
}

std::optional<double> CallRegistered(MathParser::Function function, Numbers arguments) {
  std::vector<symtab> values(arguments.size());
  ParserArgumentBlock block;
  block.count = static_cast<std::int32_t>(arguments.size());
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    values[i].number = arguments[i];
    block.slots[i] = &values[i];
  }
  return TakeNumber(function(block));
}

std::optional<double> CallBuiltIn(std::string_view name, Numbers arguments) {
  for (const BuiltIn& builtIn : kBuiltIns) {
    if (EqualsIgnoringCase(builtIn.name, name) && arguments.size() >= builtIn.fewestArguments &&
        arguments.size() <= builtIn.mostArguments) {
      return builtIn.compute(arguments);
    }
  }
  return std::nullopt;
}

// Recursive descent that computes as it reads.
class Reader {
 public:
  using FindFunction = std::function<MathParser::Function(std::string_view name)>;

  Reader(std::string_view text, FindFunction findFunction, MathParser::GetFunction getFunction)
      : rest(text), findFunction(std::move(findFunction)), getFunction(getFunction) {}

  std::optional<double> ReadAll() {
    const double value = Sum();
    if (failed || !TrimLeft(rest).empty()) return std::nullopt;
    return value;
  }

 private:
  // Drops the rest of the text, which ends every loop and every descent.
  double Fail() {
    failed = true;
    rest = {};
    return 0.0;
  }
  double OrFail(std::optional<double> value) { return value ? *value : Fail(); }

  bool Take(char c) {
    rest = TrimLeft(rest);
    if (!rest.starts_with(c)) return false;
    rest.remove_prefix(1);
    return true;
  }

  double Sum() {
    for (double value = Product();;) {
      if (Take('+')) {
        value += Product();
      } else if (Take('-')) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  double Product() {
    for (double value = Signed();;) {
      if (Take('*')) {
        value *= Signed();
      } else if (Take('/')) {
        value /= Signed();
      } else {
        return value;
      }
    }
  }

  // Every kind of nesting comes through here, so this is where it is bounded.
  double Signed() {
    if (depth == kMaxDepth) return Fail();
    ++depth;
    const double value = Take('-') ? -Signed() : Take('+') ? Signed() : Power();
    --depth;
    return value;
  }

  double Power() {
    const double base = Operand();
    return Take('^') ? std::pow(base, Signed()) : base;
  }

  double Operand() {
    if (Take('(')) {
      const double value = Sum();
      return Take(')') ? value : Fail();
    }
    if (rest.empty()) return Fail();
    return IsLetter(rest.front()) ? Named() : Number();
  }

  double Number() {
    double value = 0.0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error != std::errc()) return Fail();
    rest.remove_prefix(end - rest.data());
    return value;
  }

  double Named() {
    const auto isPart = [](char c) { return IsLetter(c) || IsDigit(c) || c == '_'; };
    const std::string_view name(rest.begin(), std::ranges::find_if_not(rest, isPart));
    rest.remove_prefix(name.size());
    if (Take('(')) return Call(name);
    return getFunction ? OrFail(TakeNumber(getFunction(name))) : Fail();
  }

  double Call(std::string_view name) {
    std::array<double, kMaxArguments> numbers;
    std::size_t count = 0;
    while (!Take(')')) {
      if (count == numbers.size() || (count > 0 && !Take(','))) return Fail();
      numbers[count++] = Sum();
    }
    const Numbers arguments(numbers.data(), count);
    const MathParser::Function function = findFunction(name);
    return OrFail(function ? CallRegistered(function, arguments) : CallBuiltIn(name, arguments));
  }

  std::string_view rest;
  FindFunction findFunction;
  MathParser::GetFunction getFunction;
  int depth = 0;
  bool failed = false;
};

}  // namespace

symtab* symtab::New(double number) { return new symtab{number}; }

void symtab::Delete() { delete this; }

MathParser::MathParser() = default;

MathParser::~MathParser() = default;

int MathParser::AddFunc(std::string_view name, Function function, int /*flag*/) {
  functions.push_back({name, function});
  return 0;
}

void MathParser::RemoveFunc(std::string_view name) {
  std::erase_if(functions,
                [&](const NamedFunction& known) { return EqualsIgnoringCase(known.name, name); });
}

void MathParser::AddGetFunc(GetFunction function) { getFunction = function; }

symtab* MathParser::Evaluate(std::string_view text) {
  ++standin::TheHost().evaluations;
  const auto findFunction = [this](std::string_view name) -> Function {
    for (const NamedFunction& known : functions) {
      if (EqualsIgnoringCase(known.name, name)) return known.function;
    }
    return nullptr;
  };
  const std::optional<double> value = Reader(text, findFunction, getFunction).ReadAll();
  return value ? symtab::New(*value) : nullptr;
}
