/*
 * Runs the numbering of a whole model for one writer. NumberModel builds the hierarchy, makes a
 * generator current for the host's callbacks, and fills it with records per type, avoid ranges and
 * the members found on a walk through the tree. Only then are members evaluated, and the values
 * come from the callbacks that this sets off, not from code here. The order of registration
 * decides which entity gets the lower number.
 */
#include "numbering/run.h"

#include <fstream>
#include <string>
#include <utility>

#include "access/children.h"
#include "access/members.h"
#include "access/objects.h"
#include "numbering/entity_values.h"
#include "numbering/id_num_generator.h"

namespace pks2inp {
namespace {

// clang-format off
// These have numbers and IDs, and a scheme that is named after the type.
constexpr const char* kRegularTypes[] = {
    "Point", "Vector", "Marker", "Body", "Flexbody", "Bush", "Coupler", "SpringDamper", "Joint",
    "AdvJoint", "Force", "ControlSISO", "SolverDiff", "StateEquation", "SolverVariable",
    "SolverArray", "SolverString", "Motion", "Beam", "Output", "Curve", "Template", "Procedure",
    "Contact", "Matrix", "MultiPointForce", "UserConstraint", "Sensor", "Gear", "Surface",
    "DeformableSurface", "DeformableCurve", "Field",
};
// clang-format on

// The one writer that gives the caps of a cylinder no IDs of their own.
constexpr std::string_view kWriterWithoutCaps = "brask_writer";

// --- Records ---

qzStlVector<qzString> TemplateTypes(pksIObject& root, const std::string& templatePath) {
  qzStlVector<qzString> types;
  const Handle<pksIModel> model = ModelOf(root);
  const Handle<pksIModelClient> client = model ? ClientOf(*model) : Handle<pksIModelClient>();
  if (!client) return types;
  const bool isReadable = std::ifstream(templatePath).is_open();
  // Only loading depends on the file; the client is asked for its template types in either case.
  if (isReadable) client->LoadWriterTemplates(templatePath);
  client->GetWriterTemplateEntityTypeList(types);
  return types;
}

std::string ReadIdScheme(pksIObject& model, std::string_view key) {
  std::string scheme = Members(model).Text(key);
  if (scheme.empty()) scheme = kDefaultScheme;
  return scheme;
}

// A type keeps its first record, so a template cannot replace a built-in one.
void CreateRecords(IdNumGenerator& generator, const std::string& templateStem) {
  pksIObject& model = *generator.rootNode.object;
  const qzStlVector<qzString> templateTypes = TemplateTypes(model, templateStem + ".dqv");
  const auto addType = [&](const std::string& type, const std::string& schemeName) {
    // Grouping per system lets numbers start from 1 again in another system; the S field of a
    // scheme can then tell such entities apart.
    generator.numEntities.try_emplace(type, /*groupPerSystem=*/true);
    generator.idEntities.try_emplace(type, ReadIdScheme(model, schemeName + "_Id_Scheme"));
  };
  // Systems are numbered in one group for the whole model. They get no ID record here, and
  // graphics get no number record.
  generator.numEntities.try_emplace("System", /*groupPerSystem=*/false);
  generator.numEntities.try_emplace("DataSet", /*groupPerSystem=*/true);
  generator.idEntities.try_emplace("Graphic", std::string(kGraphicsPoolScheme));
  // The scheme's key is spelled differently from the type: "Polybeam_Id_Scheme" belongs to
  // "PolyBeam".
  addType("PolyBeam", "Polybeam");
  for (const char* type : kRegularTypes) addType(type, type);
  // Template types come last, because try_emplace leaves a record that exists as it is.
  for (const qzString& type : templateTypes) addType(type.c_str(), type.c_str());
}

// Needs the records to exist, as a range whose type has none is skipped, and has to finish before
// the first value is drawn.
void ReadAvoidRanges(IdNumGenerator& generator) {
  pksIObject& model = *generator.rootNode.object;
  for (const ObjectHandle& range : ChildObjects(model, "IdAvoidRange|NumAvoidRange")) {
    const std::string type = Members(*range).Text("type");
    _Entity* record = generator.FindNumEntity(type);
    if (range->GetType() == "IdAvoidRange") record = generator.FindIdEntity(type);
    if (!record) continue;
    record->avoidRanges.Add({ReadUnsigned(*range, "from_value"), ReadUnsigned(*range, "to_value")});
  }
}

// --- Registration ---

bool IsFrameOfBody(pksIObject& object) {
  const std::string varname = object.GetVarname();
  if (varname != "cm" && varname != "im" && varname != "lprf") return false;
  const std::string type = object.GetType();
  if (type != "Marker" && type != "MarkerPair") return false;
  const ObjectHandle parent = ParentOf(object);
  const std::string parentType = parent ? parent->GetType() : "";
  return parentType == "Body" || parentType == "BodyPair";
}

// The frames of a body are numbered even while they are inactive.
bool IsEntityIncluded(pksIObject& object) {
  if (object.GetState()) return true;
  // For a side of a pair, it is the pair that carries the name "cm", "im" or "lprf" and sits below
  // the body, so the test is made on the pair.
  const ObjectHandle pair = PairOf(object);
  return IsFrameOfBody(pair ? *pair : object);
}

void RegisterDataMembers(pksIObject& object, _Entity* numberRecord, _Entity* idRecord) {
  for (ObjectHandle& child : ChildDataMembers(object)) {
    const std::string varname = child->GetVarname();
    // The prefix decides, so "id2" is registered along with "id". Members of a type other than
    // "IntDataMember" are passed over even if their name fits.
    _Entity* record = varname.starts_with("num") ? numberRecord : nullptr;
    if (varname.starts_with("id")) record = idRecord;
    if (!record || child->GetType() != "IntDataMember") continue;
    MemberHandle member = std::move(child).As<pksIDataMember>();
    if (!member) continue;
    // Decided once, at registration: the record files the member as overridden or computed for the
    // rest of the run.
    if (member->IsOverridden()) {
      record->AddOverriddenMember(std::move(member));
    } else {
      record->AddComputedMember(std::move(member));
    }
  }
}

void RegisterHierarchy(IdNumGenerator& generator, const HierarchyNode& node) {
  const std::string typeName = NumberingTypeName(*node.object);
  _EntityNum* numberRecord = generator.FindNumEntity(typeName);
  _EntityId* idRecord = generator.FindIdEntity(typeName);
  if (numberRecord || idRecord) {
    // Leaving here skips the children too, so nothing below an inactive system is registered.
    // Objects whose type has no record are walked through whatever their state.
    if (!IsEntityIncluded(*node.object)) return;
    RegisterDataMembers(*node.object, numberRecord, idRecord);
  }
  if (typeName == "System") {
    // The system's own members are registered by now; what follows on the walk goes into the new
    // group.
    for (auto& [type, record] : generator.numEntities) record.OpenGroupForSystem();
  }
  for (const HierarchyNode& child : node.children) RegisterHierarchy(generator, child);
}

// --- Evaluation ---

void EvaluateMarkerIds(const HierarchyNode& rootNode) {
  for (const ObjectHandle& marker : rootNode.CollectNodesByTypes({"Marker"})) {
    const MemberHandle id = ChildOf(*marker, "id").As<pksIDataMember>();
    if (id && id->GetState()) id->Evaluate();
  }
}

// IDs are built from numbers and from the IDs of markers, so those come first.
void RunIdNumEvaluation(IdNumGenerator& generator, const std::string& templateStem) {
  CreateRecords(generator, templateStem);
  ReadAvoidRanges(generator);
  RegisterHierarchy(generator, generator.rootNode);
  for (const auto& [type, record] : generator.numEntities) record.EvaluateMembers();
  EvaluateMarkerIds(generator.rootNode);
  // Evaluates what is still open, which includes the IDs other than those of markers. A root that
  // is no model ends the run with the marker IDs.
  if (auto* model = dynamic_cast<pksIModel*>(generator.rootNode.object.Get())) model->Evaluate();
}

// Makes a generator the current one until this scope ends.
class Activation {
 public:
  // The destructor resets the pointer to null and not to an earlier generator, so activations must
  // not be nested.
  explicit Activation(IdNumGenerator& generator) { g_activeIdNumGenerator = &generator; }
  Activation(const Activation&) = delete;
  Activation& operator=(const Activation&) = delete;
  ~Activation() { g_activeIdNumGenerator = nullptr; }
};

}  // namespace

void NumberModel(pksIObject& model, std::string_view writerPath) {
  OldPreModelHierarchyGenerator hierarchy(model);
  hierarchy.BuildHierarchy();

  qzFilename writerFile(writerPath);
  // The stem is taken while the name still has its directory, and the bare name after that has
  // been cleared, so the comparison with kWriterWithoutCaps does not depend on where the writer
  // lies.
  const std::string templateStem = writerFile.getPlatformNeutralBasename().c_str();
  writerFile.setDirectory("");
  const std::string bareName = writerFile.getPlatformNeutralBasename().c_str();

  // The generator keeps a reference to the root node, so the hierarchy has to be built before it
  // and outlive it.
  IdNumGenerator generator(hierarchy.rootNode, bareName != kWriterWithoutCaps);
  // Declared after the generator and so destroyed before it; the global pointer never refers to a
  // generator that is gone.
  const Activation activation(generator);
  RunIdNumEvaluation(generator, templateStem);
}

}  // namespace pks2inp
