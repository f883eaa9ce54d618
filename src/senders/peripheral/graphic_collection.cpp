/*
 * Works out the markers that place a host graphic and records the graphic with their ids.
 * CollectGraphic reads the type and lets a GraphicPlacer find existing host markers or append new
 * ones to the traversal's marker records; then the graphic's record and its index by id are added.
 * The order of the ids matters, because the sender picks them by position: a spring's ends, a
 * tire's cylinders, a tube's segments. An absent result drops the graphic, while an empty list
 * records it without markers.
 */
#include "senders/peripheral/graphic_collection.h"

#include <cmath>
#include <optional>
#include <utility>

#include "senders/core/conventions.h"
#include "senders/peripheral/frames.h"
#include "senders/peripheral/graphic_types.h"
#include "text/numbers.h"
#include "text/text.h"

namespace pks2inp {
namespace {

using MarkerIds = std::vector<int>;

// Where the seven cylinders of a tire start, along its axis.
constexpr double TireMarkerOffsets[] = {-95.0, -120.0, 95.0, -121.0, 120.0, -121.0, 80.0};

struct MarkerName {
  std::string varname;
  std::string label;
};

// How an outline names its points and their bodies, and how that shows in its markers' names.
struct OutlinePoints {
  std::string_view point;
  std::string_view body;
  std::string_view varnamePrefix;
  std::string_view labelPrefix;
};

Orientation AxesAlong(Point3 zDirection) { return FrameFromAxes(zDirection, 'z', {}, kNoAxis); }

// Finds or generates the markers that place one graphic.
class GraphicPlacer {
 public:
  GraphicPlacer(ModelTraversal& traversal, pksIObject& graphic)
      : traversal(traversal), m(graphic), shared(m.Shared()) {}

  // Nothing for a graphic that cannot be drawn.
  std::optional<MarkerIds> Place(GraphicType type) {
    switch (type) {
      case GraphicType::Cylinder:
        return MarkerIds{PlaceCylinder()};
      case GraphicType::Sphere:
        return MarkerIds{PlaceSphere()};
      case GraphicType::Box:
        return MarkerIds{PlaceBox()};
      case GraphicType::Outline:
        return PlaceOutline();
      case GraphicType::Spring:
        // A braced list is evaluated left to right, so end 1 gets its marker before end 2.
        return MarkerIds{PlaceSpringEnd(1, "spdp.i"), PlaceSpringEnd(2, "spdp.j")};
      case GraphicType::Tire:
        return PlaceTire();
      case GraphicType::Tube:
        return PlaceTube();
      case GraphicType::Mesh:
        return MarkerIds{PlaceMesh()};
      // Surfaces, deformable graphics and unknown types get no marker but are still recorded.
      default:
        return MarkerIds();
    }
  }

 private:
  // Lists a new marker and answers its id.
  int Generate(MarkerName name, const Members& body, Point3 origin, const Orientation& axes = {}) {
    // The counter is advanced before use and lives in the traversal, so numbering runs on from one
    // graphic to the next.
    traversal.nextGeneratedMarkerId = OffsetId(traversal.nextGeneratedMarkerId, 1);
    traversal.markerRecords.push_back({.id = traversal.nextGeneratedMarkerId,
                                       .varname = std::move(name.varname),
                                       .label = std::move(name.label),
                                       .bodyId = body.Int("id"),
                                       .onFlexBody = body.Flag("useflex"),
                                       .onPointMass = !body.Has("Ixx"),
                                       .origin = origin,
                                       .axes = axes});
    return traversal.nextGeneratedMarkerId;
  }

  // The name of the marker for a part of the graphic, given as in a varname and as in a label.
  MarkerName Name(std::string_view varname, std::string_view label) const {
    // Varname g and label G give "g_center_marker" and "G - Center Marker" for the center.
    return {Concat(m.Object().GetVarname(), '_', varname, "_marker"),
            Concat(m.Object().GetLabel(), " - ", label, " Marker")};
  }

  MarkerName CenterName() const { return Name("center", "Center"); }

