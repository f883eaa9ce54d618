// Node numbers, names, and the lines that the sections with connectors have in common.

#include <algorithm>

#include "api/arguments.h"
#include "deck/deck_smith.h"

namespace pks2inp {
namespace {

// Between its quotes.
std::string AsWritten(std::string_view name) {
  std::string text = ReplaceAll(std::string(name), '"', '\'');
  std::ranges::transform(text, text.begin(), InKeywordLine);
  return text;
}

}  // namespace

int DeckSmith::NameMarkerNode(int markerIndex) {
  isNodeNamed[markerIndex] = true;
  return kFirstMarkerNode + markerIndex;
}

int DeckSmith::MarkerNodeNumber(int markerIndex, int bodyIndex, bool bodyIsFlexible) {
  const MBS_Marker& marker = Marker(markerIndex);
  const bool isLprf =
      markerIndex != 0 && (isPartLprf[markerIndex] || marker.usage == MarkerUsage::Lprf);
  // The reference node lies at the global origin, and the ground part has none.
  const bool hasReferenceNode = !bodyIsFlexible && bodyIndex != 0;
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

void DeckSmith::WarnOfLostStiffness(const MBS_Connector& connector,
                                    std::string_view problem) const {
  if (problem.empty()) return;
  log.Line();
  log.Line("WARNING: ", WarningName({connector.id, connector.name, connector.label}), ' ', problem,
           '!');
}

void DeckSmith::RegisterConnector(const MBS_Connector& connector, int elementNumber) {
  connectorNames.Add({connector.name, connector.id}, elementNumber);
}

void DeckSmith::WriteOrientation(std::string_view name, Point3 a, Point3 b) {
  deckFile.Line("*ORIENTATION, NAME=", Quoted(name));
  deckFile.Data(a, b);
}

std::string DeckSmith::EndName(std::string_view set, int markerIndex) const {
  return Concat(set, "_PART/", Marker(markerIndex).bodyId);
}

std::pair<std::string, std::string> DeckSmith::EndNames(std::string_view set,
                                                        const MBS_Connector& connector) const {
  std::string nameJ = EndName(set, connector.markerJ);
  std::string nameI = EndName(set, connector.markerI);
  if (nameI == nameJ) nameI += "_I";
  return {std::move(nameJ), std::move(nameI)};
}

void DeckSmith::WriteConnectorSection(std::string_view set, bool withBehaviour) {
  deckFile.Line("*CONNECTOR SECTION, ELSET=", Quoted(set),
                withBehaviour ? ", BEHAVIOR=" + Quoted(set, "_BEHAVIOR") : "");
}

void DeckSmith::BeginBehaviour(std::string_view set) {
  deckFile.Line("*CONNECTOR BEHAVIOR, NAME=", Quoted(set, "_BEHAVIOR"));
}

// The deck's own names hold nothing that writing them changes.
std::string DeckSmith::DeckSet(std::string_view set) {
  if (isRehearsal) deckSets.emplace(set);
  return Quoted(set);
}

bool DeckSmith::TakeNames(std::string_view set,
                          std::initializer_list<std::string_view> orientations) {
  std::string setAsWritten = AsWritten(set);
  if (deckSets.contains(setAsWritten) || modelTextSets.contains(setAsWritten)) return false;
  std::vector<std::string> orientationsAsWritten;
  for (const std::string_view orientation : orientations) {
    orientationsAsWritten.push_back(AsWritten(orientation));
    if (modelTextOrientations.contains(orientationsAsWritten.back())) return false;
  }
  modelTextSets.insert(std::move(setAsWritten));
  modelTextOrientations.insert(orientationsAsWritten.begin(), orientationsAsWritten.end());
  return true;
}

}  // namespace pks2inp
