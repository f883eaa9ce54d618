/*
 * Sends a collected graphic to the solver's writer. EmitGraphic raises the traversal's highest
 * graphic id to cover the ids in the record, then a short-lived GraphicSender reads the type again
 * and calls the matching send method. Most dimensions come from the host object through the
 * record's handle, while the collector's marker ids, picked by position, give the places. Tires
 * and tubes become a row of cylinders; graphics of advanced joints and deformables refer to a
 * curve or surface by its id instead of carrying its shape.
 */
#include "senders/peripheral/graphics.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "base/tables.h"
#include "senders/core/conventions.h"
#include "senders/peripheral/graphic_types.h"
#include "text/numbers.h"

namespace pks2inp {
namespace {

constexpr int kRefinement = 3;
constexpr int kLeastCurveSegments = 100;

// A negative length runs against the marker's z axis. The third marker stands at 95 on the tire's
// axis and looks back at the centre, so its length of -25 leads outward to 120.
struct TireCylinder {
  double radius1;
  double radius2;
  double length;
};

// One for each of a tire's markers. A tire has this size whatever the model's units.
constexpr std::array<TireCylinder, 7> TireCylinderTable = {{
    {360.0, 360.0, 190.0},
    {360.0, 310.0, 25.0},
    {310.0, 360.0, -25.0},
    {310.0, 240.0, 1.0},
    {240.0, 310.0, -1.0},
    {210.0, 240.0, 40.0},
    {240.0, 210.0, -40.0},
}};

// The corners of a mesh's triangles, nine reals for each; a quadrilateral makes two. A face that is
// incomplete or names a node that is not there is left out.
std::vector<double> ReadVertices(pksIGMesh& mesh) {
  std::vector<float> coordinates;
  std::vector<std::uint32_t> triangles;
  std::vector<std::uint32_t> quadrilaterals;
  mesh.GetNodeCoordinatesArray(coordinates, true);
  mesh.GetTriaNodeIdxArray(triangles);
  mesh.GetQuadNodeIdxArray(quadrilaterals);

  std::vector<double> vertices;
  // Splits a face into a fan around its first corner: quadrilateral 0 1 2 3 gives triangles 0 1 2
  // and 0 2 3, thus 18 reals.
  const auto addFaces = [&](std::span<const std::uint32_t> nodes, std::size_t corners) {
    for (; nodes.size() >= corners; nodes = nodes.subspan(corners)) {
      // Indices count from zero, with three coordinates to a node: 12 coordinates allow 0 to 3.
      // The check must precede the subspan of the coordinates below, which could otherwise reach
      // past the array.
      if (std::ranges::max(nodes.first(corners)) >= coordinates.size() / 3) continue;
      for (std::size_t last = 2; last < corners; ++last) {
        for (const std::size_t node : {nodes[0], nodes[last - 1], nodes[last]}) {
          const std::span<const float> position = std::span(coordinates).subspan(3 * node, 3);
          vertices.insert(vertices.end(), position.begin(), position.end());
        }
      }
    }
  };
  addFaces(triangles, 3);
  addFaces(quadrilaterals, 4);
  return vertices;
}

// The members of an advanced joint that give one of its curves or surfaces, and what carries it.
struct JointShape {
  std::string_view body;
  std::string_view marker;
  std::string_view shape;
};

// The choice of first or second matters for a curve-to-curve joint alone; the other two types hold
// a single curve. For an unknown joint type the result is empty and the caller sends nothing.
std::optional<JointShape> CurveOfJoint(std::string_view jointType, bool first) {
  if (jointType == "PointToCurveJoint") return JointShape{"b2", "rm", "crv"};
  if (jointType == "CurveToSurfaceJoint") return JointShape{"b1", "rm1", "crv"};
  if (jointType != "CurveToCurveJoint") return std::nullopt;
  return first ? JointShape{"b1", "rm1", "crv1"} : JointShape{"b2", "rm2", "crv2"};
}

// In a CurveToSurfaceJoint the surface is on b2 with rm2, while CurveOfJoint finds the curve on b1
// with rm1.
std::optional<JointShape> SurfaceOfJoint(std::string_view jointType, bool first) {
  if (jointType == "PointToSurfaceJoint") return JointShape{"b2", "rm", "surf"};
  if (jointType == "CurveToSurfaceJoint") return JointShape{"b2", "rm2", "surf"};
  if (jointType != "SurfaceToSurfaceJoint") return std::nullopt;
  return first ? JointShape{"b1", "rm1", "surf1"} : JointShape{"b2", "rm2", "surf2"};
}

// Keeps references to the writer and the record, so both must outlive it.
class GraphicSender {
 public:
  GraphicSender(Model_API& writer, const GraphicRecord& record)
      : writer(writer), record(record), m(*record.handle), shared(m.Shared()) {}

