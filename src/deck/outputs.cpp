// The general outputs: connectors that only measure, and the sets that the step asks results of.

#include <algorithm>
#include <set>
#include <tuple>

#include "deck/deck_smith.h"

namespace pks2inp {
namespace {

constexpr std::string_view kMeasuredTypes[] = {"DISPLACEMENT", "VELOCITY", "ACCELERATION"};

// Of the connector's set, or with a suffix of its orientations.
std::string SetName(const MBS_OutputRequest& request, std::string_view suffix = "") {
  return FittedName(ReplaceAll(request.title, '.', ' '), Concat('/', request.id, suffix));
}

void BeginOutputSet(DeckFile& deck, std::string_view type) {
  if (type != "DISPLACEMENT") deck.Line("**");
  deck.Line("*ELSET, ELSET=", Quoted("GENERAL_", type, "_OUTPUTS"));
}

}  // namespace

void DeckSmith::WriteGeneralOutputs() {
  if (model->outputRequestTable.empty()) return;
  log.Line();
  deckFile.Banner("** GENERAL OUTPUTS *");
  std::map<std::string_view, std::vector<std::string>> setsByType;
  for (const MBS_OutputRequest& request : model->outputRequestTable) {
    if (std::ranges::count(kMeasuredTypes, request.type) == 0) continue;
    const std::string set = SetName(request);
    WriteMeasuringConnector(set, request);
    setsByType[request.type].push_back(Quoted(set));
  }
  for (const std::string_view type : kMeasuredTypes) {
    if (!setsByType.contains(type)) continue;
    BeginOutputSet(deckFile, type);
    deckFile.Items(setsByType[type]);
    outputSetTypes.insert(type);
  }
  WriteForceOutputSet();
}

// Unlike the other connectors it runs from marker I to marker J, always on their own nodes.
void DeckSmith::WriteMeasuringConnector(std::string_view set, const MBS_OutputRequest& request) {
  const std::string nameA = SetName(request, "-NODE_A");
  const std::string nameB = SetName(request, "-NODE_B");
  const Orientation& a = Marker(request.markerI).orientation;
  const Orientation& b = Marker(request.markerJ).orientation;
  WriteOrientation(nameA, a.xAxis, a.yAxis);
  WriteOrientation(nameB, b.xAxis, b.yAxis);
  BeginConnectorElements(set);
  deckFile.Data(NextElementNumber(), NameMarkerNode(request.markerI),
                NameMarkerNode(request.markerJ));
  WriteConnectorSection(set);
  deckFile.Line(" CARTESIAN, EULER");
  deckFile.Line(Quoted(nameA), ", ", Quoted(nameB));
  deckFile.Separator();
}

// A force is that of the entity's own connector. A request whose entity has registered none adds
// nothing, and a set that stays empty is left out, so that the step does not ask for it.
void DeckSmith::WriteForceOutputSet() {
  std::set<std::tuple<std::string_view, std::string_view, int>> seen;
  std::vector<std::string> elements;
  for (const MBS_OutputRequest& request : model->outputRequestTable) {
    if (request.type != "FORCE") continue;
    const bool isNew = seen.emplace(request.name, request.entityName, request.entityId).second;
    if (!isNew) continue;
    const std::optional<int> element =
        request.entityId == 0 ? std::nullopt
                              : connectorNames.Find({request.entityName, request.entityId});
    if (element) {
      elements.push_back(Concat(*element));
    } else {
      const std::string entity =
          request.entityName.empty() ? "" : Concat(" of ", request.entityName);
      log.Line();
      log.Line("WARNING: The force output ", WarningName({request.id, request.name, request.label}),
               " finds no connector", entity, " in the deck and is left out!");
    }
  }
  if (elements.empty()) return;
  BeginOutputSet(deckFile, "FORCE");
  deckFile.Items(elements, ", ", " ");
  outputSetTypes.insert("FORCE");
}

}  // namespace pks2inp
