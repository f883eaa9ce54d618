/*
 * Sends off the host model's matrices, and multi-point forces whose coefficients go out as
 * matrices of their own. For a force, one helper turns each text member in use into a matrix under
 * a newly generated id. Every such matrix is sent before the force that refers to its id.
 */
#include "senders/peripheral/matrices.h"

#include "base/tables.h"
#include "senders/core/conventions.h"
#include "text/numbers.h"
#include "text/text.h"

namespace pks2inp {
namespace {

// A matrix that is made from a member of a multi-point force, and named after both.
struct ForceMatrix {
  std::string_view member;
  std::string_view title;
  // With 2 points, 6 columns per point make 12 columns, and a square kind then has 12 rows as
  // well.
  int columnsPerPoint;
  bool isSquare;  // else it is one row
};

constexpr ForceMatrix kStiffness{"k", "K Matrix", 6, true};
constexpr ForceMatrix kPreload{"f", "Preload Matrix", 6, false};
constexpr ForceMatrix kLength{"length", "Length Matrix", 3, false};
constexpr ForceMatrix kDamping{"c", "C Matrix", 6, true};

// Answers the id that the matrix got.
int EmitForceMatrix(ModelTraversal& traversal, const Members& force, int pointCount,
                    const ForceMatrix& kind) {
  // The varname joins the force, the member and a suffix: stiffness of a force named mpf gives
  // mpf_kmatrix.
  const EntityTriple entity{traversal.nextGeneratedMatrixId++,
                            Concat(force.Object().GetVarname(), '_', kind.member, "matrix"),
                            Concat(force.Object().GetLabel(), " - ", kind.title)};
  const int columnCount = kind.columnsPerPoint * pointCount;
  const std::vector<double> values = SplitRealList(force.Text(kind.member));
  traversal.modelWriter.SendOffMatrix(
      entity,
      {.columnCount = columnCount, .rowCount = kind.isSquare ? columnCount : 1, .values = values});
  return entity.id;
}

}  // namespace

void EmitMatrix(ModelTraversal& traversal, int /*index*/, int /*count*/, pksIObject& matrix) {
  const Members m(matrix);
  const EntityTriple entity = ReadShortEntity(m);
  const std::string type = m.Text("itype");
  const bool isSparse = type == "SPARSE";
  // A type that is neither FULL nor SPARSE is passed over without a message.
  if (!isSparse && type != "FULL") return;
  const int rowCount = m.Int("num_rows");
  const int columnCount = m.Int("num_cols");
  const bool byRows = m.Text("order") == "ROW";
  const std::vector<double> values = ParseRealList(m.Text("data"));
  const std::vector<int> rows = ParseIntList(isSparse ? m.Text("sparse_row") : "");
  const std::vector<int> columns = ParseIntList(isSparse ? m.Text("sparse_col") : "");
  // Filled by position, with the columns before the rows.
  traversal.modelWriter.SendOffMatrix(
      entity, {columnCount, rowCount, byRows, isSparse, values, rows, columns});
}

void EmitMultiPointForce(ModelTraversal& traversal, int /*index*/, int /*count*/,
                         pksIObject& force) {
  Model_API& writer = traversal.modelWriter;
  const Members m(force);
  const EntityTriple entity = ReadShortEntity(m);
  std::vector<int> markerIds;
  std::vector<int> bodyIds;
  // Both lists grow in one loop, so equal places belong to the same point.
  for (const ObjectHandle& point : CollectIndexedChildren(force, "i", 1)) {
    markerIds.push_back(Members(*point).Int("id"));
    bodyIds.push_back(Members(*point).Int("body.id"));
  }
  const MultiPointForceEnds ends{markerIds, m.Int("j.id"), bodyIds, m.Int("j.body.id")};

  const auto emit = [&](const ForceMatrix& kind) {
    return EmitForceMatrix(traversal, m, Count(markerIds), kind);
  };
  // Stiffness has no switch and goes out first; preload and length get an id only when their flags
  // are set.
  MultiPointForceMatrices matrices{.stiffnessMatrixId = emit(kStiffness)};
  if (m.Flag("use_f")) matrices.preloadMatrixId = emit(kPreload);
  if (m.Flag("use_length")) matrices.lengthMatrixId = emit(kLength);
  const std::string damping = m.Text("damping_type");
  if (damping == "MATRIX") {
    // The argument is evaluated before the call, so the damping matrix still precedes the force.
    writer.SendOffMultiPointForceCMatrix(entity, ends, matrices, emit(kDamping));
  } else {
    // A damping type other than MATRIX and CRATIO goes out as a ratio of zero.
    writer.SendOffMultiPointForce(entity, ends, matrices,
                                  damping == "CRATIO" ? m.Real("cratio") : 0.0);
  }
}

}  // namespace pks2inp
