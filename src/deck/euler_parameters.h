// The rotation that turns the global axes into those of a frame, as a unit quaternion.
#pragma once

#include <optional>

#include "base/geometry.h"

namespace pks2inp {

struct EulerParameters {
  double e0;  // the cosine of half the angle
  Point3 e;   // the axis, times the sine of half the angle
};

// None for a matrix that is too far from a rotation.
std::optional<EulerParameters> MatrixToEulerParameters(const Orientation& m);

}  // namespace pks2inp
