// Flexible bodies. SendOffFlexBody adds the record, and the other operations fill it.

#include "base/tables.h"
#include "text/numbers.h"
#include "writer/mbs_writer.h"

namespace pks2inp {
namespace {

// Builds the record of a flexible body in stages. SendOffFlexBody must come first, because the
// later operations reach the record through list.index, and at() throws when there is none. That
// index must therefore equal the position at which the body was added. Nodes arrive either as node
// info or with an FEA body, and both go through StoreNodes, which replaces earlier nodes and needs
// x, y and z to be at least as long as the list of node ids.
void StoreNodes(Flex_Body& body, const FlexNodes& nodes) {
  body.nodeIds.assign(nodes.nodeIds.begin(), nodes.nodeIds.end());
  body.nodeValues.assign(nodes.nodeValues.begin(), nodes.nodeValues.end());
  body.nodePositions.resize(nodes.nodeIds.size());
  for (std::size_t k = 0; k < nodes.nodeIds.size(); ++k) {
    body.nodePositions[k] = {nodes.x[k], nodes.y[k], nodes.z[k]};
  }
}

// The components that are given and not 0, as the model names them; empty when there are none.
std::string GivenVelocities(const InitialVelocities& velocities) {
  std::string given;
  for (int k = 0; k < Count(kVelocityComponents); ++k) {
    // A component given as 0 is skipped, since nothing is lost when the deck leaves it out. If the
    // first is given as 2.5 and the second as 0, the text holds the first name and 2.5 alone.
    if (!velocities.given[k] || velocities.values[k] == 0.0) continue;
    given += Concat(given.empty() ? "" : ", ", kVelocityComponents[k], ' ',
                    FormatGeneral(velocities.values[k], 6));
  }
  return given;
}

}  // namespace

void MBS_Writer::SendOffFlexBody(ListPrefix list, const EntityTriple& entity, int lprfMarkerId,
                                 double mass, Point3 cmPosition, const Inertia& inertia,
                                 const InitialVelocities& velocities) {
  LogCount(list, "flexible bodies");
  log.Line(" Sending off global property for flexible body id=", entity.id, " ...");
  const std::optional<int> reference = dataModel.markerById.Find(lprfMarkerId);
  if (reference) {
    // Unlike ClaimMarker for rigid bodies, this takes the marker over even if another body has
    // claimed it.
    MBS_Marker& marker = dataModel.markerTable[*reference];
    marker.usage = MarkerUsage::Lprf;
    // The index counts within the flexible bodies. onFlexBody tells it from an index into the
    // rigid body table, so the two must be set together.
    marker.bodyIndex = list.index;
    marker.onFlexBody = true;
  }
  // A marker that is not found leaves cmMarkerIndex at 0, the same fallback that ClaimMarker uses.
  dataModel.AddFlexBody({.id = entity.id,
                         .cmMarkerIndex = reference.value_or(0),
                         .name = entity.varname,
                         .title = Title(entity.label),
                         .initialVelocity = velocities,
                         .mass = mass,
                         .inertia = inertia,
                         .cmPosition = cmPosition});
  // The deck gives gravity and initial velocities to the rigid parts alone.
  if (dataModel.gravity != Point3{}) WarnOfEntity(entity, "gets no gravity load");
  const std::string given = GivenVelocities(velocities);
  if (!given.empty()) {
    WarnOfEntity(entity, "has initial velocities that the deck does not carry: " + given);
  }
}

void MBS_Writer::SendOffFlexDamping(ListPrefix list, const EntityTriple& /*entity*/, double alpha,
                                    double beta) {
  Flex_Body& body = dataModel.flexBodyTable.at(list.index);
  // SendOffFlexCMSInfo stores modal damping ratios without touching this kind.
  body.dampingKind = FlexDampingKind::Rayleigh;
  body.dampingAlpha = alpha;
  body.dampingBeta = beta;
}

void MBS_Writer::SendOffFlexCMSInfo(ListPrefix list, const EntityTriple& entity, int /*markerId*/,
                                    std::string_view modalFileName, const FlexModes& modes,
                                    bool /*includeGeometricNonlinearity*/) {
  log.Line(" Sending off CMS info for flexible body id=", entity.id, " ...");
  Flex_Body& body = dataModel.flexBodyTable.at(list.index);
  body.cmsFileName = modalFileName;
  // The count follows the mode ids, not the frequencies, which are copied with their own length.
  body.modeCount = Count(modes.modeIds);
  body.modeIds.assign(modes.modeIds.begin(), modes.modeIds.end());
  body.modeFrequencies.assign(modes.modeFrequencies.begin(), modes.modeFrequencies.end());
  // Without a damping list the ratios stay as they were, rather than being filled with zeros.
  if (!modes.noDampingList) {
    body.modalDampingRatios.assign(modes.dampingRatios.begin(), modes.dampingRatios.end());
  }
}

void MBS_Writer::SendOffFlexModalMtxFileName(ListPrefix list, const EntityTriple& entity,
                                             std::string_view fileName) {
  log.Line(" Sending off modal mtx file name for flexible body id=", entity.id, " ...");
  // SendOffFEABody writes the same field, so the later of the two calls decides the file.
  dataModel.flexBodyTable.at(list.index).fileSpec = fileName;
}

void MBS_Writer::SendOffFlexNodeInfo(ListPrefix list, int id, const FlexNodes& nodes,
                                     int /*reserved*/) {
  log.Line("  [Sending off node info for flexible body id=", id, "]");
  StoreNodes(dataModel.flexBodyTable.at(list.index), nodes);
}

// Turns the record that SendOffFlexBody added into a mesh body. A warning about initial velocities
// has been logged by then, so clearing them here does not hide it.
void MBS_Writer::SendOffFEABody(ListPrefix list, const EntityTriple& entity,
                                std::string_view inputFileName, const FlexNodes& nodes,
                                int /*reserved*/) {
  log.Line(" Sending off FEA body id=", entity.id, " ...");
  Flex_Body& body = dataModel.flexBodyTable.at(list.index);
  body.isFeaBody = true;
  // The model summary counts no initial velocities of a mesh.
  body.initialVelocity = {};
  body.fileSpec = inputFileName;
  StoreNodes(body, nodes);
}

}  // namespace pks2inp
