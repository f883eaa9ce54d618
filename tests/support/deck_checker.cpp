/*
 * Reads a deck line by line and collects what it defines and what it names, then compares the two.
 * A keyword line sets the state by which the data lines after it are understood, up to the next
 * keyword line. Things are kept as texts of kind and label, such as "node set N", so equal labels
 * of different kinds do not clash. Faults of a single line and second definitions are noted while
 * reading. Missing definitions and empty sets can be judged only after the last line, because a
 * deck may name a thing before it defines it.
 */
#include "tests/support/deck_checker.h"

#include <fstream>
#include <map>
#include <set>
#include <string_view>

#include "text/text.h"

namespace pks2inp {
namespace {

using Entries = std::vector<std::string>;

// These limits are themselves allowed: a line of 256 characters passes, one of 257 is reported.
constexpr std::size_t kMaxLineLength = 256;
constexpr std::size_t kMaxEntries = 16;
constexpr std::size_t kMaxLabelLength = 80;

// Strips spaces only, not tabs. In "  ab " the first letter is at 2 and the last at 3, so 3 + 1 -
// 2 = 2 characters are kept.
std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == text.npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') + 1 - first));
}

// The pieces between the commas outside quotes, without their quotes. A last comma adds none.
Entries SplitEntries(std::string_view line) {
  // Starts with one empty entry, so that back() is valid from the first character on.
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
  // Drops a single empty entry at the end: "1, 2," gives two entries, and a blank line gives none.
  // Empty entries further forward stay, so that positions are kept.
  if (entries.back().empty()) entries.pop_back();
  return entries;
}

// Tells numbers of nodes and elements from labels. "12" is a number, but "12." is not, because of
// its point.
bool IsNumber(std::string_view entry) {
  return entry.find_first_not_of("-0123456789") == entry.npos;
}

bool IsNonFinite(std::string entry) {
  // Signs and points go first, so that "-inf" and "+INF." are both found. The rest must match as a
  // whole: "INFO" passes.
  std::erase_if(entry, [](char c) { return IsOneOf(c, "+-."); });
  return EqualsIgnoringCase(entry, "INF") || EqualsIgnoringCase(entry, "NAN");
}

bool IsPlainAscii(std::string_view line) {
  return std::ranges::none_of(line, [](char c) { return IsControl(c) || !IsAscii(c); });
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

// Keywords that give the elements of a set their section or properties, once.
const std::set<std::string> kSectionKeywords = {
    "*CONNECTOR SECTION",     "*BEAM SECTION", "*BEAM GENERAL SECTION",
    "*SUBSTRUCTURE PROPERTY", "*MASS",         "*ROTARY INERTIA"};

// Data lines that begin with a node or element, or with a set of them.
const std::map<std::string, std::string> kLeadingNames = {
    {"*BOUNDARY", "node"},           {"*CLOAD", "node"},
    {"*INITIAL CONDITIONS", "node"}, {"*DLOAD", "element"},
    {"*CONNECTOR LOAD", "element"},  {"*CONNECTOR MOTION", "element"}};

class DeckChecker {
 public:
  void Read(const std::string& line) {
    // Leaves before every check, and without touching the state, so a comment may stand between
    // the data lines of one element.
    if (line.starts_with("**")) return;
    if (line.size() > kMaxLineLength) problems.push_back("line too long: " + line);
    if (!IsPlainAscii(line)) problems.push_back("not 7-bit ASCII: " + line);
    const Entries entries = SplitEntries(line);
    // A blank line changes no state either. The two checks above only report, and the line is
    // still read.
    if (entries.empty()) return;
    if (line.starts_with('*')) {
      ReadKeywordLine(entries);
    } else {
      if (entries.size() > kMaxEntries) problems.push_back("too many entries: " + line);
      for (const std::string& entry : entries) CheckFinite(entry);
      ReadDataLine(entries);
      // Both are updated after ReadDataLine, which therefore sees them as the previous data line
      // left them: dataLines is 0 on the first one.
      ++dataLines;
      continued = line.ends_with(',');
    }
  }

  Entries Problems() {
    for (const std::string& thing : named) {
      if (!defined.contains(thing)) problems.push_back(thing + " is not defined");
    }
    for (const std::string& set : namedInStep) {
      std::set<std::string> seen;
      // A set without a definition was reported above, and is not called empty as well. Each set
      // starts with a fresh record of the sets visited.
      if (defined.contains(set) && !HasMember(set, seen)) problems.push_back(set + " is empty");
    }
    return problems;
  }

 private:
  void ReadKeywordLine(const Entries& entries) {
    // Only the keyword is put in upper case. Names of parameters are compared as they are written.
    keyword = ToUpper(entries[0]);
    dataLines = 0;
    continued = false;
    currentSet.clear();
    if (keyword == "*STEP") inStep = true;
    if (keyword == "*END STEP") inStep = false;
    for (const std::string& entry : entries) {
      const std::size_t equals = entry.find('=');
      if (equals == entry.npos) continue;
      const std::string parameter = Trimmed(entry.substr(0, equals));
      const std::string value = Trimmed(entry.substr(equals + 1));
      CheckFinite(value);
      // Ends the line here, since the included lines go through Read and replace keyword and
      // currentSet.
      if (keyword == "*INCLUDE") return Include(value);
      if (parameter == "NAME" && kDefiningKeywords.contains(keyword)) {
        DefineOnce(kDefiningKeywords.at(keyword), value);
      } else if (kNamingParameters.contains(parameter) && keyword != "*STEP") {
        ReadNamingParameter(kNamingParameters.at(parameter), value);
      }
    }
  }

  // The parameter that names the set of a *NODE, *ELEMENT, *NSET or *ELSET defines it. The nodes of
  // a set may come in several blocks; its elements, and its members in a list, in one.
  void ReadNamingParameter(const std::string& kind, const std::string& value) {
    if (keyword == "*NODE") {
      Define(kind, value);
      currentSet = Concat(kind, ' ', value);
    } else if (keyword == "*ELEMENT" || keyword == "*NSET" || keyword == "*ELSET") {
      DefineOnce(kind, value);
      // Has the same form as the texts in defined and namedInStep, which lets HasMember look up a
      // set that the step names.
      currentSet = Concat(kind, ' ', value);
    } else {
      Refer(kind, value);
    }
    if (kSectionKeywords.contains(keyword) && kind == "element set") {
      // Records, for example, "MASS of element set E" among the definitions, so a second *MASS for
      // E is found. A *ROTARY INERTIA for E is another text and does not clash.
      Once(Concat(keyword.substr(1), " of ", kind, ' ', value));
    }
  }

  void Include(const std::string& path) {
    std::ifstream file(path);
    if (!file) problems.push_back("cannot include " + path);
    // Goes through Read, so a nested *INCLUDE works too, and inStep carries over in both
    // directions. If the file did not open, the loop does not run.
    for (std::string line; std::getline(file, line);) Read(line);
  }

  void ReadDataLine(const Entries& entries) {
    if (keyword == "*NODE") {
      DefineOnce("node", entries[0]);
      AddElementOrNode();
    } else if (keyword == "*ELEMENT") {
      // After a line that ended with a comma, the first entry is a further node and not a new
      // element. "5, 1, 2," and then "3, 4" give element 5 with nodes 1 to 4.
      if (!continued) {
        DefineOnce("element", entries[0]);
        AddElementOrNode();
      }
      for (std::size_t k = continued ? 0 : 1; k < entries.size(); ++k) Name("node", entries[k]);
    } else if (keyword == "*ELSET" || keyword == "*NSET") {
      for (const std::string& entry : entries) {
        const std::string thing = Name(keyword == "*ELSET" ? "element" : "node", entry);
        // A number is a member at once. A named set is only noted, because its own members may
        // come later in the deck.
        if (IsNumber(entry)) {
          AddElementOrNode();
        } else if (!currentSet.empty()) {
          memberSets[currentSet].push_back(thing);
        }
      }
    } else if (keyword == "*CONNECTOR SECTION" && dataLines > 0) {
      for (const std::string& entry : entries) Refer("orientation", entry);
    } else if (kLeadingNames.contains(keyword)) {
      Name(kLeadingNames.at(keyword), entries[0]);
    }
  }

  void AddElementOrNode() {
    // HasMember asks only whether the set has an entry here, not how high the count is.
    if (!currentSet.empty()) ++directMembers[currentSet];
  }

  // Whether the set holds a node or an element, itself or through a set among its members.
  bool HasMember(const std::string& set, std::set<std::string>& seen) const {
    // Stops at a set already visited. Without this, two sets that hold each other would recurse
    // without end.
    if (!seen.insert(set).second) return false;
    if (directMembers.contains(set)) return true;
    if (!memberSets.contains(set)) return false;
    return std::ranges::any_of(memberSets.at(set),
                               [&](const std::string& member) { return HasMember(member, seen); });
  }

  // A node or element by its number, or a set of them by its name. Answers what it names.
  std::string Name(std::string_view kind, const std::string& entry) {
    if (IsNumber(entry)) {
      const std::string thing = Concat(kind, ' ', entry);
      named.insert(thing);
      return thing;
    }
    return Refer(Concat(kind, " set"), entry);
  }

  std::string Refer(std::string_view kind, const std::string& label) {
    CheckLabel(label);
    const std::string thing = Concat(kind, ' ', label);
    named.insert(thing);
    // Only sets can be empty, so orientations and the like are left out. Single nodes and elements
    // do not come through here.
    if (inStep && kind.ends_with(" set")) namedInStep.insert(thing);
    return thing;
  }

  // Unlike DefineOnce, accepts a repeat, as for a node set given in several blocks.
  void Define(std::string_view kind, const std::string& label) {
    CheckLabel(label);
    defined.insert(Concat(kind, ' ', label));
  }

  void DefineOnce(std::string_view kind, const std::string& label) {
    if (!IsNumber(label)) CheckLabel(label);
    Once(Concat(kind, ' ', label));
  }

  void Once(const std::string& thing) {
    if (!defined.insert(thing).second) problems.push_back(thing + " is defined twice");
  }

  void CheckLabel(const std::string& label) {
    // The insertion succeeds only the first time, so a long label that is used often is reported
    // once.
    if (label.size() > kMaxLabelLength && longLabels.insert(label).second) {
      problems.push_back("label too long: " + label);
    }
  }

  void CheckFinite(const std::string& entry) {
    // For a data line, this is the keyword that it stands under.
    if (IsNonFinite(entry)) problems.push_back("not finite after " + keyword);
  }

  std::string keyword;
  int dataLines = 0;
  bool continued = false;  // the last data line ended with a comma
  bool inStep = false;
  std::string currentSet;  // the set that the data lines add to
  std::set<std::string> defined;
  std::set<std::string> named;
  std::set<std::string> namedInStep;
  std::set<std::string> longLabels;
  std::map<std::string, int> directMembers;
  std::map<std::string, std::vector<std::string>> memberSets;
  Entries problems;
};

}  // namespace

std::vector<std::string> CheckDeck(const std::vector<std::string>& deck) {
  DeckChecker checker;
  for (const std::string& line : deck) checker.Read(line);
  return checker.Problems();
}

}  // namespace pks2inp
