/*
 * Fills the model's tables and turns host ids into table positions. An Add method files the id
 * under the table's size before it appends the record, so index and table agree. Markers and
 * bodies have to be added before the connectors that name them, because ResolveEnd looks them up
 * at once and writes the body it finds back to the marker.
 */
#include "model/mbs_model.h"

#include <utility>

namespace pks2inp {
namespace {

struct ConnectorEnd {
  int marker = 0;
  int body = 0;
  bool flexible = false;
};

ConnectorEnd ResolveEnd(MBS_Model& model, int markerId, int bodyId) {
  const int markerIndex = model.markerById.Find(markerId).value_or(0);
  MBS_Marker& marker = model.markerTable[markerIndex];
  // Only an unused marker changes, so one that already serves as a centre of mass, for example,
  // keeps that usage.
  if (marker.usage == MarkerUsage::Unused) marker.usage = MarkerUsage::Referenced;

  const std::optional<int> rigid = model.rigidBodyById.Find(bodyId);
  const std::optional<int> body = rigid ? rigid : model.flexBodyById.Find(bodyId);
  // With an unknown body the end keeps body 0, not flexible, and the marker's own body fields stay
  // as they were.
  if (!body) return {markerIndex};
  marker.bodyIndex = *body;
  marker.onFlexBody = !rigid;
  return {markerIndex, *body, !rigid};
}

}  // namespace

// This marker makes position 0 valid from the start, which the fallback for unknown ids and
// AddRigidBody both rely on.
MBS_Model::MBS_Model() { AddMarker({.usage = MarkerUsage::Referenced, .id = 0, .bodyIndex = 0}); }

void MBS_Model::AddMarker(MBS_Marker marker) {
  markerById.Add(marker.id, markerTable.size());
  markerTable.push_back(std::move(marker));
}

void MBS_Model::AddRigidBody(Rigid_Body body) {
  // The first rigid body added becomes the ground part, and the built-in marker takes its id.
  if (rigidBodyTable.empty()) markerTable.front().bodyId = body.id;
  rigidBodyById.Add(body.id, rigidBodyTable.size());
  rigidBodyTable.push_back(std::move(body));
}

void MBS_Model::AddFlexBody(Flex_Body body) {
  flexBodyById.Add(body.id, flexBodyTable.size());
  flexBodyTable.push_back(std::move(body));
}

void MBS_Model::AddXYCurve(XYCurve curve) {
  xyCurveById.Add(curve.id, xyCurveTable.size());
  xyCurveTable.push_back(std::move(curve));
}

void MBS_Model::FillConnectorHeader(MBS_Connector& header, const EntityTriple& entity,
                                    const ConnectorQuadruple& ids, TreeCode treeDirection) {
  const ConnectorEnd i = ResolveEnd(*this, ids.iMarkerId, ids.body1Id);
  const ConnectorEnd j = ResolveEnd(*this, ids.jMarkerId, ids.body2Id);
  // Replaces the whole header, which also empties attachedSpringDampers.
  header = {.name = entity.varname,
            .label = entity.label,
            .id = entity.id,
            .markerI = i.marker,
            .markerJ = j.marker,
            .bodyI = i.body,
            .bodyJ = j.body,
            .bodyIFlexible = i.flexible,
            .bodyJFlexible = j.flexible,
            .treeDirection = treeDirection};
}

void MBS_Model::FillOutputConnectorHeader(MBS_Connector& header, const EntityTriple& entity,
                                          int iMarkerId, int jMarkerId) {
  const auto bodyIdOf = [this](int id) {
    return markerTable[markerById.Find(id).value_or(0)].bodyId;
  };
  FillConnectorHeader(header, entity,
                      {iMarkerId, jMarkerId, bodyIdOf(iMarkerId), bodyIdOf(jMarkerId)});
}

}  // namespace pks2inp