  // The direction of alignment method 1 or 2.
  Point3 Alignment(int method) const {
    // POINT gives the vector from the graphic's origin to the point: origin (1,0,0) and point
    // (1,0,5) give (0,0,5). The length is not normalized here; FrameFromAxes and PlaceTire do
    // that.
    if (shared.Text(Concat("align_meth", method)) != "POINT") {
      return m.Point(Concat("align_vec", method));
    }
    const Point3 point = m.Point(Concat("align_pt", method));
    return point - m.Point("origin");
  }

  char AxisLetter(std::string_view member) const {
    // Calling front() on an empty string is undefined, hence the default.
    const std::string text = shared.Text(member);
    return text.empty() ? 'Z' : text.front();
  }

  int PlaceCylinder() {
    const Orientation axes = AxesAlong(Alignment(1));
    const double offset = shared.Real("offset");
    Point3 origin = m.Point("origin");
    // The z axis is a unit vector, so the offset is a true distance: direction (0,0,2) with offset
    // 10 moves the origin by (0,0,10).
    if (std::abs(offset) > 1e-8) origin = origin + offset * axes.zAxis;
    const Members body = m.Child("body");
    return Generate(CenterName(), body, origin, axes);
  }

  int PlaceSphere() {
    const Members body = m.Child("body");
    const Point3 origin = m.Point("origin");
    return Generate(CenterName(), body, origin);
  }

  int PlaceBox() {
    const std::string itype = shared.Text("itype");
    const Members body = m.Child("body");
    const Point3 origin = m.Point("origin");
    // Each axis is read as its letter, then its direction.
    if (itype == "FACE") {
      // The box stands on a face, with its height running from "origin" to "origin2". The sender
      // draws it as a center box, so the marker goes half-way: from (0,0,0) to (0,0,10) it lies at
      // (0,0,5).
      const Point3 height = m.Point("origin2") - origin;
      const char letter = AxisLetter("ornt_dir2");
      const Orientation axes = FrameFromAxes(height, 'Z', Alignment(2), letter);
      return Generate(CenterName(), body, origin + Length(height) / 2.0 * axes.zAxis, axes);
    }
    // A type other than these two is placed the same way, under an empty varname and label.
    const MarkerName name = itype == "CENTER"   ? CenterName()
                            : itype == "CORNER" ? Name("corner", "Corner")
                                                : MarkerName();
    const char primaryLetter = AxisLetter("ornt_dir1");
    const Point3 primary = Alignment(1);
    const char secondaryLetter = AxisLetter("ornt_dir2");
    const Point3 secondary = Alignment(2);
    return Generate(name, body, origin,
                    FrameFromAxes(primary, primaryLetter, secondary, secondaryLetter));
  }

  MarkerIds PlaceOutline() {
    const std::string itype = m.Text("itype");
    if (itype == "MARKER") return CollectIndexedChildIds(m.Object(), "marker_", "", 0);
    if (itype == "BODYPT") return PlacePoints({"p_", "body_", "", ""});
    if (itype == "POLYBEAM") return PlacePoints({"pbeam.pt", "pbeam.body", "pbeam_", "Polybeam "});
    // Among the types that end here is ADV_JOINT_CRV, which the sender places by the joint's own
    // marker.
    return {};
  }

  MarkerIds PlacePoints(const OutlinePoints& points) {
    MarkerIds ids;
    for (int n = 0;; ++n) {
      const std::string point = Concat(points.point, n);
      const std::string body = Concat(points.body, n);
      // The first gap ends the list: p_0, p_1 and p_3 with their bodies give two markers.
      if (!m.Has(point) || !m.Has(body)) return ids;
      const MarkerName name = Name(Concat(points.varnamePrefix, point, '_', body),
                                   Concat(points.labelPrefix, "Point ", n, " Body ", n));
      const Members owner = m.Child(body);
      ids.push_back(Generate(name, owner, m.Point(point)));
    }
  }

  // The spring-damper's own marker serves where the drawing ends on it.
  int PlaceSpringEnd(int end, std::string_view markerPath) {
    const Members marker = m.Child(markerPath);
    const Point3 point = m.Point(Concat('p', end));
    // Within 1e-4 of the marker's origin the host's id is reused and nothing is generated. End 1
    // compares "p1" with "spdp.i", and otherwise puts a new marker on "spdp.b1".
    if (Length(point - marker.Point("origin")) < 1e-4) return marker.Int("id");
    return Generate(Name(Concat("point", end), Concat("Point ", end)),
                    m.Child(Concat("spdp.b", end)), point);
  }

