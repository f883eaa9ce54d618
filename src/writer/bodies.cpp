// Markers and rigid bodies.

#include "base/tables.h"
#include "writer/mbs_writer.h"

namespace pks2inp {
namespace {

// The index of a marker that the next rigid body has in a role. The first claim on a marker holds.
int ClaimMarker(MBS_Model& model, int markerId, MarkerUsage role) {
  const int index = model.markerById.Find(markerId).value_or(0);
  MBS_Marker& marker = model.markerTable[index];
  if (marker.bodyIndex < 0) {
    marker.bodyIndex = Count(model.rigidBodyTable);
    marker.usage = role;
    marker.onFlexBody = false;
  }
  return index;
}

}  // namespace

void MBS_Writer::SendOffMarker(ListPrefix list, const EntityTriple& entity, int bodyId,
                               AttachKind attachKind, int flexNodeId, Point3 origin,
                               const Orientation& orientation) {
  LogCount(list, "markers");
  if (list.IsFirst()) dataModel.markerTable.reserve(dataModel.markerTable.size() + list.count);
  dataModel.AddMarker({.name = entity.varname,
                       .label = entity.label,
                       .origin = origin,
                       .orientation = orientation,
                       .id = entity.id,
                       .bodyId = bodyId,
                       .onFlexBody = attachKind != AttachKind::RigidBody,
                       .flexNodeId = flexNodeId});
}

void MBS_Writer::SendOffRigidBody(ListPrefix list, const EntityTriple& entity, bool isGround,
                                  const BodyMarkers& markers, double mass, const Inertia& inertia,
                                  const InitialVelocities& velocities, int /*reserved*/) {
  LogCount(list, "rigid bodies");
  if (isGround && !dataModel.rigidBodyTable.empty()) {
    log.Line("WARNING: The ground body is not the first body: [",
             dataModel.rigidBodyTable.front().title, "] is grounded in its place!");
  }
  Rigid_Body body{mass, inertia, velocities, entity.id, isGround};
  body.title = Title(entity.label);
  body.cmMarkerIndex = ClaimMarker(dataModel, markers.cmMarkerId, MarkerUsage::CentreOfMass);
  if (body.cmMarkerIndex == 0 && !dataModel.rigidBodyTable.empty()) {  // the ground needs none
    WarnOfEntity(entity, Concat("has no centre of mass: marker ", markers.cmMarkerId,
                                " is not found and the ground takes its place"));
  }
  body.inertiaMarkerIndex = markers.imMarkerId == kUnset
                                ? kUnset
                                : ClaimMarker(dataModel, markers.imMarkerId, MarkerUsage::Inertia);
  if (markers.lprfMarkerId != kUnset) {
    body.lprfMarkerIndex = ClaimMarker(dataModel, markers.lprfMarkerId, MarkerUsage::Lprf);
  }
  dataModel.AddRigidBody(std::move(body));
}

}  // namespace pks2inp
