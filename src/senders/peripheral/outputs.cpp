#include "senders/peripheral/outputs.h"

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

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

// One of the two markers between which a request measures.
struct End {
  int markerId = kNoMarker;
  std::string bodyLabel;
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
    if (ReactsOnFloatingMarker(connector.Child("bush"))) return connector.Int("bush.jfloat.id");
  } else if (hostType == "Force") {
    if (connector.Shared().Flag("action_only")) return 0;
    const std::string type = connector.Text("type");
    const bool isVector = type == "FORCE" || type == "TORQUE" || type == "FORCE_AND_TORQUE";
    if (isVector) return connector.Int("jfloat.id");
  }
  return connector.Int("j.id");
}

End EndOnBody1(const Members& m) { return {m.Int("i.id"), GetChildLabel(m.Object(), "b1")}; }
End EndOnBody2(const Members& m, int markerId) {
  return {markerId, GetChildLabel(m.Object(), "b2")};
}

RequestRecord RequestOn(const Members& entity) {
  return {.entityVarname = entity.Object().GetFullLocalVarname(), .entityId = entity.Int("id")};
}

// The user's note goes before a label that is made up.
std::string NoteOr(const Members& output, std::string label) {
  std::string note = output.Shared().Text("note");
  return note.empty() ? std::move(label) : std::move(note);
}

// A list that is too short goes on from the output's own id.
int IdFromList(const Members& output, Ids ids, int slot) {
  return slot < Count(ids) ? ids[slot] : OffsetId(output.Int("id"), slot);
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
      ClassifyRequests(output);
    }
  }

 private:
  void ClassifyRequests(const Members& output) {
    const std::string subtype = output.Text("subtype");
    if (subtype == "TWO_POINTS") {
      const End i = EndOnBody1(output);
      const End j = EndOnBody2(output, output.Int("j.id"));
      AddSideRequests(output, i, j, {});
    } else if (subtype == "ENTITY") {
      AddEntityRequests(output);
    } else if (subtype == "ENTITY_SET") {
      AddEntitySetRequests(output);
    } else {
      WarnOfUnknownType(output, "subtype");
    }
  }

  void AddRequestRecord(const Members& output, RequestRecord record) {
    AppendHandleCopy(traversal.requestOutputs, output.Object());
    traversal.requestRecords.push_back(std::move(record));
  }

  // A request for each end at which the output says to measure.
  void AddSideRequests(const Members& output, const End& i, const End& j, RequestRecord record) {
    const auto add = [&](std::string_view idMember, const End& at, const End& from) {
      record.id = output.Int(idMember);
      record.markers = {at.markerId, from.markerId, output.Int("rm.id")};
      record.label = NoteOr(output, output.Object().GetLabel() + "- (on " + at.bodyLabel + ')');
      AddRequestRecord(output, record);
    };
    const std::string side = output.Text("i_or_j");
    if (side == "I_MARKER" || side == "BOTH_MARKERS") {
      add("id", i, j);
      if (side == "BOTH_MARKERS") add("id2", j, i);
    } else if (side == "J_MARKER") {
      add("id", j, i);
    } else {
      add("id", {}, {});
    }
  }

  void AddEntityRequests(const Members& output) {
    const EntityKind* kind = FindRow(kEntityKinds, &EntityKind::name, output.Text("ent_type"));
    if (!kind) return;
    const Members entity = output.Child(kind->reference);
    if (!entity) return;
    if (IsBodyForceOutput(output.Object())) {
      AddBodyForceRequests(output, entity, ParseIntList(output.Text("idstring")));
    } else if (entity.Object().GetType() == "Body") {
      const End i{entity.Int("cm.id"), entity.Object().GetFullLocalLabel()};
      const End j = EndOnBody2(output, output.Int("j.id"));
      AddSideRequests(output, i, j, RequestOn(entity));
    } else {
      const End i = EndOnBody1(entity);
      const End j = EndOnBody2(entity, ReactionMarkerId(entity));
      AddSideRequests(output, i, j, RequestOn(entity));
    }
  }

  void AddEntitySetRequests(const Members& output) {
    const EntityKind* kind =
        FindRow(kEntityKinds, &EntityKind::setName, output.Text("entset_type"));
    const ObjectHandle system = SystemOf(output.Object());
    if (!kind || !system) return;
    const bool onBodies = kind->hostType == "Body";
    const bool bodyForces = onBodies && output.Text("type") == "FORCE";
    const std::vector<int> ids = ParseIntList(bodyForces ? output.Text("idstring") : "");
    for (const ObjectHandle& object : EntitiesOfSystem(*system, kind->hostType)) {
      if (object->GetVarname() == "B_Ground") continue;
      const Members entity(*object);
      if (bodyForces) {
        AddBodyForceRequests(output, entity, ids);
        continue;
      }
      RequestRecord record = RequestOn(entity);
      record.id = kFirstEntitySetRequestId + entitySetRequestSlot++;
      record.isGeneratedId = true;
      record.markers = {entity.Int(onBodies ? "cm.id" : "i.id"),
                        onBodies ? GlobalFrameId() : ReactionMarkerId(entity), output.Int("rm.id")};
      record.label = NoteOr(output, output.Object().GetLabel());
      AddRequestRecord(output, std::move(record));
    }
  }

  // A request for each connector, at its marker on the body. Every body of a set starts again with
  // the first of the ids.
  void AddBodyForceRequests(const Members& output, const Members& body, Ids ids) {
    const std::optional<int> frameId = BodyForceFrameId(output, body);
    int slot = 0;
    for (const AttachedConnector& attached : Connectors().SelectConnectorsOnBody(body.Object())) {
      const Members connector(*attached.object);
      int onBody = connector.Int("i.id");
      int opposite = ReactionMarkerId(connector);
      if (!attached.bodyIsFirst) std::swap(onBody, opposite);
      RequestRecord record = RequestOn(connector);
      record.id = IdFromList(output, ids, slot++);
      record.markers = {onBody, opposite, frameId.value_or(onBody)};
      record.label = attached.object->GetFullLocalLabel();
      record.label += Concat('(', output.Object().GetLabel(), ')');
      AddRequestRecord(output, std::move(record));
    }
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

  // Built when they are first needed. The names are full varnames.
  std::optional<ConnectorIndex> connectors;
  std::unordered_map<std::string, const HierarchyNode*> systemNodes;
  std::map<std::pair<std::string, std::string_view>, HandleList> entitySets;  // by system and type
};

