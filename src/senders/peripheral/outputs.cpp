#include "senders/peripheral/outputs.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "access/connector_index.h"
#include "access/objects.h"
#include "base/tables.h"
#include "senders/core/bushings.h"
#include "senders/core/conventions.h"
#include "text/numbers.h"
#include "text/text.h"

namespace pks2inp {
namespace {

constexpr int kFirstEntitySetRequestId = 80000000;
constexpr int kNoMarker = -1;

struct Quantity {
  std::string_view hostType;
  std::string_view name;
  decltype(&Model_API::SendOffForceRequest) operation;
};

constexpr Quantity kQuantities[] = {
    {"DISP", "DISPLACEMENT", &Model_API::SendOffDisplacementRequest},
    {"VEL", "VELOCITY", &Model_API::SendOffVelocityRequest},
    {"ACCL", "ACCELERATION", &Model_API::SendOffAccelerationRequest},
    {"FORCE", "FORCE", &Model_API::SendOffForceRequest},
};

// A kind of entity that an output can name, alone or as a set.
struct EntityKind {
  std::string_view name;
  std::string_view reference;  // the output's member
  std::string_view setName;
  std::string_view hostType;
};

constexpr EntityKind kEntityKinds[] = {
    {"BODY", "body_ref", "BODIES", "Body"},
    {"JOINT", "joint_ref", "JOINTS", "Joint"},
    {"BEAM", "beam_ref", "BEAMS", "Beam"},
    {"BUSHING", "bush_ref", "BUSHINGS", "Bush"},
    {"FORCE", "force_ref", "FORCES", "Force"},
    {"SPRINGDAMPER", "spdp_ref", "SPRINGDAMPERS", "SpringDamper"},
};

// The two markers between which an output measures, with the labels of their bodies.
struct Ends {
  int iId = kNoMarker;
  int jId = kNoMarker;
  std::string b1Label;
  std::string b2Label;
};

// How a request is labelled: "o- (on arm)", "o", "joint(o)". A note takes the place of the first
// two.
enum class LabelForm { OnBody, OfOutput, OfEntity };

// What the requests of one output on one entity, or between two points, have in common.
struct RequestPlan {
  Ends ends;
  int referenceId = 0;
  RequestRecord record;  // the entity and the id that the requests take
  std::string entityLabel;
  LabelForm form = LabelForm::OnBody;
};

bool ReactsOnFloatingMarker(const Members& bushing) {
  return bushing && !IsLinearBushing(bushing) && !IsFieldBushing(bushing);
}

// The marker on which a connector's reaction acts; 0 when it has no reaction.
int ReactionMarkerId(const Members& connector) {
  const std::string hostType = connector.Object().GetType();
  if (hostType == "Bush") {
    if (ReactsOnFloatingMarker(connector)) return connector.Int("jfloat.id");
  } else if (hostType == "Joint" && connector.Shared().Flag("isbush")) {
    const Members bushing = connector.Child("bush");
    if (ReactsOnFloatingMarker(bushing)) return bushing.Int("jfloat.id");
  } else if (hostType == "Force") {
    if (connector.Shared().Flag("action_only")) return 0;
    const std::string type = connector.Text("type");
    const bool isVector = type == "FORCE" || type == "TORQUE" || type == "FORCE_AND_TORQUE";
    if (isVector) return connector.Int("jfloat.id");
  }
  return connector.Int("j.id");
}

std::string RequestLabel(const Members& output, std::string_view side, const RequestPlan& plan) {
  std::string outputLabel = output.Object().GetLabel();
  std::string note = output.Shared().Text("note");  // asked for even where it is not taken
  if (plan.form == LabelForm::OfEntity) return Concat(plan.entityLabel, '(', outputLabel, ')');
  if (!note.empty()) return note;
  if (plan.form == LabelForm::OfOutput) return outputLabel;
  std::string_view body;
  if (side == "I_MARKER") body = plan.ends.b1Label;
  if (side == "J_MARKER") body = plan.ends.b2Label;
  return Concat(outputLabel, "- (on ", body, ')');
}

class RequestCollector {
 public:
  explicit RequestCollector(ModelTraversal& traversal) : traversal(traversal) {}