  // On a body that uses its own reference frame, the markers of tires and tubes are given in that
  // frame, unlike all others.
  std::optional<MarkerIds> PlaceTire() {
    const Members body = m.Child("body");
    // Without a body the graphic is dropped before a marker has been generated, so none is left
    // behind.
    if (!body) return std::nullopt;
    Point3 centre = m.Point("origin");
    Point3 axis = Normalize(Alignment(1));
    if (body.Shared().Flag("uselprf")) {
      // A point takes the shift and the turn, a direction the turn alone.
      centre = TransformPointByLprf(centre, body, false);
      axis = RotateByLprf(axis, body, false);
    }
    MarkerIds ids;
    for (const double offset : TireMarkerOffsets) {
      // The marker's z axis looks at the centre, so it runs along the tire's axis for a negative
      // offset and against it for a positive one; the signs of the sender's lengths rely on this.
      // From -95 a length of 190 reaches 95.
      const Point3 origin = centre + offset * axis;
      const Point3 aside = origin + 500.0 * MakePerpendicular(axis);
      ids.push_back(Generate(Name("tire", "Tire"), body, origin,
                             FrameFromThreePoints(origin, centre, aside)));
    }
    return ids;
  }

  std::optional<MarkerIds> PlaceTube() {
    const Members polyBeam = TubePolyBeam(m);
    if (!polyBeam) return std::nullopt;
    MarkerIds ids;
    // The sender reads the segments again through the same function, so marker n and cylinder n
    // belong to the same segment.
    for (const TubeSegment& segment : ReadTubeSegments(polyBeam.Object())) {
      Point3 origin = segment.start;
      Point3 axis = Normalize(segment.end - segment.start);
      if (segment.body.Flag("uselprf")) {
        origin = TransformPointByLprf(origin, segment.body, false);
        axis = RotateByLprf(axis, segment.body, false);
      }
      ids.push_back(Generate(Name("tube", "Tube"), segment.body, origin, AxesAlong(axis)));
    }
    return ids;
  }

  // The marker in whose frame the nodes of a mesh are given.
  Members MeshFrame() const {
    // A body that does not use its own frame falls through to the global frame.
    const std::string method = shared.Text("align_meth1");
    if (method == "MARKER") return m.Child("align_mrk1");
    if ((method == "BODY" || method == "PART") && m.Flag("align_b1.uselprf")) {
      return m.Child("align_b1.lprf");
    }
    return Members(traversal.hostModel).Child("Global_Frame");
  }

  // A frame on another body is copied, since the mesh moves with its own.
  int PlaceMesh() {
    const Members frame = MeshFrame();
    const std::string frameBodyId = frame.Text("body.id");
    if (frameBodyId == m.Text("body.id")) return frame.Int("id");
    const std::string frameVarname = frame ? frame.Object().GetVarname() : "";
    const MarkerName name = Name(frameVarname, frame ? frame.Object().GetLabel() : "");
    const Members body = m.Child("body");
    const Point3 origin = frame.Point("origin");
    return Generate(name, body, origin, ReadAxes(frame));
  }

  ModelTraversal& traversal;
  // Must stay declared before shared, whose initializer reads it.
  const Members m;
  const Members shared;
};

}  // namespace

void CollectGraphic(ModelTraversal& traversal, int /*index*/, int /*count*/, pksIObject& graphic) {
  const Members m(graphic);
  const GraphicType type = ReadGraphicType(m.Shared());
  std::optional<MarkerIds> markerIds = GraphicPlacer(traversal, graphic).Place(type);
  if (!markerIds) return;
  GraphicRecord record{ObjectHandle::Duplicate(graphic), m.Int("id"), std::move(*markerIds),
                       ParseIntList(m.Text("idstring"))};
  // Ids 7, 8 and 9 shrink to 7; an empty list grows to a single 0.
  if (HasOneId(type)) record.idstringIds.resize(1);
  // Before the push_back, size() is the index that the new record will get. The id is also read
  // here before the record is moved from.
  traversal.graphicById.Add(record.id, traversal.graphicRecords.size());
  traversal.graphicRecords.push_back(std::move(record));
}

}  // namespace pks2inp
