// The flexible bodies: substructures, and FEA bodies, whose mesh files the deck includes.

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/tables.h"
#include "deck/deck_smith.h"
#include "deck/euler_parameters.h"
#include "host/utilities.h"
#include "text/numbers.h"

namespace pks2inp {
namespace {

// Attachment nodes without a marker are numbered in a block for each flexible body.
constexpr int kFirstUnusedNode = 8000000;
constexpr int kUnusedNodesPerBody = 1000;

constexpr double kWeldDistanceSquared = 1e-6;

// The host keeps a mesh's coordinates as 32-bit reals: a marker that it places on a node may lie a
// few of their roundings from it, in the model's length unit.
double SamePlaceTolerance(Point3 a, Point3 b) {
  constexpr double kFloatRoundings = 4 * std::numeric_limits<float>::epsilon();
  const double size = std::max(
      {std::abs(a.x), std::abs(a.y), std::abs(a.z), std::abs(b.x), std::abs(b.y), std::abs(b.z)});
  return std::max(1e-6, kFloatRoundings * size);
}

// A path cannot be shortened or cleaned, and may make a line that the solver does not read whole.
void WarnOfPath(const Log& log, const DeckFile& deck, std::string_view kind, const Flex_Body& body,
                std::string_view path) {
  const auto warn = [&](const auto&... problem) {
    log.Line();
    log.Line("WARNING: The path of ", kind, " [", body.title, "] (id ", body.id, ") ", problem...,
             '!');
  };
  if (deck.LastLineLength() > kMaxLineLength) {
    warn("makes a line of ", deck.LastLineLength(), " characters, longer than the solver reads");
  }
  if (!std::ranges::all_of(path, IsAscii)) {
    warn("holds a byte outside 7-bit ASCII, which the solver does not read");
  }
}

// Numbers that would reach the marker nodes go on behind them.
int UnusedNodeNumber(int offset) {
  const int node = kFirstUnusedNode + offset;
  return node < kFirstMarkerNode ? node : node - kFirstMarkerNode + kGlobalOriginNode + 1;
}

// The path as the solver must be given it when it runs in the deck's directory.
std::string PathFromDeck(const std::string& deckPath, const std::string& file) {
  const std::size_t separator = deckPath.find_last_of("/\\");
  const std::string directory =
      separator == deckPath.npos ? "." : deckPath.substr(0, std::max<std::size_t>(separator, 1));
  const char* const relative = AbsToRelative(directory.c_str(), file.c_str());
  return relative ? relative : file;
}

// The solver reads 16 entries to a line, and goes on after a line that ends with a comma.
void WriteLongElementLine(DeckFile& deck, int element, const std::vector<int>& nodes) {
  std::string line = Concat(element);
  for (int entries = 1; const int node : nodes) {
    if (entries++ % 16 == 0) {
      deck.Line(line, ',');
      line = Concat(node);
    } else {
      line += Concat(", ", node);
    }
  }
  deck.Line(line);
}

// The point at a global offset from the frame's origin. Adding a zero origin would turn a "-0." of
// the deck into "0.".
Point3 FromOrigin(const MBS_Marker& frame, Point3 offset) {
  return frame.origin == Point3{} ? offset : frame.origin + offset;
}

// The solver moves the substructure first and then turns it, so the axis runs through the frame's
// origin: a node p lands at origin + orientation * p.
void WritePlacement(DeckFile& deck, std::string_view set, const MBS_Marker& frame) {
  deck.Line("*SUBSTRUCTURE PROPERTY, ELSET=", Quoted(set));
  deck.Data(frame.origin);
  if (AbsoluteDifference(frame.orientation, Orientation{}) <= 1e-6) return;
  const std::optional<EulerParameters> turn = MatrixToEulerParameters(frame.orientation);
  if (!turn || Length(turn->e) <= 1e-6) return;
  deck.Data(FromOrigin(frame, {}), FromOrigin(frame, turn->e / Length(turn->e)),
            2.0 * std::acos(turn->e0) * DegreesPerRadian);
}

void WriteDamping(DeckFile& deck, const Flex_Body& body) {
  if (body.dampingKind == FlexDampingKind::Rayleigh) {
    if (body.dampingAlpha == 0.0 && body.dampingBeta == 0.0) return;
    deck.Line("*DAMPING, ALPHA = ", body.dampingAlpha, ", BETA = ", body.dampingBeta);
  } else if (!body.modalDampingRatios.empty() && body.modalDampingRatios.front() != 0.0) {
    deck.Line("*DAMPING, COMPOSITE = ", body.modalDampingRatios.front());
  }
}

}  // namespace

void DeckSmith::WriteSubstructures() {
  bool first = true;
  int blockEnd = 0;
  for (int i = 0; i < Count(model->flexBodyTable); ++i) {
    const Flex_Body& body = model->flexBodyTable[i];
    if (body.isFeaBody) continue;
    if (std::exchange(first, false)) deckFile.Banner("**  SUBSTRUCTURES  *");
    // A body with more nodes than a block holds pushes the next blocks back.
    const int blockStart = std::max(kUnusedNodesPerBody * i, blockEnd);
    blockEnd = blockStart + Count(body.nodeIds);
    WriteSubstructure(body, SubstructureName(body), blockStart);
  }
}

// A body whose label names another set would put its element into that set, and its placement
// would move the other elements, or gravity would load it as a part. Without a label, the varname
// names it.
std::string DeckSmith::SubstructureName(const Flex_Body& body) {
  const std::string_view text = body.title.empty() ? body.name : body.title;
  std::string name = FittedName(text, "");
  for (std::string tail; !TakeNames(name);) {
    tail += Concat('/', body.id);
    name = FittedName(text, tail);
  }
  return name;
}

void DeckSmith::WriteSubstructure(const Flex_Body& body, std::string_view set, int blockStart) {
  deckFile.Box(Concat("**   Substructure ", body.title, '/', body.id), 8);
  const int position = FlexBodyPosition(body);
  const FirstIndex<int> markerOnNode = WriteMarkersAndWelds(body);
  std::vector<int> nodes;
  std::vector<int> unused;  // positions among the attachment nodes
  for (int j = 0; j < Count(body.nodeIds); ++j) {
    const std::optional<int> marker = markerOnNode.Find(body.nodeIds[j]);
    nodes.push_back(marker ? kFirstMarkerNode + *marker : UnusedNodeNumber(blockStart + j));
    if (!marker) unused.push_back(j);
  }

  const std::size_t colon = body.fileSpec.find(':');
  const std::string library = PathFromDeck(deckPath, body.fileSpec.substr(colon + 1));
  const std::string file = WithoutExtension(library);
  deckFile.Line("*ELEMENT, TYPE=z", body.fileSpec.substr(0, colon), ", ELSET=", Quoted(set),
                ", FILE=", Path{file}, ' ');
  WarnOfPath(log, deckFile, "substructure", body, file);
  DefineElement(body.id, {.role = NumberOwner::Role::Substructure, .body = position});
  WriteLongElementLine(deckFile, body.id, nodes);

  const MBS_Marker& frame = Marker(body.cmMarkerIndex);
  WritePlacement(deckFile, set, frame);
  if (!unused.empty()) {
    deckFile.Line();
    deckFile.Line("** Global nodes for unused attachment nodes.");
    deckFile.Line("*NODE, NSET=", Quoted(PartName(body.id, "_MARKERS")));
  }
  for (const int j : unused) {
    DefineNode(
        nodes[j],
        {.role = NumberOwner::Role::UnusedNode, .body = position, .detail = body.nodeIds[j]});
    const Point3 local = body.nodePositions[j] + Point3{};  // turns a mesh's "-0." into "0."
    deckFile.Data(nodes[j], FromOrigin(frame, frame.orientation.ToGlobal(local)));
  }
  WriteDamping(deckFile, body);
}

// The mesh keeps the node ids and the coordinates of its file; welds tie the markers to it.
void DeckSmith::WriteFeaBodies() {
  bool first = true;
  for (const Flex_Body& body : model->flexBodyTable) {
    if (!body.isFeaBody) continue;
    if (std::exchange(first, false)) deckFile.Banner("**  FEA BODIES  *", 20);  // 3 too wide
    deckFile.Box(Concat("**   FEA body ", body.title, '/', body.id), 8);
    const FirstIndex<int> markerOnNode = WriteMarkersAndWelds(body);
    std::vector<Weld> welds;
    for (const int node : body.nodeIds) {
      const std::optional<int> marker = markerOnNode.Find(node);
      if (marker) welds.push_back({kFirstMarkerNode + *marker, node});
    }
    WriteWelds(PartName(body.id, "_ATTACHMENT_WELDS"), welds, body);
    WarnOfMarkersAwayFromNodes(body);
    const std::string mesh = PathFromDeck(deckPath, body.fileSpec);
    deckFile.Line("*INCLUDE, INPUT = ", Path{mesh}, ' ');
    WarnOfPath(log, deckFile, "FEA body", body, mesh);
    const int position = FlexBodyPosition(body);
    for (const int node : body.nodeIds) {
      DefineNode(node, {.role = NumberOwner::Role::MeshNode, .body = position, .detail = node});
    }
  }
}

// The mesh lies where its file puts it, not where the body's frame puts its nodes; the welds would
// hold a marker away from its node at the distance between them.
void DeckSmith::WarnOfMarkersAwayFromNodes(const Flex_Body& body) {
  if (!log) return;
  FirstIndex<int> nodeById;
  for (int j = 0; j < Count(body.nodeIds); ++j) nodeById.Add(body.nodeIds[j], j);
  for (const int k : MarkersOfBody(body.id)) {
    const MBS_Marker& marker = Marker(k);
    const std::optional<int> j = nodeById.Find(marker.flexNodeId);
    if (!j) continue;
    const Point3 node = body.nodePositions[*j];
    const double distance = Length(marker.origin - node);
    if (distance <= SamePlaceTolerance(marker.origin, node)) continue;
    log.Line();
    // In the model's length unit, as every length of the log.
    log.Line("WARNING: Marker ", WarningName({marker.id, marker.name, marker.label}), " lies ",
             FormatGeneral(distance, 6), " away from node ", marker.flexNodeId,
             " of the mesh of flexible body ", WarningName({body.id, body.name, body.title}),
             ", which the deck includes as its file places it!");
  }
}

FirstIndex<int> DeckSmith::WriteMarkersAndWelds(const Flex_Body& body) {
  const std::vector<int>& markers = MarkersOfBody(body.id);
  WriteMarkerNodes(PartName(body.id, "_MARKERS"), markers,
                   {.role = NumberOwner::Role::MarkerOfFlexBody, .body = FlexBodyPosition(body)});

  FirstIndex<int> markerOnNode;
  std::unordered_map<int, std::vector<int>> placesOnNode;  // the first marker at each place
  std::vector<Weld> welds;
  for (const int k : markers) {
    const MBS_Marker& marker = Marker(k);
    if (marker.flexNodeId < 1) continue;
    markerOnNode.Add(marker.flexNodeId, k);
    std::vector<int>& places = placesOnNode[marker.flexNodeId];
    const auto earlier = std::ranges::find_if(places, [&](int other) {
      const Point3 gap = Marker(other).origin - marker.origin;
      return Dot(gap, gap) <= kWeldDistanceSquared;
    });
    if (earlier == places.end()) {
      places.push_back(k);
    } else {
      welds.push_back({kFirstMarkerNode + *earlier, kFirstMarkerNode + k});
    }
  }
  WriteWelds(PartName(body.id, "_WELDS"), welds, body);
  return markerOnNode;
}

void DeckSmith::WriteWelds(std::string_view set, const std::vector<Weld>& welds,
                           const Flex_Body& body) {
  if (welds.empty()) return;
  const NumberOwner owner{.role = NumberOwner::Role::Weld, .body = FlexBodyPosition(body)};
  BeginConnectorElements(set);
  for (const Weld& weld : welds) deckFile.Data(NextElementNumber(owner), weld.node1, weld.node2);
  WriteConnectorSection(set);
  deckFile.Line(" WELD,");
}

}  // namespace pks2inp
