// What the collectors note about an entity for its sender. Ids are host ids.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "api/arguments.h"
#include "host/handle.h"

namespace pks2inp {

struct MarkerRecord {
  int id = 0;
  std::string varname;
  std::string label;
  int bodyId = 0;
  bool onFlexBody = false;
  bool onPointMass = false;
  int nodeId = 0;
  Point3 origin;  // global
  Orientation axes;
};

struct BodyRecord {
  std::string varname;
  int id = 0;
  bool useCm = false;
  bool useIm = false;
  bool useLprf = false;
  bool useSpare1 = false;
  bool useSpare2 = false;
  int cmMarkerId = 0;
  int imMarkerId = -1;
  int lprfMarkerId = 0;
  int spareMarkerId1 = -1;
  int spareMarkerId2 = -1;
  bool isPointMass = false;
  bool isFlexible = false;

  bool IsGround() const { return varname == "B_Ground"; }
};

struct FlexBodyRecord : BodyRecord {
  ObjectHandle flexHandle;  // the body's "flex" child; may be empty
  HandleList attachedMarkers;
};

struct DeformableRecord {
  ObjectHandle handle;
  std::vector<int> pointMarkerIds;
};

struct MotionRecord {
  std::string varname;
  int id = 0;
  MotionStart start;
  bool isMarkerMotion = false;
  MovedMarkers markers;  // of a marker motion
  MovedJoint joint;      // of any other
};

struct CouplerRecord {
  struct Joint {
    int id = 0;
    DofKind kind = DofKind::Rotational;
    ConnectorQuadruple connector;
  };

  std::string varname;
  int id = 0;
  std::array<Joint, 3> joints;  // the third is unused in a two-joint coupler
  double ratio = 0.0;
  double ratio2 = 0.0;
};

struct RequestRecord {
  RequestMarkers markers;
  std::string label;
  // The entity that the request is on; a request between two points has none.
  std::string entityVarname;
  int entityId = -1;
  // The id is read when the request is sent: the output's "id" or "id2", or, from the place in
  // its sequence, one of the output's id list or one generated.
  bool useId2 = false;
  int idSlot = -1;  // -1: none
  bool idFromList = false;
};

struct GraphicRecord {
  ObjectHandle handle;  // released once the graphics have been sent
  int id = 0;
  std::vector<int> generatedMarkerIds;  // with the host markers that serve in place of one
  std::vector<int> idstringIds;
};

}  // namespace pks2inp
