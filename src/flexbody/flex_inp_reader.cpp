#include "flexbody/flex_inp_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>

#include "text/numbers.h"
#include "text/text.h"

namespace pks2inp {
namespace {

constexpr char kAttachmentSet[] = "pelorin_attachment_nodes";
constexpr std::uint32_t kMaxRangeSize = 10'000'000;

constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }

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

bool FlexInpReader::ParseInpFile(bool isCMS) {
  if (!lines.IsOpen()) return Fail("File not found or could not be opened.");
  if (!ReadLines()) return false;
  if (lines.Failed()) return Fail("File could not be read to its end.");
  WarnOfMovedNodes();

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
// that ends with a comma goes on in the next line, unless that is a keyword line itself.
bool FlexInpReader::ReadLines() {
  bool keywordOpen = false;
  while (const std::optional<std::string_view> line = ReadNextDataLine(lines)) {
    const bool isKeyword = line->starts_with('*');
    if (keywordOpen) {
      if (!isKeyword && Trim(keywordLine, IsBlank).ends_with(',')) {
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
  return !keywordOpen || ReadKeywordLine();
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
  SplitKeywordLine(keywordLine);
  const std::string_view keyword = fields.front().name;
  block = Block::Ignored;
  if (EqualsIgnoringCase(keyword, "*SUBSTRUCTURE GENERATE")) return ReadSubstructureSettings();
  if (EqualsIgnoringCase(keyword, "*RETAINED NODAL DOFS")) block = Block::RetainedDofs;
  if (EqualsIgnoringCase(keyword, "*NSET")) BeginNodeSet();
  if (EqualsIgnoringCase(keyword, "*NODE")) BeginNodes();
  if (EqualsIgnoringCase(keyword, "*INCLUDE")) {
    warnings.push_back(Concat("The *INCLUDE on line ", keywordLineNumber, " will be ignored: \"",
                              Parameter("INPUT").value_or(""), "\" is not read."));
  }
  return true;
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

// The value of the keyword line's last parameter of that name.
std::optional<std::string_view> FlexInpReader::Parameter(std::string_view name) const {
  std::optional<std::string_view> found;
  for (const InpParameter& field : fields) {
    if (EqualsIgnoringCase(field.name, name)) found = field.value;
  }
  return found;
}

// Blocks of one name add up.
void FlexInpReader::BeginNodeSet() {
  block = Parameter("GENERATE") ? Block::SetRanges : Block::SetMembers;
  openSet = &nodeSets[std::string(Parameter("NSET").value_or(""))];
}

void FlexInpReader::BeginNodes() {
  block = Block::Nodes;
  const std::optional<std::string_view> setName = Parameter("NSET");
  openSet = setName ? &nodeSets[std::string(*setName)] : nullptr;
}

bool FlexInpReader::ReadDataLine(std::string_view line) {
  switch (block) {
    case Block::Ignored:
      break;
    case Block::Nodes:
      return ReadNode(line);
    case Block::SetMembers:
      SplitKeywordLine(line);
      for (const InpParameter& field : fields) openSet->Add(field.name);
      break;
    case Block::SetRanges:
      SplitKeywordLine(line);
      ReadRange();
      break;
    case Block::RetainedDofs:
      SplitKeywordLine(line);
      retainedDofs.Add(fields.front().name);  // the other fields are degrees of freedom
      break;
  }
  return true;
}

bool FlexInpReader::ReadNode(std::string_view line) {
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
    warnings.push_back(
        Concat(tooFew ? "Too few" : "Too many", " values specified for a node on line ",
               lines.LineNumber(), '.',
               tooFew ? " Zero will be specified for any coordinates missing." : ""));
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
  for (const auto& [index, line] : laterNodes) {
    const NodeRecord& node = nodes[index];
    if (node.position == nodes[firstOfId[node.id]].position) continue;
    warnings.push_back(Concat("Node ", static_cast<std::int32_t>(node.id), " on line ", line,
                              " was specified before at other coordinates. The first coordinates "
                              "will be used."));
  }
}

void FlexInpReader::NsetRecord::Add(std::string_view idOrSetName) {
  if (IsNodeId(idOrSetName)) {
    nodeIds.push_back(ParseUnsigned(idOrSetName));
  } else if (!idOrSetName.empty()) {
    childSets.emplace_back(idOrSetName);
  }
}

// Depth first and each set once, on a stack of our own: sets may form cycles and long chains.
void FlexInpReader::CollectInterfaceNodes(NsetRecord& start) {
  std::vector<std::string> pendingNames;  // the next one last
  std::vector<IdRange> ranges;
  const auto collect = [&](NsetRecord& set) {
    set.collected = true;
    interfaceNodes.insert(interfaceNodes.end(), set.nodeIds.begin(), set.nodeIds.end());
    ranges.insert(ranges.end(), set.ranges.begin(), set.ranges.end());
    pendingNames.insert(pendingNames.end(), set.childSets.rbegin(), set.childSets.rend());
  };

  collect(start);
  while (!pendingNames.empty()) {
    const std::string name = std::move(pendingNames.back());
    pendingNames.pop_back();
    const auto found = nodeSets.find(name);
    if (found == nodeSets.end()) {
      warnings.push_back(Concat("NSET \"", name,
                                "\" specified to contain interface nodes, but it does not exist "
                                "in INP file. NSET will be ignored."));
    } else if (!found->second.collected) {
      collect(found->second);
    }
  }
  ExpandRanges(std::move(ranges));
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
