// The bushings, as connector elements from marker J to marker I: they move along the axes of
// marker J and twist from those axes to marker I's.

#include <algorithm>

#include "base/tables.h"
#include "deck/behaviour.h"
#include "deck/deck_smith.h"
#include "deck/linear_twins.h"

namespace pks2inp {
namespace {

// The deflections at which a bushing exerts no force: three lengths, three angles in radians.
using References = std::array<double, 6>;

bool ExertsForce(const MBS_Bushing& bushing) {
  return std::ranges::any_of(bushing.directions, [](const LinearBushingDirection& d) {
    return d.stiffness > 0.0 || d.damping > 0.0;
  });
}

bool ExertsForce(const MBS_CurveBushing& bushing) {
  return std::ranges::any_of(bushing.directions, [](const MBS_CurveBushing::Direction& d) {
    return IsEffective(d.springCurve) || IsEffective(d.dampingCurve);
  });
}

// One property of the six directions.
std::array<double, 6> Values(const MBS_Bushing& bushing, double LinearBushingDirection::*property) {
  std::array<double, 6> values{};
  for (int k = 0; k < Count(values); ++k) values[k] = bushing.directions[k].*property;
  return values;
}

void WriteReferences(DeckFile& deck, const References& r) {
  deck.Line(kReference);
  deck.Data(r[0], r[1], r[2], r[3] * DegreesPerRadian, r[4] * DegreesPerRadian,
            r[5] * DegreesPerRadian);
}

void WriteLinearBushing(DeckFile& deck, const MBS_Bushing& bushing) {
  References references{};
  for (int k = 0; k < Count(references); ++k) {
    const LinearBushingDirection& linear = bushing.directions[k];
    WriteUnlessZero(deck, kElasticity, k + 1, linear.stiffness);
    WriteUnlessZero(deck, kDamping, k + 1, linear.damping);
    if (linear.stiffness != 0.0) references[k] = linear.preload / linear.stiffness;
  }
  WriteReferences(deck, references);
}

// Only a stiffness of the linear record comes with a preload; the writer has warned of the rest.
double ReferenceOf(const MBS_CurveBushing::Direction& curves,
                   const LinearBushingDirection& linear) {
  if (!IsConstant(curves.springCurve) || IsEffective(curves.springCurve)) return 0.0;
  return linear.stiffness != 0.0 && linear.preload != 0.0 ? linear.preload / linear.stiffness : 0.0;
}

void WriteCurveBushing(DeckFile& deck, const MBS_CurveBushing& bushing, const MBS_Bushing* twin) {
  References references{};
  for (int k = 0; k < Count(references); ++k) {
    const MBS_CurveBushing::Direction& curves = bushing.directions[k];
    const LinearBushingDirection linear = twin ? twin->directions[k] : LinearBushingDirection{};
    WriteElasticity(deck, k + 1, curves.springCurve, linear.stiffness);
    WriteDamping(deck, k + 1, curves.dampingCurve, linear.damping);
    references[k] = ReferenceOf(curves, linear);
  }
  WriteReferences(deck, references);
}

}  // namespace

void DeckSmith::WriteBushingForceElements() {
  const std::vector<MBS_CurveBushing>& curves = model->curveBushingTable;
  const std::vector<MBS_Bushing>& linears = model->linearBushingTable;
  if (curves.empty() && linears.empty()) return;
  deckFile.Banner("**  BUSHING FORCE ELEMENT  *");

  LinearTwins twins(linears);
  for (int k = 0; k < Count(curves); ++k) {
    if (!ExertsForce(curves[k])) continue;
    BeginBushing(Concat("CURVE_BUSHING/", k + 1), curves[k]);
    WriteCurveBushing(deckFile, curves[k], twins.TakeOver(curves[k].name));
    if (k + 1 < Count(curves)) deckFile.Separator();
  }
  for (int k = 0; k < Count(linears); ++k) {
    if (!ExertsForce(linears[k])) {
      if (!twins.IsTakenOver(k)) {
        WarnOfConnector(linears[k],
                        LostStiffnesses(Values(linears[k], &LinearBushingDirection::stiffness)));
        WarnOfConnector(linears[k],
                        LostDampings(Values(linears[k], &LinearBushingDirection::damping)));
      }
      continue;
    }
    if (twins.IsTakenOver(k)) continue;
    BeginBushing(Concat("LINEAR_BUSHING/", k + 1), linears[k]);
    WriteLinearBushing(deckFile, linears[k]);
    // The separator between the two kinds comes after the last linear one, not before the first.
    if (k + 1 < Count(linears) || !curves.empty()) deckFile.Separator();
  }
}

void DeckSmith::BeginBushing(std::string_view set, const MBS_Connector& bushing) {
  const int element = BeginRotationConnector(set, set, " CARTESIAN, ROTATION", bushing);
  RegisterConnector(bushing, element,
                    ForceAxes{bushing.markerJ, Marker(bushing.markerJ).orientation});
}

}  // namespace pks2inp
