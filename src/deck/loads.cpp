// Concentrated loads, and line forces as loaded connectors.

#include <algorithm>
#include <cmath>
#include <iterator>

#include "base/tables.h"
#include "deck/deck_smith.h"

namespace pks2inp {
namespace {

// A direction cosine up to this size is rounding noise, and makes no load.
constexpr double kCosineTolerance = 1e-12;

// NodalLoads drops only exact zeros, so a cosine of 6e-17, left over from turning a frame, would
// make an extra row of 6e-14 out of a force of 1000.
Point3 WithoutNoise(Point3 axis) {
  const auto cleaned = [](double c) { return std::abs(c) <= kCosineTolerance ? 0.0 : c; };
  return {cleaned(axis.x), cleaned(axis.y), cleaned(axis.z)};
}

// A record has either a constant value or curves, of which some may be constants.
Point3 ConstantPart(const MBS_VectorForce& load) {
  const auto& [x, y, z] = load.componentCurve;
  return load.constantValue + Point3{x.constant, y.constant, z.constant};
}

// These names tie a line force's element to its load: WriteLineForceElements and
// WriteLineForceLoads both build them from the position in the table. A force that is skipped
// leaves a gap, so position 2 is CONST_LINE_FORCE/3 whether or not position 1 is written.
std::string ConstantSet(int position) { return Concat("CONST_LINE_FORCE/", position + 1); }
std::string CurveSet(int position) { return Concat("CURVE_LINE_FORCE/", position + 1); }

}  // namespace

Orientation DeckSmith::DirectionCosines(const MBS_VectorForce& load) const {
  const Orientation& axes = Marker(load.markerJ).orientation;
  return {WithoutNoise(axes.xAxis), WithoutNoise(axes.yAxis), WithoutNoise(axes.zAxis)};
}

// Takes the load in global components and makes one row for each that is not zero: (0, -9.8, 0)
// with a firstDof of 4 gives a single row, for degree of freedom 5. A zero vector gives no rows.
std::vector<NodalLoad> DeckSmith::NodalLoads(const MBS_VectorForce& load, Point3 global,
                                             int firstDof) {
  std::vector<NodalLoad> loads;
  for (int axis = 0; axis < 3; ++axis) {
    if (global[axis] != 0.0) loads.push_back({NodeI(load), firstDof + axis, global[axis]});
  }
  return loads;
}

void DeckSmith::WriteLineForceElements() {
  const std::vector<MBS_ScalarForce>& constants = model->constantScalarForceTable;
  const std::vector<MBS_ScalarForce>& curves = model->curveScalarForceTable;
  if (constants.empty() && curves.empty()) return;
  deckFile.Banner("**  SCALAR FORCE BETWEEN TWO NODES  *");
  const auto write = [this](const std::string& set, const MBS_ScalarForce& force, bool isLast) {
    WriteConnectorElement(set, force);
    WriteConnectorSection(set);
    deckFile.Line(" AXIAL,");
    if (!isLast) deckFile.Separator();
  };
  for (int k = 0; k < Count(constants); ++k) {
    // WriteLineForceLoads leaves out the same zero forces; the two tests must agree, or a load
    // would name a set that has no element.
    if (constants[k].constantValue == 0.0) continue;
    write(ConstantSet(k), constants[k], curves.empty() && k + 1 == Count(constants));
  }
  // A curve force gets its element even when its curve is constant, since its load still refers to
  // the CurveSet name.
  for (int k = 0; k < Count(curves); ++k) write(CurveSet(k), curves[k], k + 1 == Count(curves));
}

void DeckSmith::WriteConcentratedLoads() {
  std::vector<NodalLoad> constantLoads;
  const auto collect = [&](const std::vector<MBS_VectorForce>& table, int firstDof) {
    for (const MBS_VectorForce& load : table) {
      // The components are given along marker J's axes, while the rows of a concentrated load
      // count along the global ones.
      const Point3 global = DirectionCosines(load).ToGlobal(ConstantPart(load));
      std::ranges::copy(NodalLoads(load, global, firstDof), std::back_inserter(constantLoads));
    }
  };
  collect(model->constantForceTable, kFirstForceDof);
  // The curve tables are read here too, because their constant components need no amplitude and
  // can share the one *CLOAD.
  collect(model->curveForceTable, kFirstForceDof);
  collect(model->constantTorqueTable, kFirstTorqueDof);
  collect(model->curveTorqueTable, kFirstTorqueDof);

  if (!constantLoads.empty()) {
    deckFile.Banner("**  CONSTANT CONCENTRATED LOAD ( CONSTANT ACTION FORCE/TORQUE)  *");
    deckFile.Line("*CLOAD");
    for (const NodalLoad& load : constantLoads) deckFile.Data(load.node, load.dof, load.value);
  }
  if (curveLoads.empty()) return;
  // This title has no closing asterisk.
  deckFile.Banner("**  CURVE CONCENTRATED LOAD ( CURVE ACTION FORCE/TORQUE)  ");
  for (const CurveLoadRecord& load : curveLoads) {
    // An amplitude belongs to the keyword line, so each curve load opens a *CLOAD of its own;
    // OP=MOD leaves the loads already defined in force.
    deckFile.Line("*CLOAD, OP=MOD, AMPLITUDE=", Quoted(load.amplitudeName));
    deckFile.Data(load.node, load.dof, load.value);
  }
}

void DeckSmith::WriteLineForceLoads() {
  std::vector<std::pair<std::string, double>> constantLoads;
  for (int k = 0; k < Count(model->constantScalarForceTable); ++k) {
    const double value = model->constantScalarForceTable[k].constantValue;
    if (value != 0.0) constantLoads.emplace_back(ConstantSet(k), value);
  }
  for (int k = 0; k < Count(model->curveScalarForceTable); ++k) {
    const CurveData& curve = model->curveScalarForceTable[k].forceCurve;
    // A constant curve joins the loads without an amplitude, but under its CurveSet name, the one
    // its element was written with.
    if (IsConstant(curve)) constantLoads.emplace_back(CurveSet(k), curve.constant);
  }
  if (constantLoads.empty() && curveLineForces.empty()) return;

  deckFile.Banner("**  CONNECTOR LOADS FOR SCALAR FORCE BETWEEN TWO NODES  *");
  if (!constantLoads.empty()) deckFile.Line("*CONNECTOR LOAD");
  for (const auto& [set, value] : constantLoads) deckFile.Line(Quoted(set), ", 1,", value);
  for (const auto& [position, amplitudeName] : curveLineForces) {
    deckFile.Line("*CONNECTOR LOAD, OP=MOD, AMPLITUDE=", Quoted(amplitudeName));
    // The amplitude multiplies this 1.0, so its values are the force itself.
    deckFile.Line(Quoted(CurveSet(position)), ", 1,", 1.0);
  }
}

}  // namespace pks2inp
