/*
 * Reads a graphic's type, tells whether it has a single id, and cuts a poly-beam into tube
 * segments. Collector and sender share the readers of types and segments, so the markers generated
 * for a graphic match what is sent for it.
 */
#include "senders/peripheral/graphic_types.h"

#include <utility>

#include "base/tables.h"
#include "senders/core/conventions.h"
#include "text/text.h"

namespace pks2inp {

GraphicType ReadGraphicType(const Members& m) {
  // An unknown text becomes Other, for which no graphic is sent.
  return CodeOf(ToUpper(m.Text("type")), GraphicType::Other,
                {{"CYLINDER", GraphicType::Cylinder},
                 {"SPHERE", GraphicType::Sphere},
                 {"BOX", GraphicType::Box},
                 {"OUTLINE", GraphicType::Outline},
                 {"SPRING", GraphicType::Spring},
                 {"TIRE", GraphicType::Tire},
                 {"TUBE", GraphicType::Tube},
                 {"MESH", GraphicType::Mesh},
                 {"SURFACE", GraphicType::Surface},
                 {"DEFORMABLECURVE", GraphicType::DeformableCurve},
                 {"DEFORMABLESURFACE", GraphicType::DeformableSurface}});
}

bool HasOneId(GraphicType type) {
  // Tires and tubes are not listed, because their cylinders take their ids from the list.
  return type == GraphicType::Sphere || type == GraphicType::Box || type == GraphicType::Outline ||
         type == GraphicType::Spring || type == GraphicType::Mesh;
}

Members TubePolyBeam(const Members& tube) {
  return tube.Text("itype") == "POLYBEAM" ? tube.Child("pbeam") : Members(ObjectHandle());
}

std::vector<TubeSegment> ReadTubeSegments(pksIObject& polyBeam) {
  const std::vector<Point3> points = CollectIndexedChildPoints(polyBeam, "pt", "", 0);
  HandleList bodies = CollectIndexedChildren(polyBeam, "body", 0);
  std::vector<TubeSegment> segments;
  // Segment i needs body i and points i and i + 1: four points with three bodies give three
  // segments, one point gives none.
  for (int i = 0; i < Count(bodies) && i + 1 < Count(points); ++i) {
    segments.push_back({Members(std::move(bodies[i])), points[i], points[i + 1]});
  }
  return segments;
}

}  // namespace pks2inp
