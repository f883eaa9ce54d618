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

// A quantity that the deck measures with a connector of its own.
struct MeasuredQuantity {
  std::string_view type;
  std::string_view word;  // as the log names it
};

constexpr MeasuredQuantity kMeasuredQuantities[] = {
    {"DISPLACEMENT", "displacement"}, {"VELOCITY", "velocity"}, {"ACCELERATION", "acceleration"}};

// The body that a marker is on: its position among the rigid bodies, 0 being the ground, or among
// the flexible ones.
struct Carrier {
  int index = 0;
  bool isFlexible = false;
  bool operator==(const Carrier&) const = default;
};

std::optional<Carrier> CarrierOf(const MBS_Model& model, int markerIndex) {
  const int bodyId = model.markerTable[markerIndex].bodyId;
  if (const std::optional<int> rigid = model.rigidBodyById.Find(bodyId)) return Carrier{*rigid};
  if (const std::optional<int> flexible = model.flexBodyById.Find(bodyId)) {
    return Carrier{*flexible, true};
  }
  return std::nullopt;
}

// Whether the marker keeps its place and axes on the body of the other. A flexible body deforms, so
// there only the other itself does.
bool IsFixedTo(const MBS_Model& model, int markerIndex, int otherIndex) {
  if (markerIndex == otherIndex) return true;
  const std::optional<Carrier> carrier = CarrierOf(model, markerIndex);
  return carrier && !carrier->isFlexible && carrier == CarrierOf(model, otherIndex);
}

// Whether the marker may move: the deck cannot tell for sure that a body off the ground stands.
bool Moves(const MBS_Model& model, int markerIndex) {
  return CarrierOf(model, markerIndex) != Carrier{};
}

// Whether the marker's axes are those, and turn with them.
bool HasAxes(const MBS_Model& model, int markerIndex, const ForceAxes& axes) {
  return IsFixedTo(model, markerIndex, axes.marker) &&
         AreSameAxes(model.markerTable[markerIndex].orientation, axes.axes);
}

// What a measuring request's components are along, where that is not its reference marker's axes.
// Node a has J's axes, or, where the ground marker stands for a lost reference marker of a J on
// the ground, the global ones.
std::string OtherAxes(const MBS_Model& model, const MBS_OutputRequest& request) {
  const bool jMoves = Moves(model, request.markerJ);
  if (request.lostReferenceMarkerId) {
    return Concat("has its components along ",
                  jMoves ? "the axes of marker J, which turn with J's body" : "the global axes",
                  ": its reference marker, marker ", *request.lostReferenceMarkerId,
                  ", is not in the deck");
  }
  if (IsFixedTo(model, request.referenceMarkerIndex, request.markerJ)) return "";
  return jMoves ? "has its components along the axes of marker J, which turn with J's body, not "
                  "with the reference marker's"
                : "has its components along the axes of marker J, not the reference marker's";
}

void WarnOfOutput(const Log& log, std::string_view quantity, const EntityTriple& output,
                  std::string_view problem) {
  log.Line();
  log.Line("WARNING: The ", quantity, " output ", WarningName(output), ' ', problem, '!');
}

// A measuring request by its own id, which its connector's set carries too.
EntityTriple RequestName(const MBS_OutputRequest& request) {
  return {request.id, request.name, request.label};
}

void BeginOutputSet(DeckFile& deck, std::string_view type) {
  if (type != "DISPLACEMENT") deck.Line("**");
  deck.Line("*ELSET, ELSET=", Quoted("GENERAL_", type, "_OUTPUTS"));
}

// The force requests of one output, those of them that the deck leaves out, and what the solver
// reports otherwise than they ask.
struct ForceOutput {
  const MBS_OutputRequest* first = nullptr;
  int requestCount = 0;
  std::vector<const MBS_OutputRequest*> leftOut;
  bool namesNoSide = false;
  bool asksForJSide = false;
  bool asksForOtherAxes = false;
  std::optional<int> lostReferenceMarkerId;  // the first, of a request that asks for its axes
  bool asksForCoilSpring = false;

  // By the output's own id, where its requests carry others.
  EntityTriple Name() const {
    return {first->outputId.value_or(first->id), first->name, first->label};
  }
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
  WarnOfOutput(log, "force", output.Name(),
               Concat("leaves out ", Count(output.leftOut), " of its ", output.requestCount,
                      " requests: it reads only the connectors of joints, coil springs and "
                      "bushings, and finds none for ",
                      named));
}

// A connector's force is one record for both of its markers, along its own axes.
void WarnOfForcesAsked(const Log& log, const ForceOutput& output) {
  if (output.namesNoSide) {
    WarnOfOutput(log, "force", output.Name(),
                 "names neither of its markers, and the solver reports one force of the connector "
                 "for both of them");
  }
  if (output.asksForJSide) {
    WarnOfOutput(log, "force", output.Name(),
                 "asks for the force on marker J, but the solver reports one force of the "
                 "connector for both of its markers");
  }
  if (output.asksForOtherAxes) {
    WarnOfOutput(log, "force", output.Name(),
                 "asks for components along the axes of its reference marker, but the solver "
                 "reports them along the connector's own axes");
  }
  if (output.lostReferenceMarkerId) {
    WarnOfOutput(log, "force", output.Name(),
                 Concat("asks for components along the axes of its reference marker, marker ",
                        *output.lostReferenceMarkerId,
                        ", which is not in the deck: the solver reports them along the "
                        "connector's own axes"));
  }
  if (output.asksForCoilSpring) {
    WarnOfOutput(log, "force", output.Name(),
                 "asks for the force of a coil spring, of which the solver reports only the "
                 "force along the spring");
  }
}

}  // namespace

