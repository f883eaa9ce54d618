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
    const OutputNames names = TakeOutputNames(request);
    WriteMeasuringConnector(names, request);
    setsByType[request.type].push_back(Quoted(names.set));
  }
  for (const std::string_view type : kMeasuredTypes) {
    if (!setsByType.contains(type)) continue;
    BeginOutputSet(deckFile, type);
    deckFile.Items(setsByType[type]);
    outputSetTypes.insert(type);
  }
  WriteForceOutputSet();
  for (const std::string_view type : outputSetTypes) DeckSet(Concat("GENERAL_", type, "_OUTPUTS"));
}

// The title and the id, and the id again for as long as another name of the deck has that.
DeckSmith::OutputNames DeckSmith::TakeOutputNames(const MBS_OutputRequest& request) {
  const std::string title = ReplaceAll(request.title, '.', ' ');
  for (std::string tail = Concat('/', request.id);; tail += Concat('/', request.id)) {
    OutputNames names{FittedName(title, tail), FittedName(title, tail + "-NODE_A"),
                      FittedName(title, tail + "-NODE_B")};
    if (TakeNames(names.set, {names.nodeA, names.nodeB})) return names;
  }
}

// Unlike the other connectors it runs from marker I to marker J, always on their own nodes.
void DeckSmith::WriteMeasuringConnector(const OutputNames& names,
                                        const MBS_OutputRequest& request) {
  const Orientation& a = Marker(request.markerI).orientation;
  const Orientation& b = Marker(request.markerJ).orientation;
  WriteOrientation(names.nodeA, a.xAxis, a.yAxis);
  WriteOrientation(names.nodeB, b.xAxis, b.yAxis);
  // Its set is of model text, and so none of the deck's own.
  deckFile.Line("*ELEMENT, TYPE=CONN3D2, ELSET=", Quoted(names.set));
  deckFile.Data(NextElementNumber({.role = NumberOwner::Role::Connector, .connector = &request}),
                NameMarkerNode(request.markerI), NameMarkerNode(request.markerJ));
  WriteConnectorSection(names.set);
  deckFile.Line(" CARTESIAN, EULER");
  deckFile.Line(Quoted(names.nodeA), ", ", Quoted(names.nodeB));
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
