// The geometry by which the markers of graphics are placed.
#pragma once

#include "access/members.h"
#include "base/geometry.h"

namespace pks2inp {

// The zero vector becomes the unit z vector.
Point3 Normalize(Point3 v);
// Some vector that is perpendicular to v; not always a unit vector.
Point3 MakePerpendicular(Point3 v);

// The axes at origin whose z axis points at toward and whose x axis leans toward xToward.
Orientation FrameFromThreePoints(Point3 origin, Point3 toward, Point3 xToward);

// As the second letter of FrameFromAxes: there is no second direction.
inline constexpr char kNoAxis = '0';

// The frame whose axis a1 lies along u, and whose axis a2 leans toward w. A letter other than x or
// y, in either case, names the z axis. One axis named twice gives the global axes.
Orientation FrameFromAxes(Point3 u, char a1, Point3 w, char a2);

// The axes of a host marker; one that is missing is the zero vector.
Orientation ReadAxes(const Members& marker);

// A direction or a point from the body's local part reference frame to the global one, or back.
Point3 RotateByLprf(Point3 v, const Members& body, bool toGlobal);
Point3 TransformPointByLprf(Point3 p, const Members& body, bool toGlobal);

}  // namespace pks2inp
