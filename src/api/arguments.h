// The codes and the named groups in which values cross Model_API. Ids are host ids; positions and
// axes are global.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "base/geometry.h"
#include "text/text.h"

namespace pks2inp {

// An id or an index that is not set.
inline constexpr int kUnset = -9999999;

using Ids = std::span<const int>;
using Reals = std::span<const double>;
using OptionalText = std::optional<std::string_view>;

// Places in an operation that the interface keeps free; always null.
template <std::size_t N>
using ReservedPointers = std::array<const void*, N>;

// --- Every entity ---

// An operation is called once for each element of its list, in order.
struct ListPrefix {
  int count = 0;
  int index = 0;

  bool IsFirst() const { return index == 0; }
  bool IsLast() const { return index == count - 1; }
};

struct EntityTriple {
  int id = 0;
  std::string varname;
  std::string label;
};

// How a warning of the log names an entity.
inline std::string WarningName(const EntityTriple& entity) {
  return Concat('[', entity.label, "] (", entity.varname, ", id ", entity.id, ')');
}

struct ConnectorQuadruple {
  int iMarkerId = 0;
  int jMarkerId = 0;
  int body1Id = 0;
  int body2Id = 0;
};

// A property that is a linear value (as its text), an expression or a curve.
struct PropertyValueGroup {
  bool isExpression = false;
  std::string expression;
  bool isCurve = false;
  std::string interpolation;  // "AKI", "CUB", "LIN", "QUI" or empty
  std::string independentVariable;
  int curveId = 0;
};

struct UserSubroutineTriple {
  std::string usrSub;                  // the parameter text
  std::optional<std::string> dllName;  // empty or absent: the solver's default library
  std::string routineName;
};

// --- The answers to the queries; a writer may give others ---

enum class FlexBodyFormat { Abaqus = 1, NativeModal = 5 };
enum class WriterKind { Other = 0, WithForceRequests = 1, WithoutForceRequests = 2 };
enum class EntityFormat { General = 0, ByEntity = 1 };

// --- Datasets ---

enum class DataSetMemberType { Integer = 0, Boolean = 1, Real = 2, String = 3, Option = 4 };

struct DataSetMember {
  std::string name;
  DataSetMemberType type = DataSetMemberType::Integer;
  std::variant<int, bool, double, std::string> value;
};

// --- Markers and bodies ---

enum class AttachKind { RigidBody = 0, FlexBody = 1, PointMass = 2 };

struct BodyMarkers {
  int cmMarkerId = 0;
  int imMarkerId = 0;
  int lprfMarkerId = 0;
};

struct Inertia {
  double Ixx = 0.0;
  double Iyy = 0.0;
  double Izz = 0.0;
  double Ixy = 0.0;
  double Iyz = 0.0;
  double Ixz = 0.0;
};

// The components of InitialVelocities, in their order, as the host model names them.
inline constexpr std::array<std::string_view, 6> kVelocityComponents = {"vx", "vy", "vz",
                                                                        "wx", "wy", "wz"};

struct InitialVelocities {
  std::array<double, 6> values{};
  std::array<bool, 6> given{};
};

struct FlexModes {
  Ids modeIds;
  Reals modeFrequencies;
  bool noDampingList = false;
  Reals dampingRatios;
  Reals reserved1;
  Reals reserved2;
};

// Five arrays of one length.
struct FlexNodes {
  Ids nodeIds;
  Reals x;
  Reals y;
  Reals z;
  Reals nodeValues;
};

// --- Joints, couplers and motions ---

// How a joint lies in the spanning tree.
enum class TreeCode { NoTree = 0, Body1IsParent = 1, Body2IsParent = 2, Cut = 3 };

enum class JointKind : char { None = 0, Revolute = 'R', Translational = 'T', Cylindrical = 'C' };
// For a cylindrical joint this is the first letter of a host text, whatever that is.
enum class DofKind : char { None = 0, Rotational = 'R', Translational = 'T' };
enum class MotionKind : char { None = 0, Displacement = 'D', Velocity = 'V', Acceleration = 'A' };

struct CoupledJoint {
  ConnectorQuadruple connector;
  DofKind dof = DofKind::None;
};

struct CoupledJointId {
  int jointId = 0;
  DofKind dof = DofKind::None;
};

struct MovedJoint {
  int jointId = 0;
  JointKind jointKind = JointKind::None;
  DofKind dofKind = DofKind::None;
};

struct MovedMarkers {
  int iMarkerId = 0;
  int jMarkerId = 0;
  std::string direction;
};

struct MotionStart {
  MotionKind motionKind = MotionKind::None;
  double icDisplacement = 0.0;
  double icVelocity = 0.0;
};

struct CurveReference {
  std::string interpolation;
  std::string independentVariable;
  int curveId = 0;
};

// Where and how fast the contact point of a curve or surface joint starts.
struct StartPosition {
  bool use = false;
  Point3 position;
};

struct StartVelocity {
  bool use = false;
  double velocity = 0.0;
};

// --- Spring-dampers, bushings and beams ---

// Of a rotational spring-damper: the free angle, in radians, and torques.
struct LinearSpringDamper {
  double freeLength = 0.0;
  double stiffness = 0.0;
  double damping = 0.0;
  double preload = 0.0;
};

// A bushing has six directions: x, y, z, tx, ty, tz.
struct LinearBushingDirection {
  double stiffness = 0.0;
  double damping = 0.0;
  double preload = 0.0;
};

struct GeneralBushingDirection {
  PropertyValueGroup stiffness;
  PropertyValueGroup damping;
  double preload = 0.0;
};

struct BeamProperties {
  double length = 0.0;
  double youngsModulus = 0.0;
  double shearModulus = 0.0;
};

struct GeneralSection {
  double area = 0.0;
  double I11 = 0.0;  // the torsional constant
  double I22 = 0.0;
  double I33 = 0.0;
  double shearAreaRatio2 = 0.0;
  double shearAreaRatio3 = 0.0;
};

struct CircularSection {
  double outerDiameter = 0.0;
  double innerDiameter = 0.0;
  double shearAreaRatio = 0.0;
};

struct RectangularSection {
  double sectionDim2 = 0.0;
  double sectionDim3 = 0.0;
  double shearAreaRatio2 = 0.0;
  double shearAreaRatio3 = 0.0;
};

// --- Forces; their components are along the axes of the reference marker ---

struct ActionOnlyQuadruple {
  int iMarkerId = 0;
  int refMarkerId = 0;
  int body1Id = 0;
  int refBodyId = 0;
};

struct ActionReactionSextuple {
  int iMarkerId = 0;
  int jFloatMarkerId = 0;
  int refMarkerId = 0;
  int body1Id = 0;
  int body2Id = 0;
  int refBodyId = 0;
};

using VectorProperty = std::array<PropertyValueGroup, 3>;

struct MultiPointForceEnds {
  Ids pointMarkerIds;
  int jMarkerId = 0;
  Ids pointBodyIds;
  int jBodyId = 0;
};

struct MultiPointForceMatrices {
  int stiffnessMatrixId = 0;
  int preloadMatrixId = 0;
  int lengthMatrixId = 0;
};

struct FieldArrays {
  Reals stiffness;
  Reals preload;
  Reals length;
};

// --- Contacts and graphics ---

enum class ContactModel { Penalty = 0, Impact = 1, User = 2 };
enum class FrictionMode { Off = 0, On = 1, Other = 2 };
enum class PointForceModel { Other = 1, Poisson = 2, Hertzian = 3 };

struct ContactNormalForce {
  double penalty = 0.0;
  double restitutionCoefficient = 0.0;
  double reserved = 0.0;
  double stiffness = 0.0;
  double exponent = 0.0;
  double damping = 0.0;
  double maxPenetration = 0.0;
};

struct ContactFriction {
  FrictionMode frictionMode = FrictionMode::Off;
  double muStatic = 0.0;
  double muDynamic = 0.0;
  double stictionTransitionVelocity = 0.0;
  double frictionTransitionVelocity = 0.0;
};

struct PointContactForce {
  PointForceModel forceModel = PointForceModel::Other;
  double stiffness = 0.0;
  double damping = 0.0;
  double penalty = 0.0;
  double restitutionCoefficient = 0.0;
};

struct GraphicPlacement {
  int graphicId = 0;
  int bodyId = 0;
  int markerId = 0;
};

enum class CylinderCaps { None = 0, Both = 1, End = 2, Begin = 3 };
enum class MeshCoarsening { None = 0, Conservative = 1, Average = 2, Aggressive = 3 };
enum class SplineEnd { Natural = 0, Parabolic = 1, Periodic = 2, Cantilever = 3 };

// --- Solver elements ---

struct SolverDiffStart {
  bool staticHold = false;
  double ic = 0.0;
  bool implicit = false;
  double icDot = 0.0;
};

struct StateArrays {
  int xArrayId = 0;
  int uArrayId = 0;
  int yArrayId = 0;
};

// The two index arrays are empty for a full matrix.
struct MatrixData {
  int columnCount = 0;
  int rowCount = 0;
  bool rowMajor = false;
  bool isSparse = false;
  Reals values;
  Ids rowIndices;
  Ids columnIndices;
};

enum class SensorComparison { LessOrEqual = -1, Equal = 0, GreaterOrEqual = 1 };

struct SensorResponse {
  double value = 0.0;
  double error = 0.0;
  SensorComparison comparison = SensorComparison::Equal;
  Ids actionCodes;
  Reals actionValues;
  int evaluationId = 0;  // 0 when there is none
};

// --- Output requests ---

struct RequestMarkers {
  int iMarkerId = 0;
  int jMarkerId = 0;
  int refMarkerId = 0;
};

template <std::size_t N>
using Texts = std::array<std::string, N>;

}  // namespace pks2inp
