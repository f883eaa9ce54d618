#include "deck/euler_parameters.h"

#include <algorithm>
#include <array>

namespace pks2inp {
namespace {

constexpr double kNegligible = 1e-5;

// At a half turn the matrix is symmetric. Its diagonal gives the sizes of the axis's components,
// and the row of the first one that is not zero gives their signs.
std::optional<Point3> HalfTurnAxis(const Orientation& m, double trace) {
  std::array<double, 3> e{};
  for (int k = 0; k < 3; ++k) {
    const double square = (2.0 * m(k, k) + 1.0 - trace) / 4.0;
    if (square <= -kNegligible) return std::nullopt;
    e[k] = std::sqrt(std::max(square, 0.0));
  }
  for (int row = 0; row < 3; ++row) {
    if (!(e[row] > kNegligible)) continue;
    for (int k = 0; k < 3; ++k) {
      if (k != row && m(row, k) + m(k, row) < 0.0) e[k] = -e[k];
    }
    return Point3{e[0], e[1], e[2]};
  }
  return std::nullopt;
}

}  // namespace

std::optional<EulerParameters> MatrixToEulerParameters(const Orientation& m) {
  const double trace = m(0, 0) + m(1, 1) + m(2, 2);
  const double e0 = std::sqrt(std::max((trace + 1.0) / 4.0, 0.0));
  const Point3 skew{m(2, 1) - m(1, 2), m(0, 2) - m(2, 0), m(1, 0) - m(0, 1)};
  const std::optional<Point3> e = e0 > kNegligible ? skew / (4.0 * e0) : HalfTurnAxis(m, trace);
  if (!e) return std::nullopt;
  const double norm = std::sqrt(e0 * e0 + Dot(*e, *e));
  return EulerParameters{e0 / norm, *e / norm};
}

}  // namespace pks2inp