  void Send() const {
    // The collector used the same function, so the stored marker ids fit the branch taken.
    switch (ReadGraphicType(shared)) {
      case GraphicType::Cylinder:
        return SendCylinder();
      case GraphicType::Sphere:
        return SendSphere();
      case GraphicType::Box:
        return SendBox();
      case GraphicType::Outline:
        if (m.Text("itype") == "ADV_JOINT_CRV") return SendJointCurve();
        return writer.SendOffOutlineGraphic(record.id, record.generatedMarkerIds);
      case GraphicType::Spring:
        return SendSpring();
      case GraphicType::Tire:
        return SendTire();
      case GraphicType::Tube:
        return SendTube();
      case GraphicType::Mesh:
        return SendMesh();
      case GraphicType::Surface:
        if (m.Text("itype") == "ADV_JOINT_SURF") SendJointSurface();
        return;
      case GraphicType::DeformableCurve:
        return SendDeformableCurve();
      case GraphicType::DeformableSurface:
        return SendDeformableSurface();
      case GraphicType::Other:
        return;
    }
  }

 private:
  // The collector has made as many as are asked for, unless the host refused it a member.
  int MarkerId(int position) const {
    // A position past the end answers kUnset rather than reading outside the vector.
    const std::vector<int>& ids = record.generatedMarkerIds;
    return position < Count(ids) ? ids[position] : kUnset;
  }

  GraphicPlacement Placement() const { return {record.id, m.Int("body.id"), MarkerId(0)}; }

  // Each cylinder of a graphic has an id and a marker of its own.
  GraphicPlacement CylinderPlacement(int position, const Members& body) const {
    // With two listed ids, the third cylinder takes an id derived from the graphic's own by the
    // offset 2.
    const std::vector<int>& ids = record.idstringIds;
    return {position < Count(ids) ? ids[position] : OffsetId(record.id, position), body.Int("id"),
            MarkerId(position)};
  }

  GraphicPlacement JointPlacement(const Members& joint, const JointShape& members) const {
    return {record.id, joint.Child(members.body).Int("id"), joint.Child(members.marker).Int("id")};
  }

  // The sphere passes it three times, the spring once: radius 5 gives 10.
  double Diameter() const { return 2.0 * shared.ExactReal("radius"); }
  bool IsMaterialInside() const { return shared.Flag("is_material_inside"); }

  void SendCylinder() const {
    const GraphicPlacement placement = CylinderPlacement(0, m.Child("body"));
    const double r1 = shared.ExactReal("r1");
    const double r2 = shared.ExactReal("r2");
    // The automatic length is read from the graphic itself, the given one through shared.
    const double length = shared.Flag("useautolen") ? m.Real("autolen") : shared.Real("length");
    const CylinderCaps caps = CodeOf(shared.Text("cap_flag"), CylinderCaps::None,
                                     {{"CAPBOTH", CylinderCaps::Both},
                                      {"CAPEND", CylinderCaps::End},
                                      {"CAPBEGIN", CylinderCaps::Begin}});
    // "r2" comes first.
    writer.SendOffCylinderGraphic(placement, r2, r1, length, caps, kRefinement, IsMaterialInside());
  }

  void SendSphere() const {
    const GraphicPlacement placement = Placement();
    const double d = Diameter();
    writer.SendOffSphereGraphic(placement, {d, d, d}, kRefinement, IsMaterialInside());
  }

  void SendBox() const {
    const GraphicPlacement placement = Placement();
    const std::string itype = shared.Text("itype");
    Point3 lengths{shared.ExactReal("lengthx"), shared.ExactReal("lengthy")};
    // A box given by its face measures z from "origin" to "origin2", as does a type other than
    // CENTER and CORNER. For (0,0,0) and (0,0,10) z is 10, and the collector has put the marker of
    // a FACE box at its middle, at 5.
    if (itype == "CENTER" || itype == "CORNER") {
      lengths.z = shared.ExactReal("lengthz");
    } else {
      const Point3 origin = m.Point("origin");
      lengths.z = Length(m.Point("origin2") - origin);
    }
    // FACE belongs with CENTER, because the collector has moved its marker to the middle of the
    // box.
    if (itype == "CENTER" || itype == "FACE") {
      writer.SendOffCenterBoxGraphic(placement, lengths, IsMaterialInside());
    } else {
      writer.SendOffCornerBoxGraphic(placement, lengths, IsMaterialInside());
    }
  }

  void SendSpring() const {
    const int coilCount = shared.Int("num_coils");
    writer.SendOffSpringGraphic(record.id, MarkerId(0), MarkerId(1), coilCount, Diameter(), {});
  }

