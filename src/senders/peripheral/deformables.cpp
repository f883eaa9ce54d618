/*
 * Handles deformable curves and surfaces in two passes. CollectDeformable files a duplicated
 * handle with the ids of the point markers in the curve or surface list of the traversal, and the
 * two emitters later turn such a record into one writer call. Marker ids are settled while
 * collecting; spans, end types and the remaining values are read through the handle when emitting.
 */
#include "senders/peripheral/deformables.h"

#include "senders/core/conventions.h"

namespace pks2inp {
namespace {

// The item type picks the name stem of the children to gather: "marker_" for MARKER, "bpmrk_" for
// BODYPT. Another type yields an empty list, and the object is still recorded.
std::vector<int> ReadPointMarkerIds(pksIObject& deformable) {
  const std::string itype = Members(deformable).Text("itype");
  if (itype != "MARKER" && itype != "BODYPT") return {};
  return CollectIndexedChildIds(deformable, itype == "MARKER" ? "marker_" : "bpmrk_", "", 0);
}

// A text outside the table falls back to Natural.
SplineEnd ReadSplineEnd(const Members& m, std::string_view member) {
  return CodeOf(m.Shared().Text(member), SplineEnd::Natural,
                {{"PARABOLIC", SplineEnd::Parabolic},
                 {"PERIODIC", SplineEnd::Periodic},
                 {"CANTILEVER", SplineEnd::Cantilever}});
}

}  // namespace

void CollectDeformable(ModelTraversal& traversal, int /*index*/, int /*count*/,
                       pksIObject& deformable, DeformableKind kind) {
  std::vector<DeformableRecord>& records = kind == DeformableKind::Curve
                                               ? traversal.deformableCurveRecords
                                               : traversal.deformableSurfaceRecords;
  records.push_back({ObjectHandle::Duplicate(deformable), ReadPointMarkerIds(deformable)});
}

// One end type holds for the whole surface. The unused counters come as count, index here but as
// index, count in CollectDeformable; both are int, so a mix-up would compile.
void EmitDeformableSurface(ModelTraversal& traversal, int /*count*/, int /*index*/,
                           const DeformableRecord& record) {
  const Members m(*record.handle);
  const EntityTriple entity = ReadEntity(m);
  SplineEnd end = ReadSplineEnd(m, "end_type");
  if (end == SplineEnd::Cantilever) end = SplineEnd::Natural;  // only a curve has such an end
  const int rowCount = m.Int("numrows");
  const int columnCount = m.Int("numcols");
  const double uSpan = m.ExactReal("uspan");
  const double vSpan = m.ExactReal("vspan");
  traversal.modelWriter.SendOffDeformableSurface(entity, end, rowCount, columnCount,
                                                 record.pointMarkerIds, uSpan, vSpan, {});
}

// The two ends are read separately, and CANTILEVER is kept here.
void EmitDeformableCurve(ModelTraversal& traversal, int /*count*/, int /*index*/,
                         const DeformableRecord& record) {
  const Members m(*record.handle);
  const EntityTriple entity = ReadEntity(m);
  const SplineEnd leftEnd = ReadSplineEnd(m, "end_type_left");
  const SplineEnd rightEnd = ReadSplineEnd(m, "end_type_right");
  const double uSpan = m.ExactReal("uspan");
  const double leftLambda = m.ExactReal("lambda_left");
  const double rightLambda = m.ExactReal("lambda_right");
  traversal.modelWriter.SendOffDeformableCurve(entity, leftEnd, rightEnd, record.pointMarkerIds,
                                               uSpan, leftLambda, rightLambda,
                                               m.ExactReal("tension"));
}

}  // namespace pks2inp
