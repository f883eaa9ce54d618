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
    if (!std::isfinite(value)) return std::nullopt;  // "inf" and "nan" are no numbers here
    coordinate = static_cast<float>(value);
  }
  if (read.ec != std::errc() || read.ptr != end) return std::nullopt;
  return node;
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
  while (const std::optional<std::string_view> line = ReadNextDataLine(lines)) {
    if (!line->starts_with('*')) {
      ReadDataLine(*line);
    } else if (!ReadKeywordLine(*line)) {
      return false;
    }
  }
  if (lines.Failed()) return Fail("File could not be read to its end.");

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

bool FlexInpReader::ReadKeywordLine(std::string_view line) {
  SplitKeywordLine(line);
  const std::string_view keyword = fields.front().name;
  block = Block::Ignored;
  if (EqualsIgnoringCase(keyword, "*SUBSTRUCTURE GENERATE")) return ReadSubstructureSettings();
  if (EqualsIgnoringCase(keyword, "*RETAINED NODAL DOFS")) block = Block::RetainedDofs;
  if (EqualsIgnoringCase(keyword, "*NSET")) BeginNodeSet();
  if (EqualsIgnoringCase(keyword, "*NODE")) block = Block::Nodes;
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

// Blocks of one name add up.
void FlexInpReader::BeginNodeSet() {
  block = Block::SetMembers;
  std::string_view setName;
  for (const auto& [name, value] : fields) {
    if (EqualsIgnoringCase(name, "NSET")) setName = value;
    if (EqualsIgnoringCase(name, "GENERATE")) block = Block::SetRanges;
  }
  openSet = &nodeSets[std::string(setName)];
}

void FlexInpReader::ReadDataLine(std::string_view line) {
  switch (block) {
    case Block::Ignored:
      break;
    case Block::Nodes:
      ReadNode(line);
      break;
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
}

void FlexInpReader::ReadNode(std::string_view line) {
  if (const std::optional<NodeRecord> node = ReadPlainNode(line)) return nodes.push_back(*node);

  SplitKeywordLine(line);
  if (fields.size() != 4) {
    const bool tooFew = fields.size() < 4;
    warnings.push_back(
        Concat(tooFew ? "Too few" : "Too many", " values specified for a node on line ",
               lines.LineNumber(), '.',
               tooFew ? " Zero will be specified for any coordinates missing." : ""));
    fields.resize(4);
  }
  const auto coordinate = [&](int field) {
    return static_cast<float>(ParseReal(fields[field].name));
  };
  nodes.push_back({ParseUnsigned(fields[0].name), {coordinate(1), coordinate(2), coordinate(3)}});
}

// The fields are first, last and step.
void FlexInpReader::ReadRange() {
  fields.resize(3);
  const std::uint32_t first = ParseUnsigned(fields[0].name);
  const std::uint32_t last = ParseUnsigned(fields[1].name);
  const int step = fields[2].name.empty() ? 1 : ParseInt(fields[2].name);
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
  openSet->ranges.push_back({first, steps + 1, static_cast<std::uint32_t>(step)});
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
