// Reads the nodes, the interface nodes and the substructure settings from an ABAQUS input file.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "flexbody/line_reader.h"
#include "flexbody/warning_tally.h"

namespace pks2inp {

struct NodeRecord {
  std::uint32_t id = 0;
  std::array<float, 3> position{};
};

// A label or a value without the double quotes around it, if it has them.
std::string_view Unquoted(std::string_view text);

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

  // A set's name as a data line gives it.
  struct SetName {
    std::string name;
    std::size_t line = 0;
  };

  struct NsetRecord {
    std::vector<std::uint32_t> nodeIds;
    std::vector<IdRange> ranges;
    std::vector<SetName> childSets;
    std::size_t line = 0;  // of the keyword line that named it first
    bool collected = false;

    void Add(std::string_view idOrSetName, std::size_t dataLine);
  };

  // A node that may give an id again, and the line that gave it.
  struct LaterNode {
    std::size_t index;
    std::size_t line;
  };

  // A set as the file spells it, and the line that named it first.
  struct Spelling {
    std::size_t line;
    std::string_view name;
    const NsetRecord* set;
  };

  // Of each set name as the solver reads it: the sets that have it, in file order.
  using SolverNames = std::unordered_map<std::string, std::vector<Spelling>>;

  // The first two data lines of a *SYSTEM or an *INSTANCE, seven values each; a value that is not
  // given is 0, as the solver takes it.
  using Placement = std::array<std::array<double, 7>, 2>;

  struct Part {
    bool hasNodes = false;
    std::size_t instances = 0;
  };

  // The part or instance under way, and the nodes that it holds: those from firstNode on.
  struct Scope {
    std::size_t line = 0;
    std::string part;  // by the solver's name
    std::size_t firstNode = 0;
    bool moved = false;  // by an instance's placement
  };

  // What the data lines under the last keyword line hold. System and Placement are judged once
  // their data lines have been read.
  enum class Block { Ignored, Nodes, SetMembers, SetRanges, RetainedDofs, System, Placement };

  void SplitKeywordLine(std::string_view line);
  bool ReadLines();
  void WarnOfContinuation(std::string_view line);
  bool ReadKeywordLine();
  void EndBlock();
  bool ReadSubstructureSettings();
  void WarnOfBlankParameters(std::string_view keyword);
  void WarnOfUnreadKeyword(std::string_view keyword);
  void FollowModelStructure(std::string_view keyword);
  void BeginPlacement(Block kind);
  void EndPart();
  void BeginInstance();
  void EndInstance();
  std::optional<std::string_view> Parameter(std::string_view name) const;
  void WarnOfInputFile(std::string_view keyword, std::string_view what);
  NsetRecord& OpenSet(std::string_view name);
  void BeginNodeSet();
  void BeginNodes();
  void BeginRetainedDofs();
  void WarnOfUnsortedRetainedNodes();
  bool ReadDataLine(std::string_view line);
  void WarnOfSystem();
  void WarnOfAssemblyNodes();
  bool ReadNode(std::string_view line);
  std::optional<NodeRecord> ReadAnyNode(std::string_view line);
  void ReadRange();
  void WarnOfMovedNodes();
  void WarnOfAttachmentSetLookalikes();
  void CollectInterfaceNodes(NsetRecord& start);
  void WarnOfMissingSet(const SetName& asked, const SolverNames& solverNames);
  void WarnOfOtherSpellings(const SetName& asked, const SolverNames& solverNames);
  SolverNames SetsBySolverName() const;
  void ExpandRanges(std::vector<IdRange> ranges);
  bool Fail(std::string_view text);

  LineReader lines;
  std::vector<InpParameter> fields;   // of the current line; kept for its storage
  std::string keywordLine;            // with the lines that continue it
  std::size_t keywordLineNumber = 0;  // of its first line
  Block block = Block::Ignored;
  bool isSubstructure = false;  // whose interface nodes are the retained nodes
  bool substructureSeen = false;
  Placement placement{};
  std::size_t placementLines = 0;
  std::size_t systemLine = 0;        // of the last *SYSTEM
  std::size_t movingSystemLine = 0;  // of a *SYSTEM that would move the next node; 0 for none
  std::size_t parts = 0;             // *PART lines so far
  std::unordered_map<std::string, Part> partsByName;  // by the solver's name
  std::optional<Scope> openPart;
  std::optional<Scope> openInstance;
  bool inAssembly = false;
  std::size_t assemblyNodesLine = 0;  // of an assembly's *NODE whose first node is still to come
  WarningTally tooFewValues;
  WarningTally tooManyValues;
  NsetRecord retainedDofs;                         // what all the *RETAINED NODAL DOFS blocks name
  std::vector<std::size_t> unsortedRetainedLines;  // of the blocks with SORTED=NO
  std::unordered_map<std::string, NsetRecord> nodeSets;
  NsetRecord* openSet = nullptr;      // that the data lines add to; under *NODE, null without NSET
  std::uint64_t nextNewId = 0;        // above every node id so far
  std::vector<LaterNode> laterNodes;  // whose ids were not above all ids before them
};

}  // namespace pks2inp
