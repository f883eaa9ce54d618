#include "flexbody/flex_inp_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <span>
#include <utility>

#include "text/numbers.h"
#include "text/text.h"

namespace pks2inp {
namespace {

constexpr char kAttachmentSet[] = "pelorin_attachment_nodes";
constexpr std::uint32_t kMaxRangeSize = 10'000'000;
constexpr std::string_view kReadKeywords[] = {"*SUBSTRUCTURE GENERATE", "*RETAINED NODAL DOFS",
                                              "*NSET", "*NODE"};
constexpr std::string_view kNodeMakers[] = {"*NGEN", "*NCOPY", "*NFILL", "*NMAP"};

// Of the keywords whose parameters the import reads, those parameters.
struct ReadParameters {
  std::string_view keyword;
  std::array<std::string_view, 4> names;
};
constexpr ReadParameters kReadParameters[] = {
    {"*SUBSTRUCTURE GENERATE", {"TYPE", "LIBRARY"}},
    {"*RETAINED NODAL DOFS", {"SORTED"}},
    {"*NSET", {"NSET", "GENERATE", "ELSET", "INPUT"}},
    {"*NODE", {"NSET", "SYSTEM", "INPUT"}},
    {"*PART", {"NAME"}},
    {"*INSTANCE", {"PART"}},
    {"*INCLUDE", {"INPUT"}},
};

// Of the keywords whose data lines the import reads as nodes or set members, the parameters that
// the solver knows without a value.
struct ValuelessParameters {
  std::string_view keyword;
  std::array<std::string_view, 3> names;
};
constexpr ValuelessParameters kValuelessParameters[] = {
    {"*NSET", {"GENERATE", "UNSORTED", "INTERNAL"}},
    {"*NODE", {}},
    {"*RETAINED NODAL DOFS", {}},
};
constexpr std::string_view kSpecifiedBefore =
    " specified before at other coordinates. The first coordinates will be used.";

constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The solver reads a keyword without regard to its case and its blanks.
bool IsKeyword(std::string_view written, std::string_view keyword) {
  for (;; written.remove_prefix(1), keyword.remove_prefix(1)) {
    written = TrimLeft(written, IsBlank);
    keyword = TrimLeft(keyword, IsBlank);
    if (written.empty() || keyword.empty()) return written.empty() && keyword.empty();
    if (ToUpper(written.front()) != ToUpper(keyword.front())) return false;
  }
}

// The solver takes a label in quotes as written, and any other in upper case.
std::string SolverName(std::string_view label) {
  const std::string_view unquoted = Unquoted(label);
  return unquoted.size() == label.size() ? ToUpper(std::string(label)) : std::string(unquoted);
}

constexpr bool StartsLikeDataLine(std::string_view line) {
  return !line.empty() && (IsDigit(line.front()) || IsOneOf(line.front(), "+-."));
}

// `where` is "line 7" or "12 more lines".
std::string ValueCountWarning(bool tooFew, std::string_view where) {
  return Concat(tooFew ? "Too few" : "Too many", " values specified for a node on ", where, '.',
                tooFew ? " Zero will be specified for any coordinates missing." : "");
}

// Under a *SYSTEM: the origin and a point on the x axis, then a point in the x-y plane. A system
// that moves no node is exactly the global one. Without an x point the solver only shifts the
// nodes; a plane point off the x-y plane is named all the same, and without a plane point the
// solver's own choice of plane is not assumed. Without a tolerance, so that the import never weighs
// a turn as too small to count.
bool IsGlobalSystem(const std::array<std::array<double, 7>, 2>& values) {
  const auto isZero = [](const double* point) {
    return std::all_of(point, point + 3, [](double value) { return value == 0.0; });
  };
  const double* const xPoint = &values[0][3];
  const double* const planePoint = &values[1][0];
  const bool onXAxis = xPoint[0] > 0.0 && xPoint[1] == 0.0 && xPoint[2] == 0.0;
  const bool inXYPlane = planePoint[1] > 0.0 && planePoint[2] == 0.0;
  return isZero(&values[0][0]) &&
         (isZero(xPoint) ? isZero(planePoint) || inXYPlane : onXAxis && inXYPlane);
}

// Under an *INSTANCE: a translation, then a turn about an axis through two points by an angle.
bool MovesNothing(const std::array<std::array<double, 7>, 2>& values) {
  return values[0][0] == 0.0 && values[0][1] == 0.0 && values[0][2] == 0.0 && values[1][6] == 0.0;
}

bool IsNodeId(std::string_view field) {
  return !field.empty() && std::ranges::none_of(field, IsLetter);
}

// The node of a line that is an id and three coordinates and no more, as nearly all lines of a
// mesh are. It is read in one pass; any other line gives none.
std::optional<NodeRecord> ReadPlainNode(std::string_view line) {
  const char* const end = line.data() + line.size();
  NodeRecord node;
  std::from_chars_result read = std::from_chars(line.data(), end, node.id);
  for (float& coordinate : node.position) {
    if (read.ec != std::errc() || read.ptr == end || *read.ptr != ',') return std::nullopt;
    const char* field = read.ptr + 1;
    while (field != end && IsBlank(*field)) ++field;
    double value = 0.0;
    read = std::from_chars(field, end, value);
    coordinate = static_cast<float>(value);
    if (!std::isfinite(coordinate)) return std::nullopt;  // refused, with its line, below
  }
  if (read.ec != std::errc() || read.ptr != end) return std::nullopt;
  return node;
}

// Text that holds no number gives 0, as ever; infinities and numbers that no float holds give none.
// The shortest text of the largest float, 3.4028235e38, is above it and rounds to it.
std::optional<float> ReadCoordinate(std::string_view field) {
  std::string_view number = TrimLeft(field);
  if (number.starts_with('-') || number.starts_with('+')) number.remove_prefix(1);
  if (StartsWithIgnoringCase(number, "inf") || StartsWithIgnoringCase(number, "nan")) {
    return std::nullopt;
  }
  const auto value = static_cast<float>(ParseReal(field));
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

// The next line that is neither empty nor a comment, without its indentation.
std::optional<std::string_view> ReadNextDataLine(LineReader& lines) {
  while (const std::optional<std::string_view> whole = lines.Next()) {
    const std::string_view line = TrimLeft(*whole, IsBlank);
    if (!line.empty() && !line.starts_with("**")) return line;
  }
  return std::nullopt;
}

}  // namespace

std::string_view Unquoted(std::string_view text) {
  if (text.size() >= 2 && text.starts_with('"') && text.ends_with('"')) {
    text = text.substr(1, text.size() - 2);
  }
  return text;
}

bool FlexInpReader::ParseInpFile(bool isCMS) {
  if (!lines.IsOpen()) return Fail("File not found or could not be opened.");
  isSubstructure = isCMS;
  if (!ReadLines()) return false;
  if (lines.Failed()) return Fail("File could not be read to its end.");
  for (const bool tooFew : {true, false}) {
    (tooFew ? tooFewValues : tooManyValues).AppendRest(warnings, [tooFew](std::size_t rest) {
      return ValueCountWarning(tooFew, More(rest, "line"));
    });
  }
  WarnOfMovedNodes();
  if (!isCMS) WarnOfAttachmentSetLookalikes();

  attachmentSetFound = !isCMS && nodeSets.contains(kAttachmentSet);
  if (isCMS) CollectInterfaceNodes(retainedDofs);
  if (attachmentSetFound) CollectInterfaceNodes(nodeSets[kAttachmentSet]);
  std::ranges::sort(interfaceNodes);
  interfaceNodes.erase(std::unique(interfaceNodes.begin(), interfaceNodes.end()),
                       interfaceNodes.end());
  return true;
}

bool FlexInpReader::Fail(std::string_view text) {
  errorText = text;
  return false;
}

// A keyword line is read once the next line shows that it does not go on there: a keyword line
// that ends with a comma goes on in the next line, unless that is a keyword line itself. A comma
// left there by mistake takes a node with it.
bool FlexInpReader::ReadLines() {
  bool keywordOpen = false;
  while (const std::optional<std::string_view> line = ReadNextDataLine(lines)) {
    const bool isKeyword = line->starts_with('*');
    if (keywordOpen) {
      if (!isKeyword && Trim(keywordLine, IsBlank).ends_with(',')) {
        WarnOfContinuation(*line);
        keywordLine += *line;
        continue;
      }
      keywordOpen = false;
      if (!ReadKeywordLine()) return false;
    }
    if (isKeyword) {
      keywordLine = *line;
      keywordLineNumber = lines.LineNumber();
      keywordOpen = true;
      continue;
    }
    // Nodes, nearly every line of a mesh, go straight to their reader.
    if (!(block == Block::Nodes ? ReadNode(*line) : ReadDataLine(*line))) return false;
  }
  if (keywordOpen && !ReadKeywordLine()) return false;
  EndBlock();
  EndPart();
  EndInstance();
  WarnOfUnsortedRetainedNodes();
  return true;
}

// The line should hold parameters of the keyword line before it.
void FlexInpReader::WarnOfContinuation(std::string_view line) {
  const auto taken = [&](const auto&... although) {
    warnings.push_back(Concat("The keyword line on line ", keywordLineNumber,
                              " ends with a comma, so line ", lines.LineNumber(),
                              " will be read as a part of it, although ", although..., '.'));
  };
  if (StartsLikeDataLine(line)) return taken("it starts like a data line");
  const std::string_view keyword =
      Trim(std::string_view(keywordLine).substr(0, keywordLine.find(',')), IsBlank);
  for (const auto& [read, valueless] : kValuelessParameters) {
    if (!EqualsIgnoringCase(keyword, read)) continue;
    for (const std::string_view field : Split(line, ',')) {
      const std::string_view name = Trim(field, IsBlank);
      const auto isName = [name](std::string_view known) {
        return EqualsIgnoringCase(name, known);
      };
      if (name.empty() || name.find('=') != name.npos || std::ranges::any_of(valueless, isName))
        continue;
      return taken('"', Unquoted(name), "\" is not a parameter of ", read);
    }
  }
}

// There is always a first field.
void FlexInpReader::SplitKeywordLine(std::string_view line) {
  fields.clear();
  for (std::size_t start = 0; start <= line.size();) {
    const std::string_view field = line.substr(start, line.find(',', start) - start);
    const std::size_t equals = field.find('=');
    const std::string_view value = equals == field.npos ? "" : field.substr(equals + 1);
    fields.push_back({Trim(field.substr(0, equals), IsBlank), Trim(value, IsBlank)});
    start += field.size() + 1;
  }
}

bool FlexInpReader::ReadKeywordLine() {
  EndBlock();
  SplitKeywordLine(keywordLine);
  const std::string_view keyword = fields.front().name;
  WarnOfBlankParameters(keyword);
  block = Block::Ignored;
  if (EqualsIgnoringCase(keyword, "*SUBSTRUCTURE GENERATE")) return ReadSubstructureSettings();
  if (EqualsIgnoringCase(keyword, "*RETAINED NODAL DOFS")) BeginRetainedDofs();
  if (EqualsIgnoringCase(keyword, "*NSET")) BeginNodeSet();
  if (EqualsIgnoringCase(keyword, "*NODE")) BeginNodes();
  if (block == Block::Ignored) {
    WarnOfUnreadKeyword(keyword);
    FollowModelStructure(keyword);
  }
  return true;
}

// A *SYSTEM or an *INSTANCE is judged once its data lines have been read.
void FlexInpReader::EndBlock() {
  if (block == Block::System && !IsGlobalSystem(placement)) movingSystemLine = systemLine;
  if (block == Block::Placement && openInstance) openInstance->moved = !MovesNothing(placement);
}

bool FlexInpReader::ReadSubstructureSettings() {
  if (substructureSeen) {
    return Fail(
        "Multiple \"*Substructure Generate\" commands have been found in the file -- this is not "
        "allowed.");
  }
  substructureSeen = true;
  for (const auto& [name, value] : fields) {
    if (EqualsIgnoringCase(name, "TYPE")) {
      hasType = true;
      typeNumber = value.empty() ? 0 : ParseInt(value.substr(1));  // Z12 is type 12
    } else if (EqualsIgnoringCase(name, "LIBRARY")) {
      hasLibrary = true;
      library = value;
    }
  }
  return true;
}

// The solver reads a parameter's name without its blanks too.
void FlexInpReader::WarnOfBlankParameters(std::string_view keyword) {
  for (const auto& [read, names] : kReadParameters) {
    if (!EqualsIgnoringCase(keyword, read)) continue;
    for (const InpParameter& field : std::span(fields).subspan(1)) {
      if (std::ranges::none_of(field.name, IsBlank)) continue;
      for (const std::string_view name : names) {
        if (name.empty() || !IsKeyword(field.name, name)) continue;
        warnings.push_back(Concat("The parameter \"", field.name, "\" on line ", keywordLineNumber,
                                  " will be ignored, although the solver reads it as ", name, '.'));
      }
    }
  }
}

// Of the keywords that are not read, those with which the solver would place other nodes or fill
// other sets are warned of.
void FlexInpReader::WarnOfUnreadKeyword(std::string_view keyword) {
  const std::size_t line = keywordLineNumber;
  for (const std::string_view read : kReadKeywords) {
    if (!IsKeyword(keyword, read)) continue;
    warnings.push_back(Concat("The keyword \"", keyword, "\" on line ", line,
                              " will be ignored, although the solver reads it as ", read, '.'));
  }
  for (const std::string_view maker : kNodeMakers) {
    if (!IsKeyword(keyword, maker)) continue;
    warnings.push_back(Concat("The ", maker, " on line ", line,
                              " will be ignored: the nodes that it makes or moves are not read."));
  }
  if (IsKeyword(keyword, "*INCLUDE")) {
    warnings.push_back(Concat("The *INCLUDE on line ", line, " will be ignored: \"",
                              Unquoted(Parameter("INPUT").value_or("")), "\" is not read."));
  }
  if (IsKeyword(keyword, "*PARAMETER")) {
    warnings.push_back(Concat("The *PARAMETER on line ", line,
                              " will be ignored: a value written as a parameter's name in angle "
                              "brackets will not be replaced by the parameter's value."));
  }
}

// Parts, their instances and systems decide where the solver places the nodes that are read.
void FlexInpReader::FollowModelStructure(std::string_view keyword) {
  if (IsKeyword(keyword, "*PART")) {
    EndPart();
    if (++parts > 1) {
      warnings.push_back(Concat("The *PART on line ", keywordLineNumber,
                                " begins another part: its nodes will be merged by id with those "
                                "of the parts before it."));
    }
    openPart = Scope{.part = SolverName(Parameter("NAME").value_or("")), .firstNode = nodes.size()};
  }
  if (IsKeyword(keyword, "*END PART")) EndPart();
  if (IsKeyword(keyword, "*ASSEMBLY")) {
    EndPart();
    inAssembly = true;
  }
  if (IsKeyword(keyword, "*END ASSEMBLY")) {
    EndInstance();
    inAssembly = false;
  }
  if (IsKeyword(keyword, "*INSTANCE")) BeginInstance();
  if (IsKeyword(keyword, "*END INSTANCE")) EndInstance();
  if (IsKeyword(keyword, "*SYSTEM")) {
    BeginPlacement(Block::System);
    systemLine = keywordLineNumber;
    movingSystemLine = 0;  // until its data lines show otherwise
  }
}

void FlexInpReader::BeginPlacement(Block kind) {
  block = kind;
  placement = {};
  placementLines = 0;
}

void FlexInpReader::EndPart() {
  if (!openPart) return;
  partsByName[openPart->part].hasNodes |= nodes.size() > openPart->firstNode;
  openPart.reset();
}

// The solver makes a copy of the part's nodes for each instance of it.
void FlexInpReader::BeginInstance() {
  EndInstance();
  BeginPlacement(Block::Placement);
  openInstance = Scope{.line = keywordLineNumber,
                       .part = SolverName(Parameter("PART").value_or("")),
                       .firstNode = nodes.size()};
  Part& part = partsByName[openInstance->part];
  if (++part.instances > 1 && part.hasNodes) {
    warnings.push_back(Concat("The *INSTANCE on line ", keywordLineNumber, " places part \"",
                              Unquoted(Parameter("PART").value_or("")),
                              "\" again: the solver makes another copy of its nodes, which will be "
                              "read once."));
  }
}

// Only an instance that holds nodes and is translated or turned moves a node.
void FlexInpReader::EndInstance() {
  if (!openInstance) return;
  const bool holdsNodes =
      partsByName[openInstance->part].hasNodes || nodes.size() > openInstance->firstNode;
  if (openInstance->moved && holdsNodes) {
    warnings.push_back(Concat("The *INSTANCE on line ", openInstance->line,
                              " will be ignored: its part is not translated or rotated."));
  }
  openInstance.reset();
}

// The value of the keyword line's last parameter of that name.
std::optional<std::string_view> FlexInpReader::Parameter(std::string_view name) const {
  std::optional<std::string_view> found;
  for (const InpParameter& field : fields) {
    if (EqualsIgnoringCase(field.name, name)) found = field.value;
  }
  return found;
}

// Blocks of one name add up.
FlexInpReader::NsetRecord& FlexInpReader::OpenSet(std::string_view name) {
  NsetRecord& set = nodeSets[std::string(name)];
  if (set.line == 0) set.line = keywordLineNumber;
  return set;
}

void FlexInpReader::WarnOfInputFile(std::string_view keyword, std::string_view what) {
  if (const std::optional<std::string_view> file = Parameter("INPUT")) {
    warnings.push_back(Concat("The ", keyword, " on line ", keywordLineNumber, " takes its ", what,
                              " from \"", Unquoted(*file), "\", which is not read."));
  }
}

void FlexInpReader::BeginNodeSet() {
  block = Parameter("GENERATE") ? Block::SetRanges : Block::SetMembers;
  openSet = &OpenSet(Parameter("NSET").value_or(""));
  if (Parameter("ELSET")) {
    warnings.push_back(Concat("The *NSET on line ", keywordLineNumber,
                              " will lack the nodes of the elements that it names: elements are "
                              "not read."));
  }
  WarnOfInputFile("*NSET", "members");
}

void FlexInpReader::BeginNodes() {
  block = Block::Nodes;
  const std::optional<std::string_view> setName = Parameter("NSET");
  openSet = setName ? &OpenSet(*setName) : nullptr;
  const std::string_view system = Parameter("SYSTEM").value_or("");
  if (EqualsIgnoringCase(system, "C") || EqualsIgnoringCase(system, "S")) {
    warnings.push_back(Concat("The *NODE on line ", keywordLineNumber, " gives ",
                              EqualsIgnoringCase(system, "C") ? "cylindrical" : "spherical",
                              " coordinates, which will be read as x, y and z."));
  }
  WarnOfInputFile("*NODE", "nodes");
  assemblyNodesLine = inAssembly && !openInstance ? keywordLineNumber : 0;
}

void FlexInpReader::BeginRetainedDofs() {
  block = Block::RetainedDofs;
  if (EqualsIgnoringCase(Parameter("SORTED").value_or(""), "NO")) {
    unsortedRetainedLines.push_back(keywordLineNumber);
  }
}

// The deck lists a substructure's retained nodes ascending. Where the file lists them so too, by
// their ids alone, the order of the file is the same.
void FlexInpReader::WarnOfUnsortedRetainedNodes() {
  if (!isSubstructure ||
      (retainedDofs.childSets.empty() && std::ranges::is_sorted(retainedDofs.nodeIds))) {
    return;
  }
  for (const std::size_t line : unsortedRetainedLines) {
    warnings.push_back(Concat("The *RETAINED NODAL DOFS on line ", line,
                              " has SORTED=NO: the solver keeps the retained nodes in the order "
                              "of the file, but the deck lists them ascending, so its connections "
                              "may go to other nodes."));
  }
}

bool FlexInpReader::ReadDataLine(std::string_view line) {
  switch (block) {
    case Block::Ignored:
      break;
    case Block::Nodes:
      return ReadNode(line);
    case Block::SetMembers:
      SplitKeywordLine(line);
      for (const InpParameter& field : fields) openSet->Add(field.name, lines.LineNumber());
      break;
    case Block::SetRanges:
      SplitKeywordLine(line);
      ReadRange();
      break;
    case Block::RetainedDofs:
      SplitKeywordLine(line);
      retainedDofs.Add(fields.front().name, lines.LineNumber());  // then degrees of freedom
      break;
    case Block::System:
    case Block::Placement:
      if (placementLines == placement.size()) break;
      SplitKeywordLine(line);
      fields.resize(std::min(fields.size(), placement[0].size()));
      for (std::size_t i = 0; i < fields.size(); ++i) {
        placement[placementLines][i] = ParseReal(fields[i].name);
      }
      ++placementLines;
      break;
  }
  return true;
}

// Named at the first node that it would move, once.
void FlexInpReader::WarnOfSystem() {
  warnings.push_back(Concat("The *SYSTEM on line ", movingSystemLine,
                            " will be ignored: the nodes after it will be read as if given in "
                            "global coordinates."));
  movingSystemLine = 0;
}

// Named at its first node, once.
void FlexInpReader::WarnOfAssemblyNodes() {
  warnings.push_back(Concat("The *NODE on line ", assemblyNodesLine,
                            " belongs to the assembly: the solver numbers its nodes apart from "
                            "those of the parts, but they will be merged by id with them."));
  assemblyNodesLine = 0;
}

bool FlexInpReader::ReadNode(std::string_view line) {
  if (movingSystemLine != 0) WarnOfSystem();
  if (assemblyNodesLine != 0) WarnOfAssemblyNodes();
  std::optional<NodeRecord> node = ReadPlainNode(line);
  if (!node) node = ReadAnyNode(line);
  if (!node) return false;
  if (node->id < nextNewId) {
    laterNodes.push_back({nodes.size(), lines.LineNumber()});
  } else {
    nextNewId = std::uint64_t{node->id} + 1;
  }
  if (openSet) openSet->nodeIds.push_back(node->id);
  nodes.push_back(*node);
  return true;
}

// A missing value is 0, and values after the fourth are passed over; either with a warning.
std::optional<NodeRecord> FlexInpReader::ReadAnyNode(std::string_view line) {
  SplitKeywordLine(line);
  if (fields.size() != 4) {
    const bool tooFew = fields.size() < 4;
    if ((tooFew ? tooFewValues : tooManyValues).Named()) {
      warnings.push_back(ValueCountWarning(tooFew, Concat("line ", lines.LineNumber())));
    }
    fields.resize(4);
  }
  NodeRecord node{.id = ParseUnsigned(fields[0].name)};
  for (std::size_t axis = 0; axis < 3; ++axis) {
    const std::optional<float> coordinate = ReadCoordinate(fields[axis + 1].name);
    if (!coordinate) {
      Fail(Concat("A coordinate of the node on line ", lines.LineNumber(),
                  " is infinite, not a number, or too large for single precision."));
      return std::nullopt;
    }
    node.position[axis] = *coordinate;
  }
  return node;
}

// The fields are first, last and step.
void FlexInpReader::ReadRange() {
  const auto isValue = [](const InpParameter& field) {
    return !field.name.empty() || !field.value.empty();
  };
  if (fields.size() > 3 && std::any_of(fields.begin() + 3, fields.end(), isValue)) {
    warnings.push_back(Concat("The GENERATE range on line ", lines.LineNumber(),
                              " holds more than three values. Those after the third will be "
                              "ignored."));
  }
  fields.resize(3);
  const std::uint32_t first = ParseUnsigned(fields[0].name);
  const std::uint32_t last = ParseUnsigned(fields[1].name);
  // A step reaches as far as the ids; a negative one is below 1 rather than wrapped.
  const std::string_view stepText = fields[2].name;
  const std::uint32_t step = stepText.empty()            ? 1
                             : stepText.starts_with('-') ? 0
                                                         : ParseUnsigned(stepText);
  const auto skip = [&](std::string_view problem) {
    warnings.push_back(Concat("The GENERATE range on line ", lines.LineNumber(), ' ', problem,
                              ". The range will be ignored."));
  };
  if (!IsNodeId(fields[0].name) || !IsNodeId(fields[1].name)) {
    return skip("lacks its first or last node");
  }
  if (last < first) return skip("runs backwards");
  if (step < 1) return skip("has a step below 1");
  const std::uint32_t steps = (last - first) / step;
  if (steps >= kMaxRangeSize) return skip(Concat("holds more than ", kMaxRangeSize, " nodes"));
  openSet->ranges.push_back({first, steps + 1, step});
}

// A node gives an id again only if its id was not above every id before it, which in most meshes
// leaves few to look at. The update passes the nodes of one id in file order, and the host keeps
// the first.
void FlexInpReader::WarnOfMovedNodes() {
  if (laterNodes.empty()) return;
  std::unordered_map<std::uint32_t, std::size_t> firstOfId;
  for (const LaterNode& later : laterNodes) firstOfId.emplace(nodes[later.index].id, nodes.size());
  for (std::size_t index = 0; index < nodes.size(); ++index) {
    const auto found = firstOfId.find(nodes[index].id);
    if (found != firstOfId.end() && found->second == nodes.size()) found->second = index;
  }
  WarningTally moved;
  for (const auto& [index, line] : laterNodes) {
    const NodeRecord& node = nodes[index];
    if (node.position == nodes[firstOfId[node.id]].position || !moved.Named()) continue;
    warnings.push_back(Concat("Node ", static_cast<std::int32_t>(node.id), " on line ", line,
                              " was", kSpecifiedBefore));
  }
  moved.AppendRest(warnings, [](std::size_t rest) {
    return Concat(rest == 1 ? "The node on " : "The nodes on ", More(rest, "line"),
                  rest == 1 ? " was" : " were", kSpecifiedBefore);
  });
}

// Only the set of exactly that name is the attachment set, whatever the solver would take.
void FlexInpReader::WarnOfAttachmentSetLookalikes() {
  std::vector<std::pair<std::size_t, std::string_view>> lookalikes;  // line and name
  for (const auto& [name, set] : nodeSets) {
    if (name != kAttachmentSet && EqualsIgnoringCase(Unquoted(name), kAttachmentSet)) {
      lookalikes.emplace_back(set.line, name);
    }
  }
  std::ranges::sort(lookalikes);
  for (const auto& [line, name] : lookalikes) {
    warnings.push_back(Concat("NSET \"", Unquoted(name), "\" on line ", line,
                              " will not be taken as the attachment set: its name differs from \"",
                              kAttachmentSet, "\" in case or quotes."));
  }
}

void FlexInpReader::NsetRecord::Add(std::string_view idOrSetName, std::size_t dataLine) {
  if (IsNodeId(idOrSetName)) {
    nodeIds.push_back(ParseUnsigned(idOrSetName));
  } else if (!idOrSetName.empty()) {
    childSets.push_back({std::string(idOrSetName), dataLine});
  }
}

// Depth first and each set once, on a stack of our own: sets may form cycles and long chains.
void FlexInpReader::CollectInterfaceNodes(NsetRecord& start) {
  std::vector<SetName> pendingNames;  // the next one last
  std::vector<IdRange> ranges;
  std::optional<SolverNames> solverNames;  // made once needed
  std::vector<SetName> taken;              // as asked, each set once
  const auto collect = [&](NsetRecord& set) {
    set.collected = true;
    interfaceNodes.insert(interfaceNodes.end(), set.nodeIds.begin(), set.nodeIds.end());
    ranges.insert(ranges.end(), set.ranges.begin(), set.ranges.end());
    pendingNames.insert(pendingNames.end(), set.childSets.rbegin(), set.childSets.rend());
  };

  collect(start);
  while (!pendingNames.empty()) {
    SetName asked = std::move(pendingNames.back());
    pendingNames.pop_back();
    const auto found = nodeSets.find(asked.name);
    if (found == nodeSets.end()) {
      if (!solverNames) solverNames = SetsBySolverName();
      WarnOfMissingSet(asked, *solverNames);
    } else if (!found->second.collected) {
      collect(found->second);
      taken.push_back(std::move(asked));
    }
  }
  // Other spellings of a set may be taken as asked for themselves.
  if (!taken.empty() && !solverNames) solverNames = SetsBySolverName();
  for (const SetName& asked : taken) WarnOfOtherSpellings(asked, *solverNames);
  ExpandRanges(std::move(ranges));
}

// Names are matched as written; where the solver's rule would find a set, the warning says which.
void FlexInpReader::WarnOfMissingSet(const SetName& asked, const SolverNames& solverNames) {
  const auto found = solverNames.find(SolverName(asked.name));
  if (found == solverNames.end()) {
    warnings.push_back(Concat("NSET \"", asked.name,
                              "\" specified to contain interface nodes, but it does not exist in "
                              "INP file. NSET will be ignored."));
    return;
  }
  // Of the sets that are one to the solver, the first in the file stands for them.
  const Spelling& first = found->second.front();
  warnings.push_back(Concat("NSET \"", Unquoted(asked.name), "\" specified on line ", asked.line,
                            " to contain interface nodes does not exist in INP file as written; "
                            "the solver would take NSET \"",
                            Unquoted(first.name), "\" of line ", first.line,
                            " for it. NSET will be ignored."));
}

// The solver would add to the set the nodes of every set that it reads as the same name; those
// that are collected anyway, or hold nothing, change nothing.
void FlexInpReader::WarnOfOtherSpellings(const SetName& asked, const SolverNames& solverNames) {
  for (const auto& [line, name, set] : solverNames.at(SolverName(asked.name))) {
    if (set->collected || (set->nodeIds.empty() && set->ranges.empty() && set->childSets.empty())) {
      continue;
    }
    warnings.push_back(Concat("NSET \"", Unquoted(asked.name), "\" specified on line ", asked.line,
                              " to contain interface nodes will be taken as written; the solver "
                              "would add NSET \"",
                              Unquoted(name), "\" of line ", line, " to it. NSET \"",
                              Unquoted(name), "\" will be ignored."));
  }
}

FlexInpReader::SolverNames FlexInpReader::SetsBySolverName() const {
  SolverNames solverNames;
  for (const auto& [name, set] : nodeSets) {
    solverNames[SolverName(name)].push_back({set.line, name, &set});
  }
  for (auto& [solverName, spellings] : solverNames)
    std::ranges::sort(spellings, {}, &Spelling::line);
  return solverNames;
}

// Where ranges overlap on one grid of ids, each id is added once. Otherwise a few lines that repeat
// a large range would fill the memory.
void FlexInpReader::ExpandRanges(std::vector<IdRange> ranges) {
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint64_t> nextIdOfGrid;
  std::ranges::sort(ranges, {}, &IdRange::first);
  for (const auto& [first, count, step] : ranges) {
    std::uint64_t& id = nextIdOfGrid[{step, first % step}];
    const std::uint64_t end = first + std::uint64_t{count} * step;
    for (id = std::max<std::uint64_t>(id, first); id < end; id += step) {
      interfaceNodes.push_back(static_cast<std::uint32_t>(id));
    }
  }
}

}  // namespace pks2inp
