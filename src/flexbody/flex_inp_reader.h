// Reads the nodes, the interface nodes and the substructure settings from an ABAQUS input file.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "flexbody/line_reader.h"

namespace pks2inp {

struct NodeRecord {
  std::uint32_t id = 0;
  std::array<float, 3> position{};
};

// Serves one parse of one file.
class FlexInpReader {
 public:
  explicit FlexInpReader(const std::string& path) : lines(path) {}

  // The interface nodes of a CMS file are its retained nodes, those of an FEA file its attachment
  // set. After a failure only errorText has a meaning.
  bool ParseInpFile(bool isCMS);

  std::string errorText;
  std::vector<std::string> warnings;
  bool hasType = false;
  int typeNumber = 0;
  bool hasLibrary = false;
  std::string library;  // as written
  bool attachmentSetFound = false;
  std::vector<std::uint32_t> interfaceNodes;  // ascending, each once
  std::deque<NodeRecord> nodes;               // in file order; grows without being copied

 private:
  // One field of a line: "name" or "name=value".
  struct InpParameter {
    std::string_view name;
    std::string_view value;
  };

  // Stays a range until it is needed: most sets of a mesh hold no interface nodes.
  struct IdRange {
    std::uint32_t first;
    std::uint32_t count;
    std::uint32_t step;
  };

  struct NsetRecord {
    std::vector<std::uint32_t> nodeIds;
    std::vector<IdRange> ranges;
    std::vector<std::string> childSets;
    bool collected = false;

    void Add(std::string_view idOrSetName);
  };

  // What the data lines under the last keyword line hold.
  enum class Block { Ignored, Nodes, SetMembers, SetRanges, RetainedDofs };

  void SplitKeywordLine(std::string_view line);
  bool ReadKeywordLine(std::string_view line);
  bool ReadSubstructureSettings();
  void BeginNodeSet();
  void ReadDataLine(std::string_view line);
  void ReadNode(std::string_view line);
  void ReadRange();
  void CollectInterfaceNodes(NsetRecord& start);
  void ExpandRanges(std::vector<IdRange> ranges);
  bool Fail(std::string_view text);

  LineReader lines;
  std::vector<InpParameter> fields;  // of the current line; kept for its storage
  Block block = Block::Ignored;
  bool substructureSeen = false;
  NsetRecord retainedDofs;  // what all the *RETAINED NODAL DOFS blocks name
  std::unordered_map<std::string, NsetRecord> nodeSets;
  NsetRecord* openSet = nullptr;
};

}  // namespace pks2inp
