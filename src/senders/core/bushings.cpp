#include "senders/core/bushings.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "base/tables.h"
#include "senders/core/conventions.h"
#include "senders/core/force_laws.h"
#include "text/numbers.h"

namespace pks2inp {
namespace {

constexpr std::array<ForceLaw, 6> kDirections = {{
    {"kx", "cx", "fx", false, 'X', 3},
    {"ky", "cy", "fy", false, 'Y', 3},
    {"kz", "cz", "fz", false, 'Z', 3},
    {"ktx", "ctx", "tx", true, 'X', 2},
    {"kty", "cty", "ty", true, 'Y', 2},
    {"ktz", "ctz", "tz", true, 'Z', 2},
}};

// A direction's preload goes with its stiffness, to the form that carries that.
double ReadPreload(const Members& m, const ForceLaw& law, bool linearForm) {
  return IsLinearProperty(m, law.stiffness) == linearForm ? m.Real(law.preload) : 0.0;
}

// The order in which the host is asked for them: translations before rotations, and in each the
// three stiffnesses before the three dampings.
constexpr std::array<std::string_view, kBushingProperties> kProperties = {
    "kx", "ky", "kz", "cx", "cy", "cz", "ktx", "kty", "ktz", "ctx", "cty", "ctz"};

// The position in the order above of a direction's stiffness; its damping is three places on.
constexpr int StiffnessPosition(int direction) { return direction / 3 * 6 + direction % 3; }

// All twelve types in the order above, then each direction's damping, stiffness and preload.
std::array<LinearBushingDirection, 6> ReadLinearDirections(const Members& m) {
  std::array<bool, kBushingProperties> linear{};
  for (int k = 0; k < kBushingProperties; ++k) linear[k] = IsLinearProperty(m, kProperties[k]);
  std::array<LinearBushingDirection, 6> directions;
  for (int k = 0; k < Count(directions); ++k) {
    const ForceLaw& law = kDirections[k];
    const int stiffness = StiffnessPosition(k);
    const double damping = linear[stiffness + 3] ? m.Real(Concat(law.damping, ".lin")) : 0.0;
    const double spring = linear[stiffness] ? m.Real(Concat(law.stiffness, ".lin")) : 0.0;
    const double preload = m.Real(law.preload);
    directions[k] = {spring, damping, linear[stiffness] ? preload : 0.0};
  }
  return directions;
}

// All twelve properties in the order above, then the preloads.
std::array<GeneralBushingDirection, 6> ReadGeneralDirections(const Members& m) {
  std::array<PropertyValueGroup, kBushingProperties> properties;
  for (int k = 0; k < kBushingProperties; ++k) properties[k] = ReadGeneralShare(m, kProperties[k]);
  std::array<GeneralBushingDirection, 6> directions;
  for (int k = 0; k < Count(directions); ++k) {
    const int stiffness = StiffnessPosition(k);
    directions[k] = {properties[stiffness], properties[stiffness + 3],
                     ReadPreload(m, kDirections[k], false)};
  }
  return directions;
}

// The native solver takes the bushing as a force and torque on I, with J as its reference.
void EmitNativeBushing(Model_API& writer, const Members& m, const EntityTriple& entity,
                       const MarkerTexts& markers, int jFloatMarkerId) {
  std::array<PropertyValueGroup, 6> laws;
  for (int k = 0; k < Count(laws); ++k) laws[k] = BuildForceExpression(m, markers, kDirections[k]);
  const auto [fx, fy, fz, tx, ty, tz] = laws;
  writer.SendOffActionReactionGeneralForceTorque(entity, ParseInt(markers.i), jFloatMarkerId,
                                                 ParseInt(markers.j), {fx, fy, fz}, {tx, ty, tz});
}

}  // namespace

int CountLinearProperties(const Members& bushing) {
  return static_cast<int>(std::ranges::count_if(kProperties, [&bushing](std::string_view property) {
    return IsLinearProperty(bushing, property);
  }));
}

// Reads no further than the first property that is not linear.
bool IsLinearBushing(const Members& bushing) {
  return std::ranges::all_of(kProperties, [&bushing](std::string_view property) {
    return IsLinearProperty(bushing, property);
  });
}

bool IsFieldBushing(const Members& bushing) {
  return bushing.Flag("user") && bushing.Text("usr_type") == "FIELD";
}

void EmitLinearBushing(ModelTraversal& traversal, int index, int count, pksIObject& bushing) {
  const Members m(bushing);
  const EntityTriple entity = ReadEntity(m);
  const ConnectorQuadruple connector = ReadConnector(m);
  const auto directions = ReadLinearDirections(m);
  traversal.modelWriter.SendOffLinearBushing({count, index}, entity, connector, directions);
}

// Both forms read the same ids, though each carries only some of them.
void EmitGeneralBushing(ModelTraversal& traversal, int index, int count, pksIObject& bushing) {
  Model_API& writer = traversal.modelWriter;
  const Members m(bushing);
  const EntityTriple entity = ReadEntity(m);
  const MarkerTexts markers = ReadMarkerTexts(m);
  const int jFloatMarkerId = m.Int("jfloat.id");
  const ConnectorQuadruple connector = ReadConnector(m, markers);
  if (!traversal.isNonNativeSolverMode) {
    return EmitNativeBushing(writer, m, entity, markers, jFloatMarkerId);
  }
  const auto directions = ReadGeneralDirections(m);
  writer.SendOffGeneralBushing({count, index}, entity, connector, directions);
}

}  // namespace pks2inp
