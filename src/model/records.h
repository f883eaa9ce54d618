// The records of the in-memory model. Ids are host ids, indexes are positions in the model's
// tables, and positions and axes are global.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "api/arguments.h"

namespace pks2inp {

// A label as the deck shows it.
inline std::string Title(std::string_view label) { return std::string(label.substr(0, 79)); }

enum class MarkerUsage { Unused = 0, Lprf = 1, CentreOfMass = 2, Referenced = 3, Inertia = 5 };

struct MBS_Marker {
  std::string name;
  std::string label;
  Point3 origin;
  Orientation orientation;
  MarkerUsage usage = MarkerUsage::Unused;
  int id = kUnset;
  int bodyId = 0;
  bool onFlexBody = false;
  int bodyIndex = kUnset;  // until a body or a connector claims the marker
  int flexNodeId = kUnset;
};

struct Rigid_Body {
  double mass = 0.0;
  Inertia inertia;
  InitialVelocities initialVelocity;
  int id = 0;
  bool isGround = false;
  int cmMarkerIndex = 0;
  int inertiaMarkerIndex = 0;  // kUnset when the body has none
  int lprfMarkerIndex = 0;
  std::string name;
  std::string title;
};

enum class FlexDampingKind { Composite = 0, Rayleigh = 1 };

struct Flex_Body {
  int id = 0;
  int cmMarkerIndex = 0;  // the reference marker
  int modeCount = 0;
  std::string cmsFileName;
  std::string fileSpec;  // "z number:file" of a substructure; the mesh file of an FEA body
  std::vector<int> modeIds;
  std::vector<double> modalDampingRatios;  // the first is a substructure's composite damping
  std::vector<double> modeFrequencies;
  std::string name;
  std::string title;
  InitialVelocities initialVelocity;
  double mass = 0.0;
  Inertia inertia;
  Point3 cmPosition;
  // The attachment nodes, in the body's own frame.
  std::vector<int> nodeIds;
  std::vector<Point3> nodePositions;
  std::vector<double> nodeValues;
  FlexDampingKind dampingKind = FlexDampingKind::Composite;
  bool isFeaBody = false;
  double dampingAlpha = 0.0;
  double dampingBeta = 0.0;
};

// A joint, and the head of every other record that lies between two markers. An id that was not
// found leaves its index at 0, the ground.
struct MBS_Connector {
  std::string name;
  std::string label;
  int id = 0;
  int markerI = 0;
  int markerJ = 0;
  int bodyI = 0;  // among the flexible bodies if bodyIFlexible, else among the rigid ones
  int bodyJ = 0;
  bool bodyIFlexible = false;
  bool bodyJFlexible = false;
  // Rotational spring-dampers to write into a joint's behaviour, the linear ones counted first.
  // The writer leaves this empty: it gives each a connector of its own.
  std::vector<int> attachedSpringDampers;
  TreeCode treeDirection = TreeCode::NoTree;
};

enum class CurveKind { Constant = 0, Samples = 1, Points = 2 };

// A property that may vary.
struct CurveData {
  CurveKind kind = CurveKind::Constant;
  std::vector<double> values;  // Samples: one for each start + i * step. Points: x0, y0, x1, y1 ...
  double constant = 0.0;       // 0 for the other kinds
  double step = 0.0;
  double start = 0.0;
  std::string interpolation;
};

inline bool IsConstant(const CurveData& curve) { return curve.kind == CurveKind::Constant; }

// A linear one uses the numbers, a general one the curves. Angles are in radians.
struct MBS_SpringDamper : MBS_Connector {
  double freeLength = 0.0;
  double stiffness = 0.0;
  double damping = 0.0;
  double preload = 0.0;
  // The joint on which a rotational one sits.
  bool onCylindricalJoint = false;
  bool onRevoluteJoint = false;
  int jointIndex = 0;
  CurveData stiffnessCurve;
  CurveData dampingCurve;
};

// The directions are x, y, z, tx, ty, tz.
struct MBS_Bushing : MBS_Connector {
  std::array<LinearBushingDirection, 6> directions;
};

// A general bushing. It is a record of its own because the curves make it five times as large.
struct MBS_CurveBushing : MBS_Connector {
  struct Direction {
    CurveData springCurve;
    CurveData dampingCurve;
  };

  std::array<Direction, 6> directions;
};

using BeamSection = std::variant<CircularSection, RectangularSection, GeneralSection>;

struct MBS_Beam : MBS_Connector {
  BeamProperties properties;
  double dampingRatio = 0.0;
  std::optional<BeamSection> section;  // none: the record only holds the place of a beam not sent
};

// Acts at markerI; its components are along the axes of markerJ.
struct MBS_VectorForce : MBS_Connector {
  Point3 constantValue;
  std::array<CurveData, 3> componentCurve;
};

struct MBS_ScalarForce : MBS_Connector {
  double constantValue = 0.0;
  CurveData forceCurve;
};

struct MBS_JointMotion {
  int id = 0;
  std::string name;
  std::string label;
  int jointIndex = 0;  // in the table of jointKind; kUnset when the joint was not found
  JointKind jointKind = JointKind::None;
  DofKind direction = DofKind::None;
  MotionKind motionKind = MotionKind::None;
  double icDisplacement = 0.0;
  double icVelocity = 0.0;
  std::string expression;  // in TIME
  double scale = 1.0;
  int curveIndex = 0;
  std::string interpolation;
  double value = 0.0;  // of a constant motion: a displacement, velocity or acceleration
};

struct MBS_OutputRequest : MBS_Connector {
  bool namesNoSide = false;  // neither marker: both are the ground marker
  int referenceMarkerIndex = 0;
  // Of a reference marker that the model does not hold, for which the ground marker stands.
  std::optional<int> lostReferenceMarkerId;
  std::string type;
  std::string requestLabel;
  std::string title;
  std::string entityName;  // of the entity that a force request measures
  int entityId = 0;
  std::optional<int> outputId;  // where it is not the request's
};

struct MBS_Coupler {
  int id = 0;
  MBS_Connector joint1;
  MBS_Connector joint2;
  DofKind joint1Kind = DofKind::None;
  DofKind joint2Kind = DofKind::None;
  double ratio = 0.0;
};

enum class TemplatePosition {
  ModelHead = 1,
  ModelTail = 2,
  HistoryHead = 3,
  HistoryTail = 4,
  StepHead = 13,
  StepTail = 14,
};

struct Template {
  TemplatePosition position = TemplatePosition::ModelHead;
  std::string text;
};

struct XYCurve {
  int id = 0;
  std::vector<double> x;
  std::vector<double> y;  // as many as x

  // x0, y0, x1, y1 ... with every y multiplied by the factor.
  std::vector<double> Pairs(double factor = 1.0) const {
    std::vector<double> pairs;
    for (std::size_t k = 0; k < x.size(); ++k) pairs.insert(pairs.end(), {x[k], y[k] * factor});
    return pairs;
  }
};

}  // namespace pks2inp
