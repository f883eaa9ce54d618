#include "senders/core/curves.h"

#include "senders/core/conventions.h"

namespace pks2inp {
namespace {

void EmitXYCurve(Model_API& writer, const Members& m) {
  const std::vector<double> x = m.RealList("x");
  const std::vector<double> y = m.RealList("y");
  if (x.empty() || y.size() != x.size()) return;
  writer.SendOffXYCurve(ReadEntity(m), x, y, m.Text("extrap") == "LIN_EXTRAP");
}

void EmitSpaceCurve(Model_API& writer, ListPrefix list, const Members& m, const Members& shared) {
  const bool closed = shared.Text("open_closed") == "CLOSED";
  if (m.Flag("user")) {
    return writer.SendOffUserSubParamCurve(list, ReadEntity(m), closed, m.Real("minpar"),
                                           m.Real("maxpar"), ReadUserSubroutine(m, "CURSUB"));
  }
  const std::vector<double> x = m.RealList("x");
  const std::vector<double> y = m.RealList("y");
  const std::vector<double> z = m.RealList("z");
  if (x.empty() || y.size() != x.size() || z.size() != x.size()) return;
  writer.SendOffParamCurvePoints(list, ReadEntity(m), shared.Text("pt_type") == "CURVE_POINTS",
                                 closed, x, y, z);
}

}  // namespace

void EmitCurve(ModelTraversal& traversal, int index, int count, pksIObject& curve) {
  const Members m(curve);
  const Members shared = m.Shared();
  if (shared.Text("dim") == "2D") return EmitXYCurve(traversal.modelWriter, m);
  EmitSpaceCurve(traversal.modelWriter, {count, index}, m, shared);
}

void EmitUserSubSurface(ModelTraversal& traversal, int index, int count, pksIObject& surface) {
  const Members m(surface);
  const Members shared = m.Shared();
  traversal.modelWriter.SendOffUserSubParamSurface(
      {count, index}, ReadEntity(m), shared.Text("uopen_closed") == "UCLOSED",
      shared.Text("vopen_closed") == "VCLOSED", {1.0, -1.0, 1.0, -1.0},
      ReadUserSubroutine(m, "SURSUB"));
}

}  // namespace pks2inp
