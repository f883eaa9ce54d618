/*
 * Checks the geometry that places markers: perpendicular directions, frames from three points or
 * from two named axes, and the conversion of points between a body's own frame and the global one.
 * The frame functions are called directly, while the conversion reads its body from a model loaded
 * into the host.
 */
#include "senders/peripheral/frames.h"

#include "tests/support/call_text.h"
#include "tests/support/host_test.h"

namespace pks2inp {
namespace {

MATCHER_P(IsNear, expected, ValuesText(expected)) {
  *result_listener << ValuesText(arg);
  // Normalising leaves rounding errors, so frames are compared within 1e-12 and not for equality.
  return AbsoluteDifference(arg, expected) < 1e-12;
}

constexpr Point3 x = kUnitX;
constexpr Point3 y = kUnitY;
constexpr Point3 z = kUnitZ;

// A component of 9e-8 counts as zero, so y will do for the second vector. When no axis is
// perpendicular, the answer is the cross product with x: (1, 2, 3) x (1, 0, 0) = (0, 3, -2).
TEST(Frames, APerpendicularIsTheFirstAxisThatWillDo) {
  EXPECT_EQ(MakePerpendicular({}), x);
  EXPECT_EQ(MakePerpendicular({1, 9e-8, 0}), y);
  EXPECT_EQ(MakePerpendicular({1, 2, 0}), z);
  EXPECT_EQ(MakePerpendicular({1, 2, 3}), (Point3{0, 3, -2}));
}

// The second point gives the z axis and the third the side on which x lies: (0, 3, 5) without its
// part along z leaves y. With all points on one line another axis steps in, and three equal points
// give the default frame.
TEST(Frames, ThreePointsOnALineStillGiveAFrame) {
  const Point3 o{1, 1, 1};
  EXPECT_THAT(FrameFromThreePoints(o, {1, 1, 3}, {1, 4, 6}), IsNear(Orientation{y, -x, z}));
  EXPECT_THAT(FrameFromThreePoints(o, {1, 3, 1}, {1, 9, 1}), IsNear(Orientation{x, -z, y}));
  EXPECT_THAT(FrameFromThreePoints(o, {3, 1, 1}, {9, 1, 1}), IsNear(Orientation{z, -y, x}));
  EXPECT_THAT(FrameFromThreePoints(o, o, o), IsNear(Orientation()));
}

// The first direction is kept and the second is made perpendicular to it. For "xy", w = (3, 4, 7)
// loses (3, 4, 0) along u, which leaves z as the y axis, and a x z = b completes the frame.
// Letters work in either case, "?" stands for z, and naming one axis twice gives the default
// frame. The last two cases bracket the limit for parallel directions: a tilt of 6e-4 is ignored,
// 7e-4 is used.
TEST(Frames, TwoAxesGiveARightHandedFrame) {
  const Point3 a{0.6, 0.8, 0};
  const Point3 b{0.8, -0.6, 0};  // a x z
  const Point3 u{3, 4, 0};
  const Point3 w{3, 4, 7};
  const struct {
    Point3 u;
    std::string_view letters;
    Point3 w;
    Orientation expected;
  } cases[] = {
      {u, "xy", w, {a, z, b}},
      {u, "XZ", w, {a, -b, z}},
      {u, "yx", w, {z, a, -b}},
      {u, "Y?", w, {b, a, z}},
      {u, "zX", w, {z, b, a}},
      {u, "zY", w, {-b, z, a}},
      {u, "Xx", w, {}},
      // Without a second direction, or with one along the first.
      {{}, "z0", y, {}},
      {-z, "z0", y, {-x, y, -z}},
      {x, "z0", y, {-z, y, x}},
      {-x, "z0", y, {z, y, -x}},
      {y, "z0", x, {-x, z, y}},
      {u, "x0", x, {a, -b, z}},
      {-u, "y0", x, {b, -a, -z}},
      {z, "x0", y, {z, y, -x}},
      {y, "xy", -y, {y, -x, z}},
      {-x, "yx", x, {y, -x, z}},
      {z, "zy", {6e-4, 0, 1}, {}},
      {z, "zy", {7e-4, 0, 1}, {-y, x, z}},
  };
  for (const auto& c : cases) {
    EXPECT_THAT(FrameFromAxes(c.u, c.letters[0], c.w, c.letters[1]), IsNear(c.expected))
        << ValuesText(c.u, c.letters, c.w);
  }
}

using Lprf = HostTest;

// For "both", (1, 2, 3) turns into (-2, 1, 3) and moves by 10 to (8, 1, 3); the way back first
// subtracts, giving (-9, 2, 3), then turns to (2, 9, 3). A body without lprf_origin is turned on
// the way to global but leaves the point as it is on the way back.
TEST_F(Lprf, APointIsConvertedAsFarAsTheBodyHasAFrame) {
  const Members m(Load({R"(
      "turned": {"lprf": {"xaxis": {"y": 1}, "yaxis": {"x": -1}, "zaxis": {"z": 1}}},
      "moved": {"lprf_origin": {"x": 10}},
      "both": {"lprf": "@turned.lprf", "lprf_origin": "@moved.lprf_origin"})"}));
  const auto convert = [&m](std::string_view body, bool toGlobal) {
    return TransformPointByLprf({1, 2, 3}, m.Child(body), toGlobal);
  };
  EXPECT_EQ(convert("both", true), (Point3{8, 1, 3}));
  EXPECT_EQ(convert("both", false), (Point3{2, 9, 3}));
  EXPECT_EQ(convert("turned", true), (Point3{-2, 1, 3}));
  EXPECT_EQ(convert("turned", false), (Point3{1, 2, 3}));
  EXPECT_EQ(convert("moved", false), (Point3{-9, 2, 3}));
}

}  // namespace
}  // namespace pks2inp
