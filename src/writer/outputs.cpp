// Output requests.

#include "writer/mbs_writer.h"

namespace pks2inp {
namespace {

// The sender's marker id where a request names no side, or no reference marker.
constexpr int kNoMarker = -1;

// The count of the requests of a type that the deck measures with a connector of their own.
int* MeasuringCount(MBS_Model& model, std::string_view type) {
  return type == "DISPLACEMENT"   ? &model.displacementOutputCount
         : type == "VELOCITY"     ? &model.velocityOutputCount
         : type == "ACCELERATION" ? &model.accelerationOutputCount
                                  : nullptr;
}

}  // namespace

void MBS_Writer::SendOffOutputRequest(ListPrefix list, const EntityTriple& entity,
                                      std::string_view type, const RequestMarkers& markers,
                                      std::string_view requestLabel) {
  SendOffEntityOutputRequest(list, entity, type, "", 0, markers, requestLabel);
}

void MBS_Writer::SendOffEntityOutputRequest(ListPrefix list, const EntityTriple& entity,
                                            std::string_view type, std::string_view entityVarname,
                                            int entityId, const RequestMarkers& markers,
                                            std::string_view requestLabel) {
  if (list.IsFirst()) dataModel.outputRequestTable.reserve(list.count);
  MBS_OutputRequest& request = dataModel.outputRequestTable.emplace_back();
  dataModel.FillOutputConnectorHeader(request, entity, markers.iMarkerId, markers.jMarkerId);
  request.namesNoSide = markers.iMarkerId == kNoMarker && markers.jMarkerId == kNoMarker;
  const std::optional<int> reference = dataModel.markerById.Find(markers.refMarkerId);
  request.referenceMarkerIndex = reference.value_or(0);
  if (!reference && markers.refMarkerId != kNoMarker) {
    request.lostReferenceMarkerId = markers.refMarkerId;
  }
  request.type = type;
  request.requestLabel = requestLabel;
  request.title = Title(entity.label);
  request.entityName = entityVarname;
  request.entityId = entityId;

  if (type == "FORCE") ++dataModel.forceOutputCount;
  if (int* count = MeasuringCount(dataModel, type)) {
    ++*count;
    // Without a marker a request measures from the ground, which is no cause for a warning.
    if (request.markerI != 0) WarnIfUnattached(entity, {markers.iMarkerId});
    if (request.markerJ != 0) WarnIfUnattached(entity, {markers.jMarkerId});
  }
}

void MBS_Writer::SendOffRequestOutputId(int outputId) {
  if (!dataModel.outputRequestTable.empty()) {
    dataModel.outputRequestTable.back().outputId = outputId;
  }
}

}  // namespace pks2inp
