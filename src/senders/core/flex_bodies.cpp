/*
 * Sends a flexible body in the form that the writer asks for: native modal, Abaqus substructure or
 * Abaqus mesh. EmitFlexBody joins the collected record, the flexible body's members and the mass
 * properties into one FlexBody, which the sender of the chosen form then works from. In each form
 * SendOffFlexBody goes first, and the modes, nodes or mesh follow under the same list prefix and
 * entity. For any other format nothing is sent.
 */
#include "senders/core/flex_bodies.h"

#include <optional>
#include <stdexcept>

#include "base/tables.h"
#include "senders/core/bodies.h"
#include "senders/core/conventions.h"
#include "text/numbers.h"
#include "text/text.h"

namespace pks2inp {
namespace {

// The mass properties of the flexible body and the initial velocities of the body, which every
// form reads first.
struct GlobalProperties {
  double mass = 0.0;
  Point3 centre;
  Inertia inertia;
  InitialVelocities velocities;
};

// The body being sent.
struct FlexBody {
  ListPrefix list;
  EntityTriple entity;
  // Refers into the vector given to EmitFlexBody, which must outlive this bundle.
  const FlexBodyRecord& record;
  Members flex;
  GlobalProperties properties;
};

// Parallel lists: entry k of each belongs to the same node, so they must grow together.
struct InterfaceNodes {
  std::vector<int> ids;
  std::vector<double> x;
  std::vector<double> y;
  std::vector<double> z;
  std::vector<double> values;

