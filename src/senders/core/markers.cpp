/*
 * Turns host markers into records in one step and sends those records in another. CollectMarker
 * finds out what kind of body the marker is on, files it with a flexible body where that applies,
 * and lets the body's rules decide whether it is kept as read, kept without its placement or
 * dropped. Those rules also rewrite marker ids in the body records, which therefore have to exist
 * first. EmitMarker works from the stored record alone and does not go back to the host.
 */
#include "senders/core/markers.h"

#include <algorithm>

#include "access/objects.h"

namespace pks2inp {
namespace {

// What becomes of a marker, which depends on whether its body uses it.
enum class Listing { AsRead, InGlobalFrame, Dropped };

// The record whose flexible body is the body's "flex" child.
FlexBodyRecord* FindFlexBodyRecord(ModelTraversal& traversal, const Members& flex) {
  // Without a "flex" child, or without a record for it, the answer is null. CollectMarker then
  // attaches the marker to nothing but does not drop it for that reason.
  if (!flex) return nullptr;
  const auto position = traversal.flexBodyByFlexName.Find(flex.Object().GetFullVarname(false));
  return position ? &traversal.flexBodyRecords[*position] : nullptr;
}

// The answer points into the traversal's own records, so that what ApplyBodyRules changes through
// it stays changed. Rigid bodies are tried first, then flexible ones, then point masses.
BodyRecord* FindBodyRecord(ModelTraversal& traversal, int id) {
  if (const auto k = traversal.rigidBodyById.Find(id)) return &traversal.rigidBodyRecords[*k];
  if (const auto k = traversal.flexBodyById.Find(id)) return &traversal.flexBodyRecords[*k];
  if (const auto k = traversal.pointMassById.Find(id)) return &traversal.pointMassRecords[*k];
  return nullptr;
}

// False for a marker of the body's mass properties, which a flexible body does without.
bool AttachMarkerToFlexBody(FlexBodyRecord& body, pksIObject& marker, int id) {
  if (id == body.cmMarkerId || id == body.imMarkerId || id == body.spareMarkerId1 ||
      id == body.spareMarkerId2) {
    return false;
  }
  // The lprf marker is kept like the others but is left out of the attached ones.
  if (id != body.lprfMarkerId) AppendHandleCopy(body.attachedMarkers, marker);
  return true;
}

// The centre-of-mass marker takes the place of a marker that is dropped.
Listing ApplyBodyRules(BodyRecord& body, int id) {
  if (body.IsGround()) return Listing::AsRead;
  if (id == body.cmMarkerId && !body.useCm) return Listing::InGlobalFrame;
  if (id == body.imMarkerId && !body.useIm) {
    // With cm marker 10 and an unused im marker 11, the body's im id becomes 10 and marker 11 gets
    // no record, so the body does not refer to a marker that is never sent.
    body.imMarkerId = body.cmMarkerId;
    return Listing::Dropped;
  }
  if (id == body.lprfMarkerId && !body.useLprf) return Listing::InGlobalFrame;
  if (id == body.spareMarkerId2 && !body.useSpare2) return Listing::InGlobalFrame;
  if (id == body.spareMarkerId1 && !body.useSpare1) {
    body.spareMarkerId1 = body.cmMarkerId;
    return Listing::Dropped;
  }
  return Listing::AsRead;
}

}  // namespace

void CollectMarker(ModelTraversal& traversal, int /*index*/, int /*count*/, pksIObject& marker) {
  const Members m(marker);
  MarkerRecord record{m.Int("id"), marker.GetFullLocalVarname(), marker.GetFullLocalLabel()};
  // This comes before any marker is dropped, so the ids of dropped markers count towards the
  // maximum too.
  traversal.nextGeneratedMarkerId = std::max(traversal.nextGeneratedMarkerId, record.id);

  const Members body = m.Child("body");
  // A point mass is known by having a body without an "Ixx" member. The test for a flexible body
  // comes second, so a marker is never on both.
  record.onPointMass = body && !body.Has("Ixx");
  record.onFlexBody = !record.onPointMass && body.Flag("useflex");
  bool dropped = false;
  if (record.onFlexBody) {
    const Members flex = body.Child("flex");
    record.nodeId = m.Int("node_id");
    FlexBodyRecord* flexBody = FindFlexBodyRecord(traversal, flex);
    dropped = flexBody && !AttachMarkerToFlexBody(*flexBody, marker, record.id);
  }
  record.bodyId = body.Int("id");
  if (dropped) return;

  BodyRecord* owner = FindBodyRecord(traversal, record.bodyId);
  const Listing listing = owner ? ApplyBodyRules(*owner, record.id) : Listing::AsRead;
  if (listing == Listing::Dropped) return;
  // In the other case that is left, InGlobalFrame, the origin and axes keep the defaults of the
  // record and the host's values are not read.
  if (listing == Listing::AsRead) {
    record.origin = m.Point("origin");
    record.axes = {m.Point("xaxis", kUnitX), m.Point("yaxis", kUnitY), m.Point("zaxis", kUnitZ)};
  }
  traversal.markerRecords.push_back(std::move(record));
}

void EmitMarker(ModelTraversal& traversal, int count, int index, const MarkerRecord& record) {
  const AttachKind attachKind = record.onFlexBody    ? AttachKind::FlexBody
                                : record.onPointMass ? AttachKind::PointMass
                                                     : AttachKind::RigidBody;
  traversal.modelWriter.SendOffMarker({count, index}, {record.id, record.varname, record.label},
                                      record.bodyId, attachKind, record.nodeId, record.origin,
                                      record.axes);
}

}  // namespace pks2inp
