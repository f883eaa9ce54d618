// Vectors and rotation matrices in three dimensions.
#pragma once

#include <cmath>
#include <numbers>

namespace pks2inp {

inline constexpr double Pi = std::numbers::pi;
inline constexpr double DegreesPerRadian = 180.0 / Pi;

// The degrees of freedom of a free body.
inline constexpr int kBodyDof = 6;

// A point or a direction.
struct Point3 {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;

  // Component 0, 1 or 2.
  constexpr double operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
  bool operator==(const Point3&) const = default;
};

inline constexpr Point3 kUnitX{1.0, 0.0, 0.0};
inline constexpr Point3 kUnitY{0.0, 1.0, 0.0};
inline constexpr Point3 kUnitZ{0.0, 0.0, 1.0};

constexpr Point3 operator-(Point3 v) { return {-v.x, -v.y, -v.z}; }
constexpr Point3 operator+(Point3 a, Point3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Point3 operator-(Point3 a, Point3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Point3 operator*(double s, Point3 v) { return {s * v.x, s * v.y, s * v.z}; }
constexpr Point3 operator/(Point3 v, double s) { return {v.x / s, v.y / s, v.z / s}; }

constexpr double Dot(Point3 a, Point3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

constexpr Point3 Cross(Point3 a, Point3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline double Length(Point3 v) { return std::sqrt(Dot(v, v)); }

// The sum of the absolute differences of the components.
inline double AbsoluteDifference(Point3 a, Point3 b) {
  return std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z);
}

// The orientation of a frame: a matrix whose columns are the frame's axes in global components.
struct Orientation {
  Point3 xAxis = kUnitX;
  Point3 yAxis = kUnitY;
  Point3 zAxis = kUnitZ;

  constexpr Point3 Axis(int column) const {
    return column == 0 ? xAxis : column == 1 ? yAxis : zAxis;
  }
  constexpr double operator()(int row, int column) const { return Axis(column)[row]; }

  constexpr Point3 ToGlobal(Point3 local) const {
    return local.x * xAxis + local.y * yAxis + local.z * zAxis;
  }
  constexpr Point3 ToLocal(Point3 global) const {
    return {Dot(xAxis, global), Dot(yAxis, global), Dot(zAxis, global)};
  }
  bool operator==(const Orientation&) const = default;
};

// The frame as the solver reads an orientation: its x axis along a, and b in its x-y plane. The
// global frame where the two are not apart.
inline Orientation FrameAlong(Point3 a, Point3 b) {
  const Point3 normal = Cross(a, b);
  if (Length(a) == 0.0 || Length(normal) == 0.0) return {};
  const Point3 x = a / Length(a);
  const Point3 z = normal / Length(normal);
  return {x, Cross(z, x), z};
}

inline double AbsoluteDifference(const Orientation& a, const Orientation& b) {
  return AbsoluteDifference(a.xAxis, b.xAxis) + AbsoluteDifference(a.yAxis, b.yAxis) +
         AbsoluteDifference(a.zAxis, b.zAxis);
}

// Axes that differ by less than this in the sum of their components are the same.
inline bool AreSameAxes(const Orientation& a, const Orientation& b) {
  return AbsoluteDifference(a, b) <= 1e-6;
}

}  // namespace pks2inp