  FlexNodes Arrays() const { return {ids, x, y, z, values}; }
};

InterfaceNodes ReadInterfaceNodes(const FlexBodyRecord& record) {
  InterfaceNodes nodes;
  // The cast gives null when the handle does not hold a flexible body. The count is then 0 and the
  // lists stay empty.
  auto* const flex = dynamic_cast<pksIFlexbody*>(record.flexHandle.Get());
  for (int k = 0, count = flex ? flex->GetNumInterfaceNodes() : 0; k < count; ++k) {
    pksIFlexbody::Coordinates position{};
    // The node exists, and going on would move it to the origin without a word.
    if (flex->GetInterfaceNodeCoordByIndex(position, k, false) != 0) {
      throw std::runtime_error("the host refused the position of an interface node");
    }
    nodes.ids.push_back(flex->GetInterfaceNodeIdByIndex(k));
    nodes.x.push_back(position[0]);
    nodes.y.push_back(position[1]);
    nodes.z.push_back(position[2]);
  }
  // Adds a zero for each node, so that this list is as long as the others.
  nodes.values.resize(nodes.ids.size());
  return nodes;
}

GlobalProperties ReadGlobalProperties(const Members& body, const Members& flex) {
  // A braced list is evaluated from left to right, so the flexible body's members are read before
  // the velocities of the body.
  return {flex.Real("mass"), flex.Vector("cm_x", "cm_y", "cm_z"), ReadInertia(flex),
          ReadInitialVelocities(body)};
}

// The marker is a parameter because the substructure form may pass 0 for it, where the native form
// passes the record's marker.
void SendGlobalProperties(Model_API& writer, const FlexBody& body, int lprfMarkerId) {
  const auto& [mass, centre, inertia, velocities] = body.properties;
  writer.SendOffFlexBody(body.list, body.entity, lprfMarkerId, mass, centre, inertia, velocities);
}

void SendSubstructure(Model_API& writer, const FlexBody& body) {
  const Members m = body.flex.Child("ABAQUS");
  SendGlobalProperties(writer, body, body.record.useLprf ? body.record.lprfMarkerId : 0);

  const std::string damping = m.Text("damping_type");
  const bool hasAlpha = damping == "ALPHA" || damping == "ALPHA_BETA";
  const bool hasBeta = damping == "BETA" || damping == "ALPHA_BETA";
  // Both coefficients share one call, and the one that the type does not name goes as 0: "BETA"
  // with a beta of 0.002 sends 0 and 0.002. For other damping types the call is left out.
  if (hasAlpha || hasBeta) {
    const double alpha = hasAlpha ? m.Real("alpha") : 0.0;
    writer.SendOffFlexDamping(body.list, body.entity, alpha, hasBeta ? m.Real("beta") : 0.0);
  }

  // The modes stay in the library file. One placeholder mode carries the composite damping.
  const std::array modeId{0};
  const std::array zero{0.0};
  // One entry, like the id and the zeros, since the lists describe the same single mode. It is 0
  // unless the damping type is "CRATIO".
  const std::array ratio{damping == "CRATIO" ? m.Real("cratio") : 0.0};
  writer.SendOffFlexCMSInfo(body.list, body.entity, body.record.lprfMarkerId, "",
                            {modeId, zero, false, ratio, zero, zero}, false);
  const std::string number = m.Text("z_num");
  const std::string library = m.Text("func_sup.global_value");
  // The number and the library make one text: "10" and "arm" give "10:arm".
  writer.SendOffFlexModalMtxFileName(body.list, body.entity, Concat(number, ':', library));
  // The temporary node lists live until the end of this statement, so they are there for the whole
  // call.
  writer.SendOffFlexNodeInfo(body.list, body.entity.id, ReadInterfaceNodes(body.record).Arrays(),
                             0);
}

// The mass is in the mesh, so the mass properties are all zero. The initial velocities are the
// body's.
void SendFeaBody(Model_API& writer, const FlexBody& body) {
  writer.SendOffFlexBody(body.list, body.entity, body.record.lprfMarkerId, 0.0, {}, {},
                         body.properties.velocities);
  const InterfaceNodes nodes = ReadInterfaceNodes(body.record);
  writer.SendOffFEABody(body.list, body.entity, body.flex.Text("ABAQUS.func_inp.global_value"),
                        nodes.Arrays(), 0);
}

// From a list with a value for every mode, counted from 1; 0 for a mode that it lacks.
std::vector<double> ValuesOfModes(Ids modes, std::string_view list) {
  const std::vector<double> all = ParseRealList(list);
  std::vector<double> values;
  // With the values 10, 20 and 30, the modes 1, 3 and 5 give 10, 30 and 0. The result has one
  // entry for each mode asked for, in the order of the modes.
  for (const int mode : modes) {
    values.push_back(mode >= 1 && mode <= Count(all) ? all[mode - 1] : 0);
  }
  return values;
}

// How the modes of the native form are damped: by their ratios, or by an expression or a
// subroutine, of which the parameter text is read here.
struct NativeDamping {
  // At most one of the three is filled. SendNativeModalBody looks at whether an optional holds a
  // value, not at its text, so an empty expression still counts as one.
  std::vector<double> ratios;
  std::optional<std::string> expression;
  std::optional<std::string> usrSub;
};

NativeDamping ReadNativeDamping(const Members& m, Ids modes) {
  const std::string type = m.Text("damping_type");
  if (type == "DEFAULT") return {ValuesOfModes(modes, m.Text("default_damping_list"))};
  if (type == "CRATIO_VECTOR") return {ValuesOfModes(modes, m.Text("cratio_vector"))};
  // One ratio for the whole body, repeated for each mode: 0.02 with three modes gives 0.02 three
  // times.
  if (type == "CRATIO") return {std::vector<double>(modes.size(), m.Real("cratio"))};
  if (type == "CRATIO_EXPR") return {.expression = m.Text("cratio_expr")};
  if (type == "USER_FUNCTION") return {.usrSub = m.Text("damping_usr_sub")};
  // Any other type leaves the ratios empty and names no function.
  return {};
}

void SendNativeModalBody(Model_API& writer, const FlexBody& body) {
  const Members m = body.flex.Child("Varnost");
  SendGlobalProperties(writer, body, body.record.lprfMarkerId);

  const std::string modalFile = m.Text("func_zfx.global_value");
  // These mode numbers select the frequencies and the listed ratios, so entry k of those lists
  // belongs to modes[k].
  const std::vector<int> modes = ParseIntList(m.Text("enabled_mode_list"));
  const std::vector<double> frequencies =
      ValuesOfModes(modes, body.flex.Text("mode_frequency_list"));
  const NativeDamping damping = ReadNativeDamping(m, modes);
  const bool nonlinear = m.Flag("inc_geom_non_lin");
  // When this is true the ratios are empty, and the damping itself follows in a call of its own
  // below.
  const bool byFunction = damping.usrSub || damping.expression;
  writer.SendOffFlexCMSInfo(body.list, body.entity, body.record.lprfMarkerId, modalFile,
                            {modes, frequencies, byFunction, damping.ratios}, nonlinear);
  if (damping.usrSub) {
    UserSubroutineTriple subroutine = ReadLibrary(m, "DMPSUB");
    // The parameter text comes from the damping's own member and replaces whatever ReadLibrary put
    // there.
    subroutine.usrSub = *damping.usrSub;
    // An absent library name becomes an empty one, so that the name is present in the call.
    if (!subroutine.dllName) subroutine.dllName = "";
    writer.SendOffFlexUserSubDamping(body.entity.id, subroutine);
  } else if (damping.expression) {
    writer.SendOffFlexCRatioExpression(body.entity.id, *damping.expression);
  }
  writer.SendOffFlexAnimScale(body.entity.id, m.Real("anim_scale"));
}

}  // namespace

void EmitFlexBody(ModelTraversal& traversal, int index, int count, pksIObject& body,
                  const std::vector<FlexBodyRecord>& records) {
  // The same index serves the body and its record, so the records must be in the order in which
  // the bodies are sent.
  const FlexBodyRecord& record = records[index];
  const EntityTriple entity{record.id, record.varname, body.GetFullLocalLabel()};
  Members flex(ObjectHandle(record.flexHandle));
  const GlobalProperties properties = ReadGlobalProperties(Members(body), flex);
  // The members are moved in after their last use above; from here on they are reached through
  // sent.flex.
  const FlexBody sent{{count, index}, entity, record, std::move(flex), properties};
  Model_API& writer = traversal.modelWriter;
  const FlexBodyFormat format = writer.QueryFlexBodyFormat(sent.list, record.id);
  if (format == FlexBodyFormat::NativeModal) SendNativeModalBody(writer, sent);
  // Ends the work for a native body, already sent above, as well as for a format with no sender
  // here.
  if (format != FlexBodyFormat::Abaqus) return;
  if (sent.flex.Text("ABAQUS.input_type") == "CMS") {
    SendSubstructure(writer, sent);
  } else {
    SendFeaBody(writer, sent);
  }
}

}  // namespace pks2inp
