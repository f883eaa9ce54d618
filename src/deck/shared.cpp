// Node numbers, names, and the lines that the sections with connectors have in common.

#include <algorithm>

#include "api/arguments.h"
#include "deck/deck_smith.h"

namespace pks2inp {
namespace {

// Between its quotes.
std::string AsWritten(std::string_view name) {
  // The name is to stand between double quotes, so one inside it would end it early. Names that
  // differ only in characters changed here come out equal, which is what TakeNames compares.
  std::string text = ReplaceAll(std::string(name), '"', '\'');
  std::ranges::transform(text, text.begin(), InKeywordLine);
  return text;
}

}  // namespace

// Besides giving the number, this flags the marker's node as used. OtherMarkers reads the flag to
// decide whether one of a part's own three markers gets a node line, so it counts only if set
// before that part is written.
int DeckSmith::NameMarkerNode(int markerIndex) {
  isNodeNamed[markerIndex] = true;
  return kFirstMarkerNode + markerIndex;
}

int DeckSmith::MarkerNodeNumber(int markerIndex, int bodyIndex, bool bodyIsFlexible) {
  const MBS_Marker& marker = Marker(markerIndex);
  // Index 0 is the ground's marker, which also stands for markers that were not found, so it is
  // never taken for a part's.
  const bool isLprf =
      markerIndex != 0 && (isPartLprf[markerIndex] || marker.usage == MarkerUsage::Lprf);
  // The reference node lies at the global origin, and the ground part has none.
  const bool hasReferenceNode = !bodyIsFlexible && bodyIndex != 0;
  // WritePart puts the node numbered with the part's id at the origin, so only a marker exactly
  // there can share it. This path flags nothing, as the marker's own node is not used.
  if (isLprf && hasReferenceNode && marker.origin == Point3{}) {
    return model->rigidBodyTable[bodyIndex].id;
  }
  return NameMarkerNode(markerIndex);
}

void DeckSmith::BeginConnectorElements(std::string_view set) {
  deckFile.Line("*ELEMENT, TYPE=CONN3D2, ELSET=", DeckSet(set));
}

int DeckSmith::WriteElementLine(const MBS_Connector& connector) {
  const int element =
      NextElementNumber({.role = NumberOwner::Role::Connector, .connector = &connector});
  deckFile.Data(element, NodeJ(connector), NodeI(connector));
  return element;
}

int DeckSmith::WriteConnectorElement(std::string_view set, const MBS_Connector& connector) {
  BeginConnectorElements(set);
  return WriteElementLine(connector);
}

void DeckSmith::WarnOfConnector(const MBS_Connector& connector, std::string_view problem) const {
  if (problem.empty()) return;
  log.Line();
  log.Line("WARNING: ", WarningName({connector.id, connector.name, connector.label}), ' ', problem,
           '!');
}

void DeckSmith::RegisterConnector(const MBS_Connector& connector, int elementNumber,
                                  std::optional<ForceAxes> axes) {
  // The first connector of a name and id stays; a later duplicate is ignored, and force requests
  // find the first one's element. Absent axes tell WriteForceOutputSet that it is a coil spring.
  connectorNames.try_emplace({connector.name, connector.id},
                             RegisteredConnector{elementNumber, connector.markerI, axes});
}

void DeckSmith::WriteOrientation(std::string_view name, Point3 a, Point3 b) {
  deckFile.Line("*ORIENTATION, NAME=", Quoted(name));
  deckFile.Data(a, b);
}

std::pair<std::string, std::string> DeckSmith::EndNames(std::string_view set,
                                                        const MBS_Connector& connector) const {
  const auto name = [&](int markerIndex) {
    return Concat(set, "_PART/", Marker(markerIndex).bodyId);
  };
  std::string nameJ = name(connector.markerJ);
  std::string nameI = name(connector.markerI);
  if (nameI == nameJ) nameI += "_I";
  return {std::move(nameJ), std::move(nameI)};
}

// The rotation runs from the axes of marker J, at the element's first node, to those of marker I,
// as the markers stand: so a connector twisted at the start is twisted in the deck too.
int DeckSmith::BeginRotationConnector(std::string_view set, std::string_view orientationPrefix,
                                      std::string_view connection, const MBS_Connector& connector) {
  const auto [nameJ, nameI] = EndNames(orientationPrefix, connector);
  const Orientation& j = Marker(connector.markerJ).orientation;
  const Orientation& i = Marker(connector.markerI).orientation;
  const int element = WriteConnectorElement(set, connector);
  WriteOrientation(nameJ, j.xAxis, j.yAxis);
  WriteOrientation(nameI, i.xAxis, i.yAxis);
  WriteConnectorSection(set, true);
  deckFile.Line(connection);
  deckFile.Line(Quoted(nameJ), ", ", Quoted(nameI));
  // The behaviour is left open: the caller's elasticity, damping and reference lines must come
  // next, before any other keyword.
  BeginBehaviour(set);
  return element;
}

void DeckSmith::WriteConnectorSection(std::string_view set, bool withBehaviour) {
  // The behaviour name is built just as in BeginBehaviour, so both must be given the same set.
  deckFile.Line("*CONNECTOR SECTION, ELSET=", Quoted(set),
                withBehaviour ? ", BEHAVIOR=" + Quoted(set, "_BEHAVIOR") : "");
}

void DeckSmith::BeginBehaviour(std::string_view set) {
  deckFile.Line("*CONNECTOR BEHAVIOR, NAME=", Quoted(set, "_BEHAVIOR"));
}

// The deck's own names hold nothing that writing them changes.
std::string DeckSmith::DeckSet(std::string_view set) {
  // Names are gathered only in the rehearsal, so TakeNames can refuse one that the deck writes
  // later only if a rehearsal came first.
  if (isRehearsal) deckSets.emplace(set);
  return Quoted(set);
}

bool DeckSmith::TakeNames(std::string_view set,
                          std::initializer_list<std::string_view> orientations) {
  std::string setAsWritten = AsWritten(set);
  // The solver reads no empty name.
  if (setAsWritten.empty() || deckSets.contains(setAsWritten) ||
      modelTextSets.contains(setAsWritten)) {
    return false;
  }
  std::vector<std::string> orientationsAsWritten;
  for (const std::string_view orientation : orientations) {
    orientationsAsWritten.push_back(AsWritten(orientation));
    if (modelTextOrientations.contains(orientationsAsWritten.back())) return false;
  }
  // Nothing is reserved until every check has passed, so a refused attempt leaves no trace and
  // TakeOutputNames can try again with a longer tail, "/12/12" after "/12".
  modelTextSets.insert(std::move(setAsWritten));
  modelTextOrientations.insert(orientationsAsWritten.begin(), orientationsAsWritten.end());
  return true;
}

}  // namespace pks2inp