  void SendTire() const {
    const Members body = m.Child("body");
    // Row i goes with marker i, so the order of the table must match that of the offsets in the
    // collector.
    for (int i = 0; i < Count(TireCylinderTable); ++i) {
      const TireCylinder& cylinder = TireCylinderTable[i];
      const GraphicPlacement placement = CylinderPlacement(i, body);
      writer.SendOffCylinderGraphic(placement, cylinder.radius1, cylinder.radius2, cylinder.length,
                                    CylinderCaps::None, kRefinement, IsMaterialInside());
    }
  }

  void SendTube() const {
    const Members polyBeam = TubePolyBeam(m);
    if (!polyBeam) return;
    const double radius = polyBeam.Real("OD") / 2.0;
    const std::vector<TubeSegment> segments = ReadTubeSegments(polyBeam.Object());
    for (int i = 0; i < Count(segments); ++i) {
      // The length is measured between global points, so it does not depend on the frame in which
      // the marker was placed.
      writer.SendOffCylinderGraphic(CylinderPlacement(i, segments[i].body), radius, radius,
                                    Length(segments[i].end - segments[i].start), CylinderCaps::None,
                                    kRefinement, true);
    }
  }

  void SendMesh() const {
    auto* mesh = dynamic_cast<pksIGMesh*>(record.handle.Get());
    // An object typed as a mesh that does not offer the mesh interface is skipped.
    if (!mesh) return;
    const GraphicPlacement placement = Placement();
    const std::vector<double> vertices = ReadVertices(*mesh);
    if (vertices.empty()) return;
    // An unlisted level counts as Conservative.
    const MeshCoarsening level =
        CodeOf(m.Text("mesh_coarsening_level"), MeshCoarsening::Conservative,
               {{"NONE", MeshCoarsening::None},
                {"AVERAGE", MeshCoarsening::Average},
                {"AGRESSIVE", MeshCoarsening::Aggressive}});  // the host's spelling
    writer.SendOffMeshGraphic(placement, level, vertices, true);
  }

  void SendJointCurve() const {
    const Members joint = m.Child("advjoint");
    const std::string jointType = joint.Text("type");
    const auto members = CurveOfJoint(jointType, m.Text("curve_sel") == "CURVE1");
    if (!members) return;
    const GraphicPlacement placement = JointPlacement(joint, *members);
    const Members curve = joint.Child(members->shape);
    const int curveId = curve.Int("id");
    // The points make one segment fewer than their number, raised to at least 100: 11 points give
    // 100, 201 points give 200.
    const int pointCount = Count(SplitRealList(curve.Text("x")));
    writer.SendOffCurveGraphic(placement, curveId, std::max(pointCount - 1, kLeastCurveSegments));
  }

  void SendJointSurface() const {
    const Members joint = m.Child("advjoint");
    const std::string jointType = joint.Text("type");
    const auto members = SurfaceOfJoint(jointType, m.Text("surf_sel") == "SURF1");
    if (!members) return;
    const GraphicPlacement placement = JointPlacement(joint, *members);
    const int surfaceId = joint.Child(members->shape).Int("id");
    // An id of 0 for the body, the marker or the surface drops the graphic.
    if (placement.bodyId == 0 || placement.markerId == 0 || surfaceId == 0) return;
    const int uSegmentCount = m.Int("num_u_segs");
    writer.SendOffSurfaceGraphic(placement, surfaceId, uSegmentCount, m.Int("num_v_segs"));
  }

  void SendDeformableCurve() const {
    // No body or marker is passed: the graphic refers to the deformable curve by id.
    const int curveId = m.Int("defcurve.id");
    writer.SendOffDeformableCurveGraphic(record.id, curveId, m.Int("num_segs"));
  }

  void SendDeformableSurface() const {
    const int surfaceId = m.Int("defsurf.id");
    const int uSegmentCount = m.Int("num_u_segs");
    writer.SendOffDeformableSurfaceGraphic(record.id, surfaceId, uSegmentCount,
                                           m.Int("num_v_segs"));
  }

  Model_API& writer;
  const GraphicRecord& record;
  const Members m;
  const Members shared;
};

}  // namespace

void EmitGraphic(ModelTraversal& traversal, int /*count*/, int /*index*/,
                 const GraphicRecord& record) {
  // The listed ids count toward the maximum even where the sender then sends nothing.
  for (const int id : record.idstringIds) {
    traversal.maxGraphicId = std::max(traversal.maxGraphicId, id);
  }
  GraphicSender(traversal.modelWriter, record).Send();
}

}  // namespace pks2inp
