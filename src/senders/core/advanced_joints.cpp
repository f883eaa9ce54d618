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

ConnectorQuadruple ReadPointEnds(const Members& m) {
  return {m.Int("i.id"), m.Int("rm.id"), m.Int("b1.id"), m.Int("b2.id")};
}

ConnectorQuadruple ReadShapeEnds(const Members& m) {
  return {m.Int("rm1.id"), m.Int("rm2.id"), m.Int("b1.id"), m.Int("b2.id")};
}

}  // namespace

void EmitAdvancedJoint(ModelTraversal& traversal, int index, int count, pksIObject& joint) {
  Model_API& writer = traversal.modelWriter;
  const Members m(joint);
  const ListPrefix list{count, index};  // all seven types form one list
  const EntityTriple entity = ReadEntity(m);
  const std::string type = m.Text("type");
  if (type == "PointToCurveJoint") {
    writer.SendOffPointToCurveJoint(list, entity, ReadPointEnds(m), m.Int("crv.id"),
                                    ReadStartPosition(m, ""), ReadStartVelocity(m, ""));
  } else if (type == "CurveToCurveJoint") {
    writer.SendOffCVCVJoint(list, entity, ReadShapeEnds(m), m.Int("crv1.id"), m.Int("crv2.id"),
                            ReadStartPositions(m),
                            {ReadStartVelocity(m, "1"), ReadStartVelocity(m, "2")}, false);
  } else if (type == "PointToSurfaceJoint") {
    writer.SendOffPTSFJoint(list, entity, ReadPointEnds(m), m.Int("surf.id"),
                            ReadStartPosition(m, ""));
  } else if (type == "CurveToSurfaceJoint") {
    writer.SendOffCVSFJoint(list, entity, ReadShapeEnds(m), m.Int("crv.id"), m.Int("surf.id"),
                            ReadStartPositions(m));
  } else if (type == "SurfaceToSurfaceJoint") {
    writer.SendOffSFSFJoint(list, entity, ReadShapeEnds(m), m.Int("surf1.id"), m.Int("surf2.id"),
                            ReadStartPositions(m));
  } else if (type == "PointToDeformableCurveJoint") {
    writer.SendOffPointToDeformableCurveJoint(entity, m.Int("i.id"), m.Int("crv.id"));
  } else if (type == "PointToDeformableSurfaceJoint") {
    writer.SendOffPointToDeformableSurfaceJoint(entity, m.Int("i.id"), m.Int("surf.id"));
  } else {
    WarnOfUnknownType(m);
  }
}

void EmitUserConstraint(ModelTraversal& traversal, int /*index*/, int /*count*/,
                        pksIObject& constraint) {
  const Members m(constraint);
  traversal.modelWriter.SendOffUserConstraint(ReadShortEntity(m), ReadUserSubroutine(m, "UCOSUB"));
}

void EmitGear(ModelTraversal& traversal, int /*index*/, int /*count*/, pksIObject& gear) {
  const Members m(gear);
  traversal.modelWriter.SendOffGear({m.Int("id"), gear.GetVarname(), m.Text("label")},
                                    m.Int("j1.id"), m.Int("j2.id"), m.Int("cv.id"));
}

}  // namespace pks2inp