  void ClassifyOutput(pksIObject& object) {
    const Members output(object);
    const std::string type = output.Text("type");
    if (type == "EXPR") {
      AppendHandleCopy(traversal.expressionOutputs, object);
    } else if (type == "USER") {
      AppendHandleCopy(traversal.userOutputs, object);
    } else if (!FindRow(kQuantities, &Quantity::hostType, type)) {
      WarnOfUnknownType(output);
    } else {
      ClassifyRequests(output, type == "FORCE");
    }
  }

  // The forces on single bodies come behind all other requests.
  void MoveDeferredBehind() {
    std::ranges::move(deferredOutputs, std::back_inserter(traversal.requestOutputs));
    std::ranges::move(deferredRecords, std::back_inserter(traversal.requestRecords));
  }

 private:
  void ClassifyRequests(const Members& output, bool ofForces) {
    const std::string subtype = output.Text("subtype");
    if (subtype == "TWO_POINTS") {
      AddTwoPointRequests(output);
    } else if (subtype == "ENTITY") {
      AddEntityRequests(output, ofForces);
    } else if (subtype == "ENTITY_SET") {
      AddEntitySetRequests(output, ofForces);
    } else {
      WarnOfUnknownType(output, "subtype");
    }
  }

  void AddTwoPointRequests(const Members& output) {
    RequestPlan plan;
    plan.ends.iId = output.Int("i.id");
    plan.ends.b1Label = GetChildLabel(output.Object(), "b1");
    plan.ends.jId = output.Int("j.id");
    plan.ends.b2Label = GetChildLabel(output.Object(), "b2");
    const std::string side = output.Text("i_or_j");
    plan.referenceId = output.Int("rm.id");
    AddSideRequests(output, side, plan);
  }

  void AddEntityRequests(const Members& output, bool ofForces) {
    const EntityKind* kind = FindRow(kEntityKinds, &EntityKind::name, output.Text("ent_type"));
    if (!kind) return;
    const Members entity = output.Child(kind->reference);
    if (!entity) return;
    if (ofForces && kind->name == "BODY") {
      AddBodyForceRequests(output, entity, /*defer=*/true);
      return;
    }
    const std::string side = output.Text("i_or_j");
    const int referenceId = output.Int("rm.id");
    AddSideRequests(output, side, PlanOn(output, entity, referenceId, LabelForm::OnBody));
  }

  void AddEntitySetRequests(const Members& output, bool ofForces) {
    const EntityKind* kind =
        FindRow(kEntityKinds, &EntityKind::setName, output.Text("entset_type"));
    const int referenceId = output.Int("rm.id");
    const ObjectHandle system = SystemOf(output.Object());
    if (!kind || !system) return;
    const bool bodyForces = ofForces && kind->hostType == "Body";
    for (const ObjectHandle& object : EntitiesOfSystem(*system, kind->hostType)) {
      if (object->GetVarname() == "B_Ground") continue;
      const Members entity(*object);
      if (bodyForces) {
        AddBodyForceRequests(output, entity, /*defer=*/false);
        continue;
      }
      RequestPlan plan = PlanOn(output, entity, referenceId, LabelForm::OfOutput);
      plan.record.idSlot = entitySetRequestSlot++;
      AddRequestRecord(output, "I_MARKER", plan, /*defer=*/false);
    }
  }

  // A request for each connector, at its marker on the body. Every body of a set starts again with
  // the first of the ids.
  void AddBodyForceRequests(const Members& output, const Members& body, bool defer) {
    const std::span<const AttachedConnector> attached =
        Connectors().SelectConnectorsOnBody(body.Object());
    const std::optional<int> frameId = BodyForceFrameId(output, body);
    int slot = 0;
    for (const AttachedConnector& connector : attached) {
      RequestPlan plan = PlanOn(output, Members(*connector.object), 0, LabelForm::OfEntity);
      if (!connector.bodyIsFirst) std::swap(plan.ends.iId, plan.ends.jId);
      plan.referenceId = frameId.value_or(plan.ends.iId);
      plan.record.idSlot = slot++;
      plan.record.idFromList = true;
      AddRequestRecord(output, "I_MARKER", plan, defer);
    }
  }

