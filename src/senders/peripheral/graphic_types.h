// What the collector of graphics and the senders of graphics and contacts must agree on.
#pragma once

#include <vector>

#include "access/members.h"

namespace pks2inp {

enum class GraphicType {
  Other,
  Cylinder,
  Sphere,
  Box,
  Outline,
  Spring,
  Tire,
  Tube,
  Mesh,
  Surface,
  DeformableCurve,
  DeformableSurface,
};

// From "type", in any letter case.
GraphicType ReadGraphicType(const Members& m);

// Such a graphic is one graphic to the solver, however many ids its "idstring" lists.
bool HasOneId(GraphicType type);

// The poly-beam along which a tube is drawn; no object for any other kind of tube.
Members TubePolyBeam(const Members& tube);

struct TubeSegment {
  Members body;
  Point3 start;  // global
  Point3 end;
};

// Up to the first segment that lacks a point or its body.
std::vector<TubeSegment> ReadTubeSegments(pksIObject& polyBeam);

}  // namespace pks2inp
