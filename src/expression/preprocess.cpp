#include "expression/preprocess.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>

#include "text/text.h"

namespace pks2inp {
namespace {

// Six decimals on purpose: more would change the digits of existing decks.
constexpr std::string_view kPiText = "3.141593";

struct Replacement {
  std::string_view pattern;
  std::string_view text;
};

// A pattern matches in any letter case, also inside a longer word.
std::string Replace(std::string_view text, std::initializer_list<Replacement> replacements) {
  std::string result;
  while (!text.empty()) {
    const auto* match = std::ranges::find_if(replacements, [&](const Replacement& replacement) {
      return StartsWithIgnoringCase(text, replacement.pattern);
    });
    const bool found = match != replacements.end();
    result += found ? match->text : text.substr(0, 1);
    text.remove_prefix(found ? match->pattern.size() : 1);
  }
  return result;
}

// A line feed becomes a blank, and so does a comma that begins the next line. An empty line stays,
// and ends the expression.
std::string JoinLines(std::string text) {
  std::size_t position = text.find('\n');
  while (position != text.npos && position + 1 < text.size()) {
    text[position] = ' ';
    position = text.find_first_not_of(' ', position);
    if (position == text.npos) break;
    if (text[position] == ',') text[position] = ' ';
    position = text.find('\n', position + 1);
  }
  return text;
}

// The number at the start of a text, or else its first character.
std::string_view FirstToken(std::string_view text) {
  const char* end = text.data();
  if (IsDigit(text.front()) || text.front() == '.') {
    double unused = 0.0;
    end = std::from_chars(text.data(), text.data() + text.size(), unused).ptr;
  }
  return {text.data(), std::max(end, text.data() + 1)};
}

// Whether the operators around a product would take it apart.
bool SplitsProduct(std::string_view before, std::string_view after) {
  const std::size_t left = before.find_last_not_of(" +-");
  const std::size_t right = after.find_first_not_of(' ');
  return (left != before.npos && IsOneOf(before[left], "/^")) ||
         (right != after.npos && after[right] == '^');
}

// Parentheses only where they are needed, since they also change how a product rounds.
std::string ExpandDegreeMarks(std::string_view text) {
  std::string result;
  while (!text.empty()) {
    const std::string_view token = FirstToken(text);
    text.remove_prefix(token.size());
    if (IsDigit(token.back()) && StartsWithIgnoringCase(text, "D")) {
      text.remove_prefix(1);
      const std::string angle = Concat(token, "*PI/180");
      result += SplitsProduct(result, text) ? Concat('(', angle, ')') : angle;
    } else {
      result += token;
    }
  }
  return result;
}

}  // namespace

std::string PreprocessExpression(std::string_view text) {
  const std::string spelledOut =
      Replace(text, {{"DTOR", "(PI/180)"}, {"RTOD", "(180/PI)"}, {"**", "^"}});
  return Replace(ExpandDegreeMarks(JoinLines(spelledOut)), {{"PI", kPiText}});
}

}  // namespace pks2inp
