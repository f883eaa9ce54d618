#include <istream>

#include "host/utilities.h"
#include "text/text.h"

namespace {

using pks2inp::Trim;

// Commas separate, except between double quotes. A token loses its quotes and outer blanks.
std::vector<std::string> Tokenize(std::string_view list) {
  std::vector<std::string> tokens;
  if (list.empty()) return tokens;
  tokens.emplace_back();
  bool quoted = false;
  for (const char c : list) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      tokens.emplace_back();
    } else {
      tokens.back() += c;
    }
  }
  for (std::string& token : tokens) token = std::string(Trim(token));
  return tokens;
}

}  // namespace

ScriptLine::ScriptLine(bool /*flag*/) {}

const char* ScriptLine::Keyword() const { return keyword.c_str(); }

int ScriptLine::NumTokens() const { return static_cast<int>(tokens.size()); }

const char* ScriptLine::Token(int position) const {
  return position >= 0 && position < NumTokens() ? tokens[position].c_str() : nullptr;
}

std::istream& operator>>(std::istream& stream, ScriptLine& line) {
  std::string whole;
  std::getline(stream >> std::ws, whole);
  const std::string_view text = Trim(whole);
  const std::size_t open = text.find('(');
  const std::size_t close = text.rfind(')');
  if (!text.starts_with('*') || close == text.npos || open > close) {
    stream.setstate(std::ios::failbit);
    return stream;
  }
  line.keyword = Trim(text.substr(1, open - 1));
  line.tokens = Tokenize(Trim(text.substr(open + 1, close - open - 1)));
  return stream;
}