// A request is asked for its id before its names.
EntityTriple ReadRequestEntity(const Members& m) {
  return {m.Int("id"), m.Object().GetFullLocalVarname(), m.Object().GetFullLocalLabel()};
}

}  // namespace

void ClassifyOutputs(ModelTraversal& traversal) {
  HandleList outputs = traversal.hierarchy.CollectByTypes({"Output"});
  // The forces on single bodies come behind all other requests.
  std::stable_partition(outputs.begin(), outputs.end(),
                        [](const ObjectHandle& output) { return !IsBodyForceOutput(*output); });
  RequestCollector collector(traversal);
  for (ObjectHandle& output : outputs) {
    collector.ClassifyOutput(*output);
    output = {};  // its requests hold their own
  }
}

void EmitOutputRequest(ModelTraversal& traversal, int index, int count, pksIObject& output,
                       const std::vector<RequestRecord>& records) {
  Model_API& writer = traversal.modelWriter;
  const RequestRecord& record = records[index];
  const EntityTriple entity{record.id, output.GetFullLocalVarname(), output.GetFullLocalLabel()};
  const Quantity* quantity =
      FindRow(kQuantities, &Quantity::hostType, Members(output).Text("type"));
  const std::string_view type = quantity ? quantity->name : "";
  if (writer.QueryEntityFormat() == EntityFormat::ByEntity) {
    writer.SendOffEntityOutputRequest({count, index}, entity, type, record.entityVarname,
                                      record.entityId, record.markers, record.label);
  } else {
    writer.SendOffOutputRequest({count, index}, entity, type, record.markers, record.label);
  }
  if (quantity && (type != "FORCE" || traversal.apiMode == WriterKind::WithForceRequests)) {
    (writer.*quantity->operation)(entity, record.markers, record.label);
  }
  // So that the log can name the output by its own id.
  if (record.isGeneratedId) writer.SendOffRequestOutputId(Members(output).Int("id"));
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
