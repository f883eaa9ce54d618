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

// An inertia marker, found and not the centre of mass, that lies elsewhere. The deck turns the
// inertia into the axes of the centre of mass but does not move it.
bool IsAwayFromCentre(const MBS_Model& model, int inertiaMarkerIndex, int cmMarkerIndex) {
  if (inertiaMarkerIndex <= 0 || inertiaMarkerIndex == cmMarkerIndex) return false;
  return AbsoluteDifference(model.markerTable[inertiaMarkerIndex].origin,
                            model.markerTable[cmMarkerIndex].origin) > 1e-6;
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
  body.name = entity.varname;
  body.title = Title(entity.label);
  body.cmMarkerIndex = ClaimMarker(dataModel, markers.cmMarkerId, MarkerUsage::CentreOfMass);
  if (body.cmMarkerIndex == 0 && !dataModel.rigidBodyTable.empty()) {  // the ground needs none
    WarnOfEntity(entity, Concat("has no centre of mass: marker ", markers.cmMarkerId,
                                " is not found and the ground takes its place"));
  }
  body.inertiaMarkerIndex = markers.imMarkerId == kUnset
                                ? kUnset
                                : ClaimMarker(dataModel, markers.imMarkerId, MarkerUsage::Inertia);
  if (IsAwayFromCentre(dataModel, body.inertiaMarkerIndex, body.cmMarkerIndex)) {
    WarnOfEntity(entity, Concat("has its inertia given at marker ", markers.imMarkerId,
                                ", away from its centre of mass: the deck takes it about the "
                                "centre of mass"));
  }
  if (markers.lprfMarkerId != kUnset) {
    body.lprfMarkerIndex = ClaimMarker(dataModel, markers.lprfMarkerId, MarkerUsage::Lprf);
  }
  dataModel.AddRigidBody(std::move(body));
}

}  // namespace pks2inp
