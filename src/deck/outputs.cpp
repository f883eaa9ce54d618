// The general outputs: connectors that only measure, and the sets that the step asks results of.

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "api/arguments.h"
#include "base/tables.h"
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

// The force requests of one output, and those of them that the deck leaves out.
struct ForceOutput {
  const MBS_OutputRequest* first = nullptr;
  int requestCount = 0;
  std::vector<const MBS_OutputRequest*> leftOut;
};

// One warning for an output, however many of its requests it leaves out.
void WarnOfLeftOutForces(const Log& log, const ForceOutput& output) {
  if (output.leftOut.empty()) return;
  constexpr int kNamed = 3;
  std::string named;
  for (int k = 0; k < std::min(kNamed, Count(output.leftOut)); ++k) {
    const MBS_OutputRequest& request = *output.leftOut[k];
    named += Concat(k == 0 ? "" : ", ");
    named += request.entityName.empty() ? Concat("request ", request.id) : request.entityName;
  }
  if (Count(output.leftOut) > kNamed) {
    named += Concat(" and ", Count(output.leftOut) - kNamed, " more");
  }
  const MBS_OutputRequest& first = *output.first;
  log.Line();
  log.Line(
      "WARNING: The force output ", WarningName({first.id, first.name, first.label}),
      " leaves out ", Count(output.leftOut), " of its ", output.requestCount,
      " requests: it reads only the connectors of joints, coil springs and bushings, and finds "
      "none for ",
      named, '!');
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
  std::vector<ForceOutput> outputs;  // in the order of their first requests
  std::map<std::string_view, int> outputByName;
  for (const MBS_OutputRequest& request : model->outputRequestTable) {
    if (request.type != "FORCE") continue;
    const bool isNew = seen.emplace(request.name, request.entityName, request.entityId).second;
    if (!isNew) continue;
    const auto [position, isFirst] = outputByName.try_emplace(request.name, Count(outputs));
    if (isFirst) outputs.push_back({.first = &request});
    ForceOutput& output = outputs[position->second];
    ++output.requestCount;
    const std::optional<int> element =
        request.entityId == 0 ? std::nullopt
                              : connectorNames.Find({request.entityName, request.entityId});
    if (element) {
      elements.push_back(Concat(*element));
    } else {
      output.leftOut.push_back(&request);
    }
  }
  for (const ForceOutput& output : outputs) WarnOfLeftOutForces(log, output);
  if (elements.empty()) return;
  BeginOutputSet(deckFile, "FORCE");
  deckFile.Items(elements, ", ", " ");
  outputSetTypes.insert("FORCE");
}

}  // namespace pks2inp