  // The markers of the output on the entity, then the entity's names and id. A body of a set, whose
  // requests are labelled by their output alone, is measured from the global frame.
  RequestPlan PlanOn(const Members& output, const Members& entity, int referenceId,
                     LabelForm form) const {
    const bool inSet = form == LabelForm::OfOutput;
    RequestPlan plan{.referenceId = referenceId, .form = form};
    if (entity.Object().GetType() == "Body") {
      plan.ends = {.iId = entity.Int("cm.id"),
                   .jId = inSet ? GlobalFrameId() : output.Int("j.id"),
                   .b1Label = entity.Object().GetFullLocalLabel(),
                   .b2Label = inSet ? "" : GetChildLabel(output.Object(), "b2")};
    } else {
      plan.ends = {.iId = entity.Int("i.id"),
                   .jId = ReactionMarkerId(entity),
                   .b1Label = GetChildLabel(entity.Object(), "b1"),
                   .b2Label = GetChildLabel(entity.Object(), "b2")};
    }
    EntityTriple named = ReadEntity(entity);
    plan.record.entityVarname = std::move(named.varname);
    plan.record.entityId = named.id;
    plan.entityLabel = std::move(named.label);
    return plan;
  }

  // A request for each end at which the output says to measure.
  void AddSideRequests(const Members& output, std::string_view side, RequestPlan plan) {
    if (side != "BOTH_MARKERS") {
      AddRequestRecord(output, side, plan, /*defer=*/false);
      return;
    }
    AddRequestRecord(output, "I_MARKER", plan, /*defer=*/false);
    plan.record.useId2 = true;
    AddRequestRecord(output, "J_MARKER", plan, /*defer=*/false);
  }

  // A side that is neither leaves both markers unknown.
  void AddRequestRecord(const Members& output, std::string_view side, const RequestPlan& plan,
                        bool defer) {
    RequestRecord record = plan.record;
    const Ends& ends = plan.ends;
    record.markers = side == "I_MARKER"   ? RequestMarkers{ends.iId, ends.jId, plan.referenceId}
                     : side == "J_MARKER" ? RequestMarkers{ends.jId, ends.iId, plan.referenceId}
                                          : RequestMarkers{kNoMarker, kNoMarker, plan.referenceId};
    record.label = RequestLabel(output, side, plan);
    AppendHandleCopy(defer ? deferredOutputs : traversal.requestOutputs, output.Object());
    (defer ? deferredRecords : traversal.requestRecords).push_back(std::move(record));
  }

  // The reference marker of the forces on a body; none when each force has its own.
  std::optional<int> BodyForceFrameId(const Members& output, const Members& body) const {
    if (output.Text("use_predefref") == "false") return output.Int("rm.id");
    const std::string frame = output.Shared().Text("predef_ref");
    if (frame == "LOCAL") return std::nullopt;
    if (frame == "LPRF" && body.Shared().Flag("uselprf")) return body.Int("lprf.id");
    if (frame == "LPRF" && body.Shared().Flag("usecm")) return body.Int("cm.id");
    return frame == "LPRF" || frame == "GLOBAL" ? GlobalFrameId() : kNoMarker;
  }

  int GlobalFrameId() const { return Members(traversal.hostModel).Int("Global_Frame.id"); }

  const ConnectorIndex& Connectors() {
    if (!connectors) {
      connectors.emplace(
          traversal.hierarchy.CollectByTypes({"Joint", "Bush", "Beam", "Force", "SpringDamper"}));
    }
    return *connectors;
  }

  // The active ones, those of its subsystems included.
  const HandleList& EntitiesOfSystem(pksIObject& system, std::string_view hostType) {
    if (systemNodes.empty()) IndexSystems(traversal.hierarchy.rootNode);
    const std::string name = system.GetFullVarname(false);
    const auto [set, isNew] = entitySets.try_emplace({name, hostType});
    if (isNew) {
      const auto indexed = systemNodes.find(name);
      const HierarchyNode* node = indexed != systemNodes.end()
                                      ? indexed->second
                                      : traversal.hierarchy.rootNode.FindHierarchyNode(system);
      if (node) set->second = node->CollectNodesByTypes({hostType});
    }
    return set->second;
  }

  void IndexSystems(const HierarchyNode& node) {
    systemNodes.try_emplace(node.object->GetFullVarname(false), &node);
    for (const HierarchyNode& child : node.children) {
      if (child.object->IsSystem()) IndexSystems(child);
    }
  }

  ModelTraversal& traversal;
  int entitySetRequestSlot = 0;  // counts on through all outputs
  HandleList deferredOutputs;
  std::vector<RequestRecord> deferredRecords;

