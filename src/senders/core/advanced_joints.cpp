#include "senders/core/advanced_joints.h"

#include "senders/core/conventions.h"
#include "text/text.h"

namespace pks2inp {
namespace {

// A joint with a curve or surface on both sides numbers their members: side is "1", "2" or "".
StartPosition ReadStartPosition(const Members& m, std::string_view side) {
  return {
      m.Flag(Concat("ic_use_xyz", side)),
      m.Vector(Concat("ic_x_disp", side), Concat("ic_y_disp", side), Concat("ic_z_disp", side))};
}

std::array<StartPosition, 2> ReadStartPositions(const Members& m) {
  return {ReadStartPosition(m, "1"), ReadStartPosition(m, "2")};
}

StartVelocity ReadStartVelocity(const Members& m, std::string_view side) {
  return {m.Flag(Concat("ic_use_vel", side)), m.Real(Concat("ic_vel", side))};
}

// The I marker and the bodies are read before the type, the other ends after it.
ConnectorQuadruple ReadPointEnds(const Members& m, const ConnectorQuadruple& known) {
  return {known.iMarkerId, m.Int("rm.id"), known.body1Id, known.body2Id};
}

ConnectorQuadruple ReadShapeEnds(const Members& m, const ConnectorQuadruple& known) {
  return {m.Int("rm1.id"), m.Int("rm2.id"), known.body1Id, known.body2Id};
}

}  // namespace

void EmitAdvancedJoint(ModelTraversal& traversal, int index, int count, pksIObject& joint) {
  Model_API& writer = traversal.modelWriter;
  const Members m(joint);
  const ListPrefix list{count, index};  // all seven types form one list
  const int id = m.Int("id");
  ConnectorQuadruple known{.iMarkerId = m.Int("i.id"), .body1Id = m.Int("b1.id")};
  const EntityTriple entity{id, joint.GetFullLocalVarname(), joint.GetFullLocalLabel()};
  const std::string type = m.Text("type");
  if (!type.starts_with("PointToDeformable")) known.body2Id = m.Int("b2.id");
  if (type == "PointToCurveJoint") {
    const ConnectorQuadruple ends = ReadPointEnds(m, known);
    const int curveId = m.Int("crv.id");
    const StartPosition position = ReadStartPosition(m, "");
    const StartVelocity velocity = ReadStartVelocity(m, "");
    writer.SendOffPointToCurveJoint(list, entity, ends, curveId, position, velocity);
  } else if (type == "CurveToCurveJoint") {
    const ConnectorQuadruple ends = ReadShapeEnds(m, known);
    const int curve1Id = m.Int("crv1.id");
    const int curve2Id = m.Int("crv2.id");
    const std::array<StartPosition, 2> positions = ReadStartPositions(m);
    const std::array<StartVelocity, 2> velocities = {ReadStartVelocity(m, "1"),
                                                     ReadStartVelocity(m, "2")};
    writer.SendOffCVCVJoint(list, entity, ends, curve1Id, curve2Id, positions, velocities, false);
  } else if (type == "PointToSurfaceJoint") {
    const ConnectorQuadruple ends = ReadPointEnds(m, known);
    const int surfaceId = m.Int("surf.id");
    writer.SendOffPTSFJoint(list, entity, ends, surfaceId, ReadStartPosition(m, ""));
  } else if (type == "CurveToSurfaceJoint") {
    const ConnectorQuadruple ends = ReadShapeEnds(m, known);
    const int curveId = m.Int("crv.id");
    const int surfaceId = m.Int("surf.id");
    writer.SendOffCVSFJoint(list, entity, ends, curveId, surfaceId, ReadStartPositions(m));
  } else if (type == "SurfaceToSurfaceJoint") {
    const ConnectorQuadruple ends = ReadShapeEnds(m, known);
    const int surface1Id = m.Int("surf1.id");
    const int surface2Id = m.Int("surf2.id");
    writer.SendOffSFSFJoint(list, entity, ends, surface1Id, surface2Id, ReadStartPositions(m));
  } else if (type == "PointToDeformableCurveJoint") {
    writer.SendOffPointToDeformableCurveJoint(entity, known.iMarkerId, m.Int("crv.id"));
  } else if (type == "PointToDeformableSurfaceJoint") {
    writer.SendOffPointToDeformableSurfaceJoint(entity, known.iMarkerId, m.Int("surf.id"));
  } else {
    WarnOfUnknownType(m);
  }
}

void EmitUserConstraint(ModelTraversal& traversal, int /*index*/, int /*count*/,
                        pksIObject& constraint) {
  const Members m(constraint);
  const EntityTriple entity = ReadShortEntity(m);
  traversal.modelWriter.SendOffUserConstraint(entity, ReadUserSubroutine(m, "UCOSUB"));
}

void EmitGear(ModelTraversal& traversal, int /*index*/, int /*count*/, pksIObject& gear) {
  const Members m(gear);
  const EntityTriple entity{m.Int("id"), gear.GetVarname(), m.Text("label")};
  const int joint1Id = m.Int("j1.id");
  const int joint2Id = m.Int("j2.id");
  traversal.modelWriter.SendOffGear(entity, joint1Id, joint2Id, m.Int("cv.id"));
}

}  // namespace pks2inp
