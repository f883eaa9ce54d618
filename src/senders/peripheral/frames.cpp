/*
 * Builds right-handed frames from points or directions, and moves points and directions between a
 * body's lprf frame and the global one. Both frame builders normalize their input and take cross
 * products, with substitutes for directions that are parallel or absent. The body functions rotate
 * with the axes that ReadAxes gives.
 */
#include "senders/peripheral/frames.h"

#include <array>
#include <cmath>

#include "text/text.h"

namespace pks2inp {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;
constexpr int kZ = 2;

int AxisOfLetter(char letter) {
  return ToUpper(letter) == 'X' ? kX : ToUpper(letter) == 'Y' ? kY : kZ;
}

// For unit vectors, in either sense.
bool AreParallel(Point3 a, Point3 b) { return std::abs(std::abs(Dot(a, b)) - 1.0) <= 2e-7; }

// A global axis to serve as the second direction of a frame whose primary axis lies along u.
Point3 StandardDirection(Point3 u, int primary, int secondary) {
  // The sign follows u. For primary z and secondary x, u = (0,0,1) gives (1,0,0), while u =
  // (1,0,0) is parallel to x and gives (0,0,-1).
  const Point3 along = Orientation().Axis(primary);
  const Point3 across = Orientation().Axis(secondary);
  if (AreParallel(u, across)) return u[secondary] > 0.0 ? -along : along;
  return u[primary] > 0.0 ? across : -across;
}

}  // namespace

Point3 Normalize(Point3 v) {
  const double length = Length(v);
  return length == 0.0 ? kUnitZ : v / length;
}

Point3 MakePerpendicular(Point3 v) {
  for (const int axis : {kX, kY, kZ}) {
    if (std::abs(v[axis]) < 1e-7) return Orientation().Axis(axis);
  }
  return Cross(v, kUnitX);
}

Orientation FrameFromThreePoints(Point3 origin, Point3 toward, Point3 xToward) {
  const Point3 z = Normalize(toward - origin);
  Point3 y = Cross(z, Normalize(xToward - origin));
  // Where xToward lies on the z line the product vanishes, and global x, then global z, stands in.
  // With z = (1,0,0) the x fallback vanishes too; the z fallback gives y = (0,-1,0) and an x axis
  // of (0,0,1).
  for (const Point3 fallback : {kUnitX, kUnitZ}) {
    if (Length(y) < 1e-5) y = Cross(z, fallback);
  }
  y = Normalize(y);
  return {Cross(y, z), y, z};
}

Orientation FrameFromAxes(Point3 u, char a1, Point3 w, char a2) {
  const int primary = AxisOfLetter(a1);
  // kNoAxis must be tested first, since AxisOfLetter would read it as z.
  const int secondary = a2 != kNoAxis ? AxisOfLetter(a2) : primary == kZ ? kX : kZ;
  if (primary == secondary) return {};
  u = Normalize(u);
  w = Normalize(w);
  if (a2 == kNoAxis || AreParallel(u, w)) w = StandardDirection(u, primary, secondary);

  // The order of the factors keeps the frame right-handed.
  const bool cyclic = secondary == (primary + 1) % 3;
  const Point3 normal = Normalize(cyclic ? Cross(u, w) : Cross(w, u));
  // All three slots start as the normal; two are overwritten, so the third axis keeps it. The
  // primary axis is u itself, while the secondary one is rebuilt to be perpendicular to it.
  std::array<Point3, 3> axes = {normal, normal, normal};
  axes[primary] = u;
  axes[secondary] = Normalize(cyclic ? Cross(normal, u) : Cross(u, normal));
  return {axes[kX], axes[kY], axes[kZ]};
}

Orientation ReadAxes(const Members& marker) {
  return {marker.Point("xaxis"), marker.Point("yaxis"), marker.Point("zaxis")};
}

Point3 RotateByLprf(Point3 v, const Members& body, bool toGlobal) {
  const Members lprf = body.Child("lprf");
  if (!lprf) return v;
  const Orientation axes = ReadAxes(lprf);
  return toGlobal ? axes.ToGlobal(v) : axes.ToLocal(v);
}

Point3 TransformPointByLprf(Point3 p, const Members& body, bool toGlobal) {
  const Point3 origin = body.Point("lprf_origin");
  // Turn, then shift; the way back must shift first and then turn.
  if (toGlobal) return RotateByLprf(p, body, true) + origin;
  // In this direction a frame without an origin does not turn the point either.
  return body.Has("lprf_origin") ? RotateByLprf(p - origin, body, false) : p;
}

}  // namespace pks2inp