  // Built when they are first needed. The names are full varnames.
  std::optional<ConnectorIndex> connectors;
  std::unordered_map<std::string, const HierarchyNode*> systemNodes;
  std::map<std::pair<std::string, std::string_view>, HandleList> entitySets;  // by system and type
};

// The request's own id, or the one that its place in a sequence gives it. A list that is too short
// goes on from the output's own id.
int RequestId(ModelTraversal& traversal, const Members& output, const RequestRecord& record) {
  if (record.idSlot < 0) return output.Int(record.useId2 ? "id2" : "id");
  if (!record.idFromList) return kFirstEntitySetRequestId + record.idSlot;
  // Every request asks for the text; only a text that differs from the last is parsed again.
  std::string text = output.Text("idstring");
  if (text != traversal.requestIdText) {
    traversal.requestIds = ParseIntList(text);
    traversal.requestIdText = std::move(text);
  }
  const std::vector<int>& ids = traversal.requestIds;
  return record.idSlot < Count(ids) ? ids[record.idSlot]
                                    : OffsetId(output.Int("id"), record.idSlot);
}

bool HasGeneratedId(const RequestRecord& record) {
  return record.idSlot >= 0 && !record.idFromList;
}

// The user's note goes before the label.
std::string NoteOr(const Members& output, std::string label) {
  std::string note = output.Shared().Text("note");
  return note.empty() ? std::move(label) : std::move(note);
}

// A request is asked for its id before its names.
EntityTriple ReadRequestEntity(const Members& m) {
  return {m.Int("id"), m.Object().GetFullLocalVarname(), m.Object().GetFullLocalLabel()};
}

}  // namespace

void ClassifyOutputs(ModelTraversal& traversal) {
  RequestCollector collector(traversal);
  for (ObjectHandle& output : traversal.hierarchy.CollectByTypes({"Output"})) {
    collector.ClassifyOutput(*output);
    output = {};  // its requests hold their own
  }
  collector.MoveDeferredBehind();
}

void EmitOutputRequest(ModelTraversal& traversal, int index, int count, pksIObject& output,
                       const std::vector<RequestRecord>& records) {
  Model_API& writer = traversal.modelWriter;
  const bool byEntity = writer.QueryEntityFormat() == EntityFormat::ByEntity;
  const Members m(output);
  const RequestRecord& record = records[index];
  EntityTriple entity{.varname = output.GetFullLocalVarname(), .label = output.GetFullLocalLabel()};
  entity.id = RequestId(traversal, m, record);
  const Quantity* quantity = FindRow(kQuantities, &Quantity::hostType, m.Text("type"));
  const std::string_view type = quantity ? quantity->name : "";
  if (byEntity) {
    writer.SendOffEntityOutputRequest({count, index}, entity, type, record.entityVarname,
                                      record.entityId, record.markers, record.label);
  } else {
    writer.SendOffOutputRequest({count, index}, entity, type, record.markers, record.label);
  }
  if (quantity && (type != "FORCE" || traversal.apiMode == WriterKind::WithForceRequests)) {
    (writer.*quantity->operation)(entity, record.markers, record.label);
  }
  // So that the log can name the output by its own id.
  if (HasGeneratedId(record)) writer.SendOffRequestOutputId(m.Int("id"));
}

void EmitExpressionRequest(ModelTraversal& traversal, int index, int count, pksIObject& output) {
  const Members m(output);
  const EntityTriple entity = ReadRequestEntity(m);
  const std::string label = NoteOr(m, entity.label);
  const Texts<6> f = {m.Text("f2_expr"), m.Text("f3_expr"), m.Text("f4_expr"),
                      m.Text("f6_expr"), m.Text("f7_expr"), m.Text("f8_expr")};
  Texts<8> reserved;
  reserved.fill("NULL");
  traversal.modelWriter.SendOffComponentOutput({count, index}, entity, f, reserved, label);
  // The host has no first and no fifth component.
  traversal.modelWriter.SendOffExpressionRequest(
      entity, {"", f[0], f[1], f[2], "", f[3], f[4], f[5]}, reserved, label);
}

void EmitUserSubRequest(ModelTraversal& traversal, int /*index*/, int /*count*/,
                        pksIObject& output) {
  const Members m(output);
  const EntityTriple entity = ReadRequestEntity(m);
  const std::string label = NoteOr(m, entity.label);
  traversal.modelWriter.SendOffUserSubRequest(entity, ReadUserSubroutine(m, "REQSUB"), label);
}

}  // namespace pks2inp
