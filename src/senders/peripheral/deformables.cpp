#include "senders/peripheral/deformables.h"

#include "senders/core/conventions.h"

namespace pks2inp {
namespace {

std::vector<int> ReadPointMarkerIds(pksIObject& deformable) {
  const std::string itype = Members(deformable).Text("itype");
  if (itype != "MARKER" && itype != "BODYPT") return {};
  return CollectIndexedChildIds(deformable, itype == "MARKER" ? "marker_" : "bpmrk_", "", 0);
}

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

void EmitDeformableSurface(ModelTraversal& traversal, int /*count*/, int /*index*/,
                           const DeformableRecord& record) {
  const Members m(*record.handle);
  SplineEnd end = ReadSplineEnd(m, "end_type");
  if (end == SplineEnd::Cantilever) end = SplineEnd::Natural;  // only a curve has such an end
  traversal.modelWriter.SendOffDeformableSurface(ReadEntity(m), end, m.Int("numrows"),
                                                 m.Int("numcols"), record.pointMarkerIds,
                                                 m.ExactReal("uspan"), m.ExactReal("vspan"), {});
}

void EmitDeformableCurve(ModelTraversal& traversal, int /*count*/, int /*index*/,
                         const DeformableRecord& record) {
  const Members m(*record.handle);
  traversal.modelWriter.SendOffDeformableCurve(
      ReadEntity(m), ReadSplineEnd(m, "end_type_left"), ReadSplineEnd(m, "end_type_right"),
      record.pointMarkerIds, m.ExactReal("uspan"), m.ExactReal("lambda_left"),
      m.ExactReal("lambda_right"), m.ExactReal("tension"));
}

}  // namespace pks2inp
