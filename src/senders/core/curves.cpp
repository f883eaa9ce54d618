/*
 * Reads a curve or a user-written surface from its host object and passes it to the writer in a
 * single call. A curve takes one of three ways: an x-y table when its shared members say 2D, a
 * user subroutine with a parameter range, or a list of points in space. Whether it is closed comes
 * from the shared members, while coordinates and range come from the object's own.
 */
#include "senders/core/curves.h"

#include "senders/core/conventions.h"

namespace pks2inp {
namespace {

void EmitXYCurve(Model_API& writer, const EntityTriple& entity, const Members& m) {
  const bool extrapolates = m.Text("extrap") == "LIN_EXTRAP";
  const std::vector<double> x = m.RealList("x");
  const std::vector<double> y = m.RealList("y");
  // An empty y beside a filled x fails the comparison of sizes, so testing x for emptiness is
  // enough.
  if (x.empty() || y.size() != x.size()) return;
  writer.SendOffXYCurve(entity, x, y, extrapolates);
}

void EmitSpaceCurve(Model_API& writer, ListPrefix list, const EntityTriple& entity,
                    const Members& m, const Members& shared) {
  const double minimum = m.Real("minpar");
  const double maximum = m.Real("maxpar");
  const bool closed = shared.Text("open_closed") == "CLOSED";
  // Decided before the coordinates are read, so a user curve is sent even when it has no points.
  if (m.Flag("user")) {
    return writer.SendOffUserSubParamCurve(list, entity, closed, minimum, maximum,
                                           ReadUserSubroutine(m, "CURSUB"));
  }
  const bool byCurvePoints = shared.Text("pt_type") == "CURVE_POINTS";
  const std::vector<double> x = m.RealList("x");
  const std::vector<double> y = m.RealList("y");
  const std::vector<double> z = m.RealList("z");
  if (x.empty() || y.size() != x.size() || z.size() != x.size()) return;
  writer.SendOffParamCurvePoints(list, entity, byCurvePoints, closed, x, y, z);
}

}  // namespace

void EmitCurve(ModelTraversal& traversal, int index, int count, pksIObject& curve) {
  const Members m(curve);
  const EntityTriple entity = ReadEntity(m);
  const Members shared = m.Shared();
  if (shared.Text("dim") == "2D") return EmitXYCurve(traversal.modelWriter, entity, m);
  // The list prefix takes the count first, the reverse of the parameters' order.
  EmitSpaceCurve(traversal.modelWriter, {count, index}, entity, m, shared);
}

void EmitUserSubSurface(ModelTraversal& traversal, int index, int count, pksIObject& surface) {
  const Members m(surface);
  const EntityTriple entity = ReadEntity(m);
  const Members shared = m.Shared();
  const bool closedInU = shared.Text("uopen_closed") == "UCLOSED";
  const bool closedInV = shared.Text("vopen_closed") == "VCLOSED";
  traversal.modelWriter.SendOffUserSubParamSurface({count, index}, entity, closedInU, closedInV,
                                                   {1.0, -1.0, 1.0, -1.0},
                                                   ReadUserSubroutine(m, "SURSUB"));
}

}  // namespace pks2inp
