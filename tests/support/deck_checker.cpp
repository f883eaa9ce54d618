#include "tests/support/deck_checker.h"

#include <fstream>
#include <map>
#include <set>
#include <string_view>

#include "text/text.h"

namespace pks2inp {
namespace {

using Entries = std::vector<std::string>;

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == text.npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') + 1 - first));
}

// The pieces between the commas outside quotes, without their quotes. A last comma adds none.
Entries SplitEntries(std::string_view line) {
  Entries entries(1);
  bool quoted = false;
  for (const char c : line) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      entries.emplace_back();
    } else {
      entries.back() += c;
    }
  }
  for (std::string& entry : entries) entry = Trimmed(entry);
  if (entries.back().empty()) entries.pop_back();
  return entries;
}

bool IsNumber(std::string_view entry) {
  return entry.find_first_not_of("-0123456789") == entry.npos;
}

bool IsNonFinite(std::string entry) {
  std::erase_if(entry, [](char c) { return IsOneOf(c, "+-."); });
  return EqualsIgnoringCase(entry, "INF") || EqualsIgnoringCase(entry, "NAN");
}

// The kind of thing that a parameter names.
const std::map<std::string, std::string> kNamingParameters = {
    {"ELSET", "element set"},       {"NSET", "node set"},
    {"TIE NSET", "node set"},       {"REF NODE", "node set"},
    {"ORIENTATION", "orientation"}, {"BEHAVIOR", "behaviour"},
    {"AMPLITUDE", "amplitude"},     {"MAT", "material"}};

// The kind of thing that a keyword defines with its NAME.
const std::map<std::string, std::string> kDefiningKeywords = {{"*ORIENTATION", "orientation"},
                                                              {"*CONNECTOR BEHAVIOR", "behaviour"},
                                                              {"*AMPLITUDE", "amplitude"},
                                                              {"*MATERIAL", "material"}};

class DeckChecker {
 public:
  void Read(const std::string& line) {
    if (line.starts_with("**")) return;
    if (line.size() > 256) problems.push_back("line too long: " + line);
    const Entries entries = SplitEntries(line);
    if (entries.empty()) return;
    if (line.starts_with('*')) {
      ReadKeywordLine(entries);
    } else {
      if (entries.size() > 16) problems.push_back("too many entries: " + line);
      for (const std::string& entry : entries) CheckFinite(entry);
      ReadDataLine(entries);
      ++dataLines;
      continued = line.ends_with(',');
    }
  }

  Entries Problems() {
    for (const std::string& thing : named) {
      if (!defined.contains(thing)) problems.push_back(thing + " is not defined");
    }
    return problems;
  }

 private:
  void ReadKeywordLine(const Entries& entries) {
    keyword = ToUpper(entries[0]);
    dataLines = 0;
    continued = false;
    const bool definesSet =
        keyword == "*NODE" || keyword == "*ELEMENT" || keyword == "*NSET" || keyword == "*ELSET";
    for (const std::string& entry : entries) {
      const std::size_t equals = entry.find('=');
      if (equals == entry.npos) continue;
      const std::string parameter = Trimmed(entry.substr(0, equals));
      const std::string value = Trimmed(entry.substr(equals + 1));
      CheckFinite(value);
      if (keyword == "*INCLUDE") return Include(value);
      if (parameter == "NAME" && kDefiningKeywords.contains(keyword)) {
        defined.insert(Concat(kDefiningKeywords.at(keyword), ' ', value));
      } else if (kNamingParameters.contains(parameter) && keyword != "*STEP") {
        (definesSet ? defined : named).insert(Concat(kNamingParameters.at(parameter), ' ', value));
      }
    }
  }

  void Include(const std::string& path) {
    std::ifstream file(path);
    if (!file) problems.push_back("cannot include " + path);
    for (std::string line; std::getline(file, line);) Read(line);
  }

  void ReadDataLine(const Entries& entries) {
    if (keyword == "*NODE") {
      DefineOnce("node " + entries[0]);
    } else if (keyword == "*ELEMENT") {
      if (!continued) DefineOnce("element " + entries[0]);
      for (std::size_t k = continued ? 0 : 1; k < entries.size(); ++k) Name("node", entries[k]);
    } else if (keyword == "*ELSET") {
      for (const std::string& entry : entries) Name("element", entry);
    } else if (keyword == "*CONNECTOR SECTION" && dataLines > 0) {
      for (const std::string& entry : entries) named.insert("orientation " + entry);
    } else if (keyword == "*BOUNDARY" || keyword == "*CLOAD" || keyword == "*INITIAL CONDITIONS") {
      Name("node", entries[0]);
    } else if (keyword == "*DLOAD" || keyword == "*CONNECTOR LOAD" ||
               keyword == "*CONNECTOR MOTION") {
      Name("element", entries[0]);
    }
  }

  // A node or element by its number, or a set of them by its name.
  void Name(std::string_view kind, const std::string& entry) {
    named.insert(Concat(kind, IsNumber(entry) ? " " : " set ", entry));
  }

  void DefineOnce(const std::string& thing) {
    if (!defined.insert(thing).second) problems.push_back(thing + " is defined twice");
  }

  void CheckFinite(const std::string& entry) {
    if (IsNonFinite(entry)) problems.push_back("not finite after " + keyword);
  }

  std::string keyword;
  int dataLines = 0;
  bool continued = false;  // the last data line ended with a comma
  std::set<std::string> defined;
  std::set<std::string> named;
  Entries problems;
};

}  // namespace

std::vector<std::string> CheckDeck(const std::vector<std::string>& deck) {
  DeckChecker checker;
  for (const std::string& line : deck) checker.Read(line);
  return checker.Problems();
}

}  // namespace pks2inp