void DeckSmith::WriteGeneralOutputs() {
  if (model->outputRequestTable.empty()) return;
  log.Line();
  deckFile.Banner("** GENERAL OUTPUTS *");
  std::map<std::string_view, std::vector<std::string>> setsByType;
  for (const MBS_OutputRequest& request : model->outputRequestTable) {
    const MeasuredQuantity* quantity =
        FindRow(kMeasuredQuantities, &MeasuredQuantity::type, request.type);
    if (!quantity) continue;
    // From a node to itself it would measure nothing.
    if (request.namesNoSide) {
      WarnOfOutput(log, quantity->word, RequestName(request),
                   "names neither of its markers, so the deck leaves it out");
      continue;
    }
    const OutputNames names = TakeOutputNames(request);
    WriteMeasuringConnector(names, request, quantity->word);
    setsByType[request.type].push_back(Quoted(names.set));
  }
  for (const MeasuredQuantity& quantity : kMeasuredQuantities) {
    if (!setsByType.contains(quantity.type)) continue;
    BeginOutputSet(deckFile, quantity.type);
    deckFile.Items(setsByType[quantity.type]);
    outputSetTypes.insert(quantity.type);
  }
  WriteForceOutputSet();
  for (const std::string_view type : outputSetTypes) DeckSet(Concat("GENERAL_", type, "_OUTPUTS"));
}

// The title and the id, and the id again for as long as another name of the deck has that.
// Without a label, the varname names it.
DeckSmith::OutputNames DeckSmith::TakeOutputNames(const MBS_OutputRequest& request) {
  const std::string title =
      ReplaceAll(request.title.empty() ? request.name : request.title, '.', ' ');
  for (std::string tail = Concat('/', request.id);; tail += Concat('/', request.id)) {
    OutputNames names{FittedName(title, tail), FittedName(title, tail + "-NODE_A"),
                      FittedName(title, tail + "-NODE_B")};
    if (TakeNames(names.set, {names.nodeA, names.nodeB})) return names;
  }
}

// Like the other connectors it runs from marker J to marker I, so that the solver reports I
// relative to J, along the axes of node a. Those turn with node a, and its rates are those of the
// components.
void DeckSmith::WriteMeasuringConnector(const OutputNames& names, const MBS_OutputRequest& request,
                                        std::string_view quantity) {
  const bool takesReferenceAxes = IsFixedTo(*model, request.referenceMarkerIndex, request.markerJ);
  const Orientation& a =
      Marker(takesReferenceAxes ? request.referenceMarkerIndex : request.markerJ).orientation;
  const Orientation& b = Marker(request.markerI).orientation;
  WriteOrientation(names.nodeA, a.xAxis, a.yAxis);
  WriteOrientation(names.nodeB, b.xAxis, b.yAxis);
  // Its set is of model text, and so none of the deck's own.
  deckFile.Line("*ELEMENT, TYPE=CONN3D2, ELSET=", Quoted(names.set));
  deckFile.Data(NextElementNumber({.role = NumberOwner::Role::Connector, .connector = &request}),
                NameMarkerNode(request.markerJ), NameMarkerNode(request.markerI));
  WriteConnectorSection(names.set);
  deckFile.Line(" CARTESIAN, EULER");
  deckFile.Line(Quoted(names.nodeA), ", ", Quoted(names.nodeB));
  deckFile.Separator();

  if (const std::string axes = OtherAxes(*model, request); !axes.empty()) {
    WarnOfOutput(log, quantity, RequestName(request), axes);
  }
  if (request.type != "DISPLACEMENT" && Moves(*model, request.markerJ)) {
    WarnOfOutput(log, quantity, RequestName(request),
                 Concat("has the rates of components along axes that turn with the body of "
                        "marker J, not the ",
                        quantity, " of marker I relative to J"));
  }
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
    const auto [position, isFirst] = outputByName.try_emplace(request.name, Count(outputs));
    if (isFirst) outputs.push_back({.first = &request});
    ForceOutput& output = outputs[position->second];
    const auto found = request.entityId == 0
                           ? connectorNames.end()
                           : connectorNames.find({request.entityName, request.entityId});
    const RegisteredConnector* connector = found == connectorNames.end() ? nullptr : &found->second;
    // The other side of an entity adds no element, but asks for a force all the same.
    if (seen.emplace(request.name, request.entityName, request.entityId).second) {
      ++output.requestCount;
      if (connector) {
        elements.push_back(Concat(connector->element));
      } else {
        output.leftOut.push_back(&request);
      }
    }
    if (!connector) continue;
    output.namesNoSide |= request.namesNoSide;
    output.asksForJSide |= !request.namesNoSide && request.markerI != connector->markerI;
    if (connector->axes && request.lostReferenceMarkerId) {
      // The ground marker stands for it, but its axes are not known to agree.
      if (!output.lostReferenceMarkerId) {
        output.lostReferenceMarkerId = request.lostReferenceMarkerId;
      }
    } else if (connector->axes) {
      output.asksForOtherAxes |= !HasAxes(*model, request.referenceMarkerIndex, *connector->axes);
    } else {
      output.asksForCoilSpring = true;
    }
  }
  for (const ForceOutput& output : outputs) {
    WarnOfLeftOutForces(log, output);
    WarnOfForcesAsked(log, output);
  }
  if (elements.empty()) return;
  BeginOutputSet(deckFile, "FORCE");
  deckFile.Items(elements, ", ", " ");
  outputSetTypes.insert("FORCE");
}

}  // namespace pks2inp
