// Model_API, the interface between the walk over a host model and the writer for a solver.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "api/arguments.h"
#include "api/log_stream.h"

namespace pks2inp {

// The order of the 270 operations is the layout of the virtual table, on which writers rely: the
// reserved ones, which nothing calls, hold their places. Arguments are valid during the call only.
// No operation reports an error; a writer logs what it cannot use, and the walk goes on.
class Model_API {
 public:
  // --- The frame of a translation ---

  virtual void SetLogStream(LogStreamGetter getLogStream) = 0;
  // The text is a view and need not end in a null character, so a writer has to use its length and
  // not treat data() as a C string. The same holds for the other string_view arguments.
  virtual void WriteLogMessage(std::string_view text) = 0;
  // True asks for the tree analysis; reportLevel sets the detail of its report.
  virtual bool QuerySpanningTree(int& reportLevel) = 0;
  // The enum names 1 and 5, but a writer may return another number. A caller that switches over
  // the answer needs a path for values without a name.
  virtual FlexBodyFormat QueryFlexBodyFormat(ListPrefix list, int flexBodyId) = 0;
  // The answer sorts writers by whether they take force requests. As with the other queries, an
  // unnamed value is possible, so it is better to compare with the kind that is wanted than to
  // assume that one of three came back.
  virtual WriterKind QueryWriterKind() = 0;
  // Not the first data that a writer sees, since datasets arrive earlier. A writer that learns the
  // name of its deck here has to keep what it needs from them until this call.
  virtual void BeginSendOffModelData(std::string_view modelFileName,
                                     std::string_view deckFileName) = 0;
  virtual void SendOffApiVersion(std::string_view versionText) = 0;
  virtual void SendOffSimulationEndTime(double endTime) = 0;
  // The end time and the step count come in separate calls. A value that needs both, such as 2.0 /
  // 400 = 0.005 for each step, can be formed only when both have arrived.
  virtual void SendOffSimulationSteps(int steps) = 0;
  // Four arguments of one type stand side by side, so the compiler does not notice an exchange.
  // The order is force, length, mass, time.
  virtual void SendOffModelUnits(std::string_view forceUnit, std::string_view lengthUnit,
                                 std::string_view massUnit, std::string_view timeUnit) = 0;
  // The switch travels apart from the vector. A call with gravityOn false and a vector of (0, 0,
  // -9.81) is possible, so a nonzero vector alone does not mean that gravity acts.
  virtual void SendOffGravity(bool gravityOn, Point3 gravity) = 0;

  // --- Markers and bodies. The operations of one flexible body share its list prefix. ---

  virtual void SendOffMarker(ListPrefix list, const EntityTriple& entity, int bodyId,
                             AttachKind attachKind, int flexNodeId, Point3 origin,
                             const Orientation& orientation) = 0;
  // The members of Inertia run Ixx, Iyy, Izz, Ixy, Iyz, Ixz. A deck that wants Ixz before Iyz
  // needs the last two exchanged, so it is best to use the names and not the positions.
  virtual void SendOffRigidBody(ListPrefix list, const EntityTriple& entity, bool isGround,
                                const BodyMarkers& markers, double mass, const Inertia& inertia,
                                const InitialVelocities& velocities, int reserved) = 0;
  // Here the centre of mass comes as a global position, where a rigid body names a marker for it.
  // In velocities each component has its own flag: a value of 0 with given true is a prescribed
  // zero, while given false leaves that component open.
  virtual void SendOffFlexBody(ListPrefix list, const EntityTriple& entity, int lprfMarkerId,
                               double mass, Point3 cmPosition, const Inertia& inertia,
                               const InitialVelocities& velocities) = 0;
  // FlexModes holds spans and no arrays. Copying the struct copies pointers and lengths, so a
  // writer that needs the modes after the call has to copy the elements themselves.
  virtual void SendOffFlexCMSInfo(ListPrefix list, const EntityTriple& entity, int markerId,
                                  std::string_view modalFileName, const FlexModes& modes,
                                  bool includeGeometricNonlinearity) = 0;
  // For the second of three flexible bodies the prefix is index 1, count 3, here as in
  // SendOffFlexBody. IsFirst is therefore true once in each of these operations, not once for the
  // whole group.
  virtual void SendOffFlexModalMtxFileName(ListPrefix list, const EntityTriple& entity,
                                           std::string_view fileName) = 0;
  // Node i is nodeIds[i] at (x[i], y[i], z[i]) with nodeValues[i]. The call brings a bare id and
  // no varname or label, so WarningName cannot be used from these arguments alone.
  virtual void SendOffFlexNodeInfo(ListPrefix list, int id, const FlexNodes& nodes,
                                   int reserved) = 0;
  // This and the two mode operations below carry the prefix and nothing else. All that a writer
  // can learn from them is the place in the list.
  virtual void SendOffFlexNodeInertia(ListPrefix list) = 0;
  virtual void SendOffFlexDisplacementModeInfo(ListPrefix list) = 0;
  virtual void SendOffFlexRotationalModeInfo(ListPrefix list) = 0;
  // The id of the output whose request was sent last, where that request carries an id of its own.
  virtual void SendOffRequestOutputId(int outputId) = 0;
  // Being pure virtual, even a reserved place must be defined by a concrete writer, if only with
  // an empty body. Taking one out would shift each later operation by one entry, and a call from a
  // caller with the old layout would land in the neighbouring function.
  virtual void Reserved2() = 0;
  virtual void Reserved3() = 0;
  virtual void Reserved4() = 0;
  virtual void Reserved5() = 0;
  virtual void Reserved6() = 0;
  virtual void Reserved7() = 0;
  virtual void Reserved8() = 0;
  virtual void Reserved9() = 0;
  virtual void Reserved10() = 0;
  virtual void Reserved11() = 0;
  virtual void Reserved12() = 0;
  virtual void Reserved13() = 0;

  // --- Joints, couplers and motions ---

  virtual void SendOffSphericalJoint(ListPrefix list, const EntityTriple& entity,
                                     const ConnectorQuadruple& connector, TreeCode treeCode) = 0;
  // The connector brings the ids of both bodies along with those of both markers, so a writer need
  // not look up the markers to learn which bodies are joined.
  virtual void SendOffFixedJoint(ListPrefix list, const EntityTriple& entity,
                                 const ConnectorQuadruple& connector, TreeCode treeCode) = 0;
  // With body1Id 10 and body2Id 20, Body2IsParent says that body 20 is the parent of body 10 in
  // the tree. Cut and NoTree differ: a cut joint is known to the analysis but closes a loop, while
  // NoTree gives no place in a tree.
  virtual void SendOffRevoluteJoint(ListPrefix list, const EntityTriple& entity,
                                    const ConnectorQuadruple& connector, TreeCode treeCode) = 0;
  virtual void SendOffTranslationalJoint(ListPrefix list, const EntityTriple& entity,
                                         const ConnectorQuadruple& connector,
                                         TreeCode treeCode) = 0;
  // This joint can both turn and slide, so its id alone does not tell which freedom a coupler or a
  // motion means. That is why CoupledJoint and MovedJoint carry a DofKind.
  virtual void SendOffCylindricalJoint(ListPrefix list, const EntityTriple& entity,
                                       const ConnectorQuadruple& connector, TreeCode treeCode) = 0;
  // Neither an axis nor a point is passed. The place and the directions of the joint follow from
  // the origin and orientation that SendOffMarker gives for its markers.
  virtual void SendOffUniversalJoint(ListPrefix list, const EntityTriple& entity,
                                     const ConnectorQuadruple& connector, TreeCode treeCode) = 0;
  virtual void SendOffInlineJoint(ListPrefix list, const EntityTriple& entity,
                                  const ConnectorQuadruple& connector, TreeCode treeCode) = 0;
  virtual void SendOffOrientationJoint(ListPrefix list, const EntityTriple& entity,
                                       const ConnectorQuadruple& connector, TreeCode treeCode) = 0;
  virtual void SendOffConstantVelocityJoint(ListPrefix list, const EntityTriple& entity,
                                            const ConnectorQuadruple& connector,
                                            TreeCode treeCode) = 0;
  virtual void SendOffPerpendicularJoint(ListPrefix list, const EntityTriple& entity,
                                         const ConnectorQuadruple& connector,
                                         TreeCode treeCode) = 0;
  virtual void SendOffInplaneJoint(ListPrefix list, const EntityTriple& entity,
                                   const ConnectorQuadruple& connector, TreeCode treeCode) = 0;
  virtual void SendOffPlanarJoint(ListPrefix list, const EntityTriple& entity,
                                  const ConnectorQuadruple& connector, TreeCode treeCode) = 0;
  virtual void SendOffParallelAxesJoint(ListPrefix list, const EntityTriple& entity,
                                        const ConnectorQuadruple& connector, TreeCode treeCode) = 0;
  // bodyIndex is a position among the rigid or among the flexible bodies.
  virtual void SendOffFreeJoint(ListPrefix list, int bodyIndex, bool isFlexible) = 0;
  // Three joints come with two ratios, so the ratios cannot be indexed by the position of the
  // joint. The joints are described by their connectors and not by joint ids; a writer that needs
  // the ids has to find them from the markers.
  virtual void SendOffThreeJointCoupler(ListPrefix list, const EntityTriple& entity,
                                        const std::array<CoupledJoint, 3>& joints, double ratio1,
                                        double ratio2) = 0;
  // The dof of a joint may be None, whose character value is 0. Writing it as a char without a
  // test would put a null character into the text.
  virtual void SendOffTwoJointCoupler(ListPrefix list, const EntityTriple& entity,
                                      const std::array<CoupledJoint, 2>& joints, double ratio) = 0;
  // What value prescribes depends on start.motionKind. For a velocity of 2.0 with icDisplacement
  // 0.5, the displacement after 3 units of time is 0.5 + 2.0 * 3 = 6.5, so the starting
  // displacement must not be lost.
  virtual void SendOffConstantJointMotion(ListPrefix list, const EntityTriple& entity,
                                          const MovedJoint& joint, const MotionStart& start,
                                          double value) = 0;
  // Only the form of the prescribed value differs from the constant motion; the kind and the
  // starting values are still in start and have to be read from there.
  virtual void SendOffExpressionJointMotion(ListPrefix list, const EntityTriple& entity,
                                            const MovedJoint& joint, const MotionStart& start,
                                            std::string_view expression) = 0;
  // The curve is named by its id, with the interpolation and the independent variable as texts.
  // Its points are not part of the call.
  virtual void SendOffCurveJointMotion(ListPrefix list, const EntityTriple& entity,
                                       const MovedJoint& joint, const MotionStart& start,
                                       const CurveReference& curve) = 0;
  // MovedMarkers names two markers but no bodies, unlike a ConnectorQuadruple. A writer that needs
  // the bodies has to remember the bodyId that SendOffMarker gave for each marker. The direction
  // is a text and not an enum.
  virtual void SendOffConstantMarkerMotion(ListPrefix list, const EntityTriple& entity,
                                           const MovedMarkers& markers, const MotionStart& start,
                                           double value) = 0;
  virtual void SendOffExpressionMarkerMotion(ListPrefix list, const EntityTriple& entity,
                                             const MovedMarkers& markers, const MotionStart& start,
                                             std::string_view expression) = 0;
  virtual void SendOffCurveMarkerMotion(ListPrefix list, const EntityTriple& entity,
                                        const MovedMarkers& markers, const MotionStart& start,
                                        const CurveReference& curve) = 0;

  // --- Force elements ---

  virtual void SendOffLinearTranslationalSpringDamper(ListPrefix list, const EntityTriple& entity,
                                                      const ConnectorQuadruple& connector,
                                                      const LinearSpringDamper& spring) = 0;
  // Stiffness and damping are tested each by its own flags, since one may be a curve while the
  // other is linear. With isExpression and isCurve both false the property is a linear value,
  // still carried as text and not as a number.
  virtual void SendOffGeneralTranslationalSpringDamper(ListPrefix list, const EntityTriple& entity,
                                                       const ConnectorQuadruple& connector,
                                                       double freeLength, double preload,
                                                       const PropertyValueGroup& stiffness,
                                                       const PropertyValueGroup& damping) = 0;
  // The struct is shared with the translational form, but freeLength is then an angle in radians:
  // 90 degrees arrives as about 1.5708. A deck that is written in degrees needs it multiplied by
  // 180 / pi.
  virtual void SendOffLinearRotationalSpringDamper(ListPrefix list, const EntityTriple& entity,
                                                   const ConnectorQuadruple& connector,
                                                   const LinearSpringDamper& spring) = 0;
  // There is no preload argument here, unlike in the general translational form, so the two cannot
  // share one routine without giving that value a default.
  virtual void SendOffGeneralRotationalSpringDamper(ListPrefix list, const EntityTriple& entity,
                                                    const ConnectorQuadruple& connector,
                                                    double freeAngle,
                                                    const PropertyValueGroup& stiffness,
                                                    const PropertyValueGroup& damping) = 0;
  // The general, circular and rectangular beams form one list.
  virtual void SendOffGeneralBeam(ListPrefix list, const EntityTriple& entity,
                                  const ConnectorQuadruple& connector, const BeamProperties& beam,
                                  const GeneralSection& section, double dampingRatio) = 0;
  // The index stands for the direction in the order x, y, z, tx, ty, tz: directions[1] is along y
  // and directions[4] is about y.
  virtual void SendOffLinearBushing(ListPrefix list, const EntityTriple& entity,
                                    const ConnectorQuadruple& connector,
                                    const std::array<LinearBushingDirection, 6>& directions) = 0;
  // Six directions with stiffness and damping each make twelve property groups, and each may have
  // its own form. The preload stays a plain number even where the other two are curves or
  // expressions.
  virtual void SendOffGeneralBushing(ListPrefix list, const EntityTriple& entity,
                                     const ConnectorQuadruple& connector,
                                     const std::array<GeneralBushingDirection, 6>& directions) = 0;
  // The components are along the axes of the reference marker and not the global ones. If that
  // marker is turned by 90 degrees about z, a force of (10, 0, 0) acts along global y.
  virtual void SendOffActionOnlyConstantForce(ListPrefix list, const EntityTriple& entity,
                                              const ActionOnlyQuadruple& ends, Point3 force) = 0;
  // The arguments have the same types as for the force above. A helper that serves both has to be
  // told which of the two it is writing.
  virtual void SendOffActionOnlyConstantTorque(ListPrefix list, const EntityTriple& entity,
                                               const ActionOnlyQuadruple& ends, Point3 torque) = 0;
  // The reaction side adds a floating j marker and a second body to the ids of the action-only
  // form. The reference marker keeps its own body id, because it may lie on a body other than
  // these two.
  virtual void SendOffActionReactionConstantForce(ListPrefix list, const EntityTriple& entity,
                                                  const ActionReactionSextuple& ends,
                                                  Point3 force) = 0;
  virtual void SendOffActionReactionConstantTorque(ListPrefix list, const EntityTriple& entity,
                                                   const ActionReactionSextuple& ends,
                                                   Point3 torque) = 0;
  // A scalar force has a connector and no reference marker, so there are no axes along which to
  // resolve value.
  virtual void SendOffConstantScalarForce(ListPrefix list, const EntityTriple& entity,
                                          const ConnectorQuadruple& connector, double value) = 0;
  virtual void SendOffConstantScalarTorque(ListPrefix list, const EntityTriple& entity,
                                           const ConnectorQuadruple& connector, double value) = 0;
  // The three components are independent: x may be a curve, y an expression and z a linear value.
  // The form of the first component therefore says nothing about the whole force.
  virtual void SendOffActionOnlyGeneralForce(ListPrefix list, const EntityTriple& entity,
                                             const ActionOnlyQuadruple& ends,
                                             const VectorProperty& force) = 0;
  virtual void SendOffActionOnlyGeneralTorque(ListPrefix list, const EntityTriple& entity,
                                              const ActionOnlyQuadruple& ends,
                                              const VectorProperty& torque) = 0;
  virtual void SendOffActionReactionGeneralForce(ListPrefix list, const EntityTriple& entity,
                                                 const ActionReactionSextuple& ends,
                                                 const VectorProperty& force) = 0;
  virtual void SendOffActionReactionGeneralTorque(ListPrefix list, const EntityTriple& entity,
                                                  const ActionReactionSextuple& ends,
                                                  const VectorProperty& torque) = 0;
  // One property group covers the whole force, so a single look at its flags settles the form, in
  // contrast to the vector forces.
  virtual void SendOffGeneralScalarForce(ListPrefix list, const EntityTriple& entity,
                                         const ConnectorQuadruple& connector,
                                         const PropertyValueGroup& force) = 0;
  virtual void SendOffGeneralScalarTorque(ListPrefix list, const EntityTriple& entity,
                                          const ConnectorQuadruple& connector,
                                          const PropertyValueGroup& torque) = 0;
  virtual void Reserved14() = 0;

  // --- Templates, solver arrays, datasets and output requests ---

  virtual void SendOffTemplate(ListPrefix list, std::string_view type, std::string_view text) = 0;
  virtual void SendOffSolverString(ListPrefix list, const EntityTriple& entity,
                                   std::string_view value) = 0;
  // For the X and Y arrays the length is all that is sent. They have no starting contents here;
  // the IC array is the one that brings values.
  virtual void SendOffSolverXArray(ListPrefix list, const EntityTriple& entity, int size) = 0;
  virtual void SendOffSolverYArray(ListPrefix list, const EntityTriple& entity, int size) = 0;
  // The inputs are ids of solver variables and not their values. useInMatrix comes with the
  // control arrays and is absent from the U array below.
  virtual void SendOffSolverControlInputArray(ListPrefix list, const EntityTriple& entity,
                                              Ids variableIds, bool useInMatrix) = 0;
  virtual void SendOffSolverUArray(ListPrefix list, const EntityTriple& entity,
                                   Ids variableIds) = 0;
  // No separate size is passed; it is the length of values, which may be empty.
  virtual void SendOffSolverICArray(ListPrefix list, const EntityTriple& entity, Reals values) = 0;
  virtual void SendOffSolverControlOutputArray(ListPrefix list, const EntityTriple& entity,
                                               Ids variableIds, bool useInMatrix) = 0;
  // StateArrays holds the ids of three arrays and not their contents. The two spans at the end may
  // differ in length, so each has to be read up to its own size.
  virtual void SendOffControlSISO(ListPrefix list, const EntityTriple& entity, bool staticHold,
                                  const StateArrays& arrays, Reals b, Reals a) = 0;
  // Datasets come before BeginSendOffModelData.
  virtual void SendOffDataSet(ListPrefix list, const EntityTriple& entity,
                              std::span<const DataSetMember> members) = 0;
  // type is "DISPLACEMENT", "VELOCITY", "ACCELERATION" or "FORCE".
  virtual void SendOffOutputRequest(ListPrefix list, const EntityTriple& entity,
                                    std::string_view type, const RequestMarkers& markers,
                                    std::string_view requestLabel) = 0;
  // Six expressions stand beside eight reserved texts, while SendOffExpressionRequest has eight of
  // both. A loop has to take its bound from the array that it reads.
  virtual void SendOffComponentOutput(ListPrefix list, const EntityTriple& entity,
                                      const Texts<6>& expressions, const Texts<8>& reserved,
                                      std::string_view note) = 0;
  virtual void SendOffInitialPositionFile(std::string_view fileName) = 0;

  // --- Section marks. Nothing is called after EndSendOffModelData. ---

  virtual void EndSendOffBodies() = 0;
  // The marks work by their place in the sequence alone, so a writer has to keep its own state.
  // They do not all come in pairs: the interface has an end for the bodies but no beginning, and a
  // beginning for the joints but no end.
  virtual void BeginSendOffJoints() = 0;
  // The last chance to write out what was held back. As there is no later call, the commands have
  // been sent by then as well.
  virtual void EndSendOffModelData() = 0;

  // --- User subroutines, parametric geometry and the joints on it ---

  virtual void SendOffActionOnlyUserSubForce(ListPrefix list, const EntityTriple& entity,
                                             const ActionOnlyQuadruple& ends,
                                             const UserSubroutineTriple& subroutine) = 0;
  // The default library is meant both when dllName is absent and when it is present but empty. A
  // writer has to test for both before it writes a library name.
  virtual void SendOffActionOnlyUserSubTorque(ListPrefix list, const EntityTriple& entity,
                                              const ActionOnlyQuadruple& ends,
                                              const UserSubroutineTriple& subroutine) = 0;
  virtual void SendOffActionOnlyUserSubForceTorque(ListPrefix list, const EntityTriple& entity,
                                                   const ActionOnlyQuadruple& ends,
                                                   const UserSubroutineTriple& subroutine) = 0;
  virtual void SendOffActionReactionUserSubForce(ListPrefix list, const EntityTriple& entity,
                                                 const ActionReactionSextuple& ends,
                                                 const UserSubroutineTriple& subroutine) = 0;
  virtual void SendOffActionReactionUserSubTorque(ListPrefix list, const EntityTriple& entity,
                                                  const ActionReactionSextuple& ends,
                                                  const UserSubroutineTriple& subroutine) = 0;
  virtual void SendOffActionReactionUserSubForceTorque(ListPrefix list, const EntityTriple& entity,
                                                       const ActionReactionSextuple& ends,
                                                       const UserSubroutineTriple& subroutine) = 0;
  // The parameter text comes alone, without the library and the routine name that a
  // UserSubroutineTriple brings. SendOffUserSubScalarForceNative is the form that has them.
  virtual void SendOffUserSubScalarForce(ListPrefix list, const EntityTriple& entity,
                                         const ConnectorQuadruple& connector,
                                         std::string_view usrSub, OptionalText reserved) = 0;
  virtual void SendOffUserSubScalarTorque(ListPrefix list, const EntityTriple& entity,
                                          const ConnectorQuadruple& connector,
                                          std::string_view usrSub, OptionalText reserved) = 0;
  // The call has no free length, stiffness, damping or preload; beyond the connector, what
  // describes the element is the subroutine with its parameter text.
  virtual void SendOffUserSubTranslationalSpringDamper(ListPrefix list, const EntityTriple& entity,
                                                       const ConnectorQuadruple& connector,
                                                       const UserSubroutineTriple& subroutine) = 0;
  virtual void SendOffUserSubRotationalSpringDamper(ListPrefix list, const EntityTriple& entity,
                                                    const ConnectorQuadruple& connector,
                                                    const UserSubroutineTriple& subroutine) = 0;
  // A count of 2 brings two calls, with index 0 and 1, and no entity in either, so nothing here
  // identifies the bushing.
  virtual void SendOffUserSubBushing(ListPrefix list) = 0;
  virtual void SendOffFlexDamping(ListPrefix list, const EntityTriple& entity, double alpha,
                                  double beta) = 0;
  virtual void SendOffParamCurveData(ListPrefix list) = 0;
  // Three parallel arrays: point i is (x[i], y[i], z[i]). Whether the curve closes is told by
  // isClosed and need not be guessed from equal first and last points.
  virtual void SendOffParamCurvePoints(ListPrefix list, const EntityTriple& entity,
                                       bool isCurvePoints, bool isClosed, Reals x, Reals y,
                                       Reals z) = 0;
  virtual void SendOffPTCVJoint(ListPrefix list) = 0;
  // In the curve and surface joints, a curve or surface side has its reference marker in connector.
  virtual void SendOffPointToCurveJoint(ListPrefix list, const EntityTriple& entity,
                                        const ConnectorQuadruple& connector, int curveId,
                                        const StartPosition& position, StartVelocity velocity) = 0;
  // The flags are tested for each entry, since one curve may have a starting position while the
  // other has none. Where use is false the position is left at its default, which must not be
  // taken for a start at the origin.
  virtual void SendOffCVCVJoint(ListPrefix list, const EntityTriple& entity,
                                const ConnectorQuadruple& connector, int curve1Id, int curve2Id,
                                const std::array<StartPosition, 2>& positions,
                                const std::array<StartVelocity, 2>& velocities, bool reserved) = 0;
  // No points are sent. The shape comes from the routine, evaluated between minParameter and
  // maxParameter.
  virtual void SendOffUserSubParamCurve(ListPrefix list, const EntityTriple& entity, bool isClosed,
                                        double minParameter, double maxParameter,
                                        const UserSubroutineTriple& subroutine) = 0;
  // Closing is told for each direction by itself. A tube, for instance, is closed around its axis
  // and open along it.
  virtual void SendOffUserSubParamSurface(ListPrefix list, const EntityTriple& entity, bool uClosed,
                                          bool vClosed, const std::array<double, 4>& parameterRange,
                                          const UserSubroutineTriple& subroutine) = 0;
  // Unlike the point-to-curve joint, this one takes a starting position but no starting velocity.
  virtual void SendOffPTSFJoint(ListPrefix list, const EntityTriple& entity,
                                const ConnectorQuadruple& connector, int surfaceId,
                                const StartPosition& position) = 0;
  // The curve id comes before the surface id, and both are plain integers, so exchanged arguments
  // would compile without a word.
  virtual void SendOffCVSFJoint(ListPrefix list, const EntityTriple& entity,
                                const ConnectorQuadruple& connector, int curveId, int surfaceId,
                                const std::array<StartPosition, 2>& positions) = 0;
  virtual void SendOffSFSFJoint(ListPrefix list, const EntityTriple& entity,
                                const ConnectorQuadruple& connector, int surface1Id, int surface2Id,
                                const std::array<StartPosition, 2>& positions) = 0;

  // --- Solid graphics and contacts ---

  virtual void SendOffUserContactGeomDyLibName() = 0;
  virtual void SendOffCornerBoxGraphic(const GraphicPlacement& placement, Point3 lengths,
                                       bool isMaterialInside) = 0;
  // The arguments are those of the corner box, but the marker stands elsewhere in the box. For
  // lengths of (2, 4, 6), the middle is (1, 2, 3) away from a corner, which is the shift that a
  // writer with a single kind of box has to apply.
  virtual void SendOffCenterBoxGraphic(const GraphicPlacement& placement, Point3 lengths,
                                       bool isMaterialInside) = 0;
  virtual void Reserved15() = 0;
  // The cap codes are plain numbers and not bits: Both is 1, while End and Begin are 2 and 3.
  // Testing single bits would therefore give wrong caps. Two different radii make a cone frustum.
  virtual void SendOffCylinderGraphic(const GraphicPlacement& placement, double radius1,
                                      double radius2, double length, CylinderCaps capCode,
                                      int refinement, bool isMaterialInside) = 0;
  // Three diameters and not radii: (2, 2, 2) is a sphere of radius 1, and unequal values make an
  // ellipsoid.
  virtual void SendOffSphereGraphic(const GraphicPlacement& placement, Point3 diameters,
                                    int refinement, bool isMaterialInside) = 0;
  virtual void Reserved16() = 0;
  // Nine reals for each triangle.
  virtual void SendOffMeshGraphic(const GraphicPlacement& placement, MeshCoarsening coarseningLevel,
                                  Reals vertices, bool reserved) = 0;
  // Each side may have several graphics, and the two spans need not be equally long: 2 on one side
  // and 3 on the other make 6 combinations. contactModel tells which arguments count.
  // ContactNormalForce has members for more than one model, so a zero in it may just belong to a
  // model that is not in use.
  virtual void SendOffContact(const EntityTriple& entity, Ids iGraphicIds, Ids jGraphicIds,
                              ContactModel contactModel, const UserSubroutineTriple& subroutine,
                              const ContactNormalForce& normalForce, bool reservedFlag,
                              const ReservedPointers<3>& reserved,
                              const ContactFriction& friction) = 0;
  virtual void Reserved17() = 0;
  virtual void Reserved18() = 0;

  // --- Further kinds, in the order in which the interface gained them ---

  virtual void SendOffUserConstraint(const EntityTriple& entity,
                                     const UserSubroutineTriple& subroutine) = 0;
  // Without a ListPrefix there is no IsFirst or IsLast. A writer that groups such elements in one
  // block learns that the block is over only when a different operation arrives.
  virtual void SendOffUserSubJointMotion(const EntityTriple& entity, const MovedJoint& joint,
                                         const MotionStart& start,
                                         const UserSubroutineTriple& subroutine) = 0;
  virtual void SendOffUserSubMarkerMotion(const EntityTriple& entity, const MovedMarkers& markers,
                                          const MotionStart& start,
                                          const UserSubroutineTriple& subroutine) = 0;
  // The quantity lies in the name of the operation, where SendOffOutputRequest takes it as a text.
  // The markers and the label are the same in both, so a writer can lead them to one routine.
  virtual void SendOffDisplacementRequest(const EntityTriple& entity, const RequestMarkers& markers,
                                          std::string_view requestLabel) = 0;
  virtual void SendOffVelocityRequest(const EntityTriple& entity, const RequestMarkers& markers,
                                      std::string_view requestLabel) = 0;
  virtual void SendOffAccelerationRequest(const EntityTriple& entity, const RequestMarkers& markers,
                                          std::string_view requestLabel) = 0;
  virtual void SendOffForceRequest(const EntityTriple& entity, const RequestMarkers& markers,
                                   std::string_view requestLabel) = 0;
  virtual void Reserved19() = 0;
  // A text in the array cannot be absent, only empty. An empty one still occupies its component,
  // so skipping it must not shift the numbers of those after it.
  virtual void SendOffExpressionRequest(const EntityTriple& entity, const Texts<8>& expressions,
                                        const Texts<8>& reserved, std::string_view note) = 0;
  virtual void SendOffUserSubRequest(const EntityTriple& entity,
                                     const UserSubroutineTriple& subroutine,
                                     std::string_view requestLabel) = 0;
  // Library and parameters come as two plain views and not as a UserSubroutineTriple. There is no
  // routine name, and a missing library can show only as an empty text.
  virtual void SendOffUserSubThreeJointCoupler(const EntityTriple& entity,
                                               const std::array<CoupledJoint, 3>& joints,
                                               std::string_view usrSub,
                                               std::string_view dllName) = 0;
  virtual void SendOffUserSubTwoJointCoupler(const EntityTriple& entity,
                                             const std::array<CoupledJoint, 2>& joints,
                                             std::string_view usrSub, std::string_view dllName) = 0;
  // The value is again a property group, so the linear, expression and curve forms all have to be
  // handled.
  virtual void SendOffSolverVariable(const EntityTriple& entity,
                                     const PropertyValueGroup& value) = 0;
  virtual void SendOffUserSubSolverVariable(const EntityTriple& entity,
                                            const UserSubroutineTriple& subroutine) = 0;
  // The flexible body is named by its host id and not by its place in a list, in contrast to the
  // bodyIndex of SendOffFreeJoint.
  virtual void SendOffFlexUserSubDamping(int flexBodyId,
                                         const UserSubroutineTriple& subroutine) = 0;
  virtual void Reserved20() = 0;
  // staticHold and implicit are independent flags, so all four combinations can occur.
  virtual void SendOffSolverDiff(const EntityTriple& entity, const SolverDiffStart& start,
                                 const PropertyValueGroup& value) = 0;
  virtual void SendOffUserSubSolverDiff(const EntityTriple& entity, const SolverDiffStart& start,
                                        const UserSubroutineTriple& subroutine) = 0;
  // The beams share one list across operations. With a count of 3, a general beam may come as
  // index 0, a circular one as index 1 and a rectangular one as index 2, so IsFirst and IsLast can
  // be true in different operations.
  virtual void SendOffCircularBeam(ListPrefix list, const EntityTriple& entity,
                                   const ConnectorQuadruple& connector, const BeamProperties& beam,
                                   const CircularSection& section, double dampingRatio) = 0;
  // The section is given by its two dimensions, and area and moments are left to the writer: 4 by
  // 6 makes an area of 24. The digits 2 and 3 are those of the section axes, as in GeneralSection.
  virtual void SendOffRectangularBeam(ListPrefix list, const EntityTriple& entity,
                                      const ConnectorQuadruple& connector,
                                      const BeamProperties& beam, const RectangularSection& section,
                                      double dampingRatio) = 0;
  virtual EntityFormat QueryEntityFormat() = 0;
  // There is no flag beside the velocity: that the call is made says that the velocity is given,
  // so a value of 0 is a real starting value.
  virtual void SendOffRevoluteJointIC(int jointId, double rotationalVelocity) = 0;
  virtual void SendOffTranslationalJointIC(int jointId, double translationalVelocity) = 0;
  // One call covers both freedoms, so each has its own use flag. The two arguments have the same
  // type, and the translational one comes first.
  virtual void SendOffCylindricalJointIC(int jointId, StartVelocity translational,
                                         StartVelocity rotational) = 0;
  virtual void SendOffFEABody(ListPrefix list, const EntityTriple& entity,
                              std::string_view inputFileName, const FlexNodes& nodes,
                              int reserved) = 0;
  // Two identities come in one call: entity is the output itself, while entityVarname and entityId
  // name what it reports on. The ids must not be mixed up.
  virtual void SendOffEntityOutputRequest(ListPrefix list, const EntityTriple& entity,
                                          std::string_view type, std::string_view entityVarname,
                                          int entityId, const RequestMarkers& markers,
                                          std::string_view requestLabel) = 0;
  virtual void Reserved21() = 0;
  // In a full matrix of 2 rows and 3 columns, the element in the first row and third column is
  // values[2] when rowMajor is true and values[2 * 2 + 0] = values[4] otherwise. MatrixData lists
  // columnCount before rowCount, which matters when it is filled by position. A sparse matrix
  // pairs each value with a row and a column index.
  virtual void SendOffMatrix(const EntityTriple& entity, const MatrixData& matrix) = 0;
  virtual void Reserved22() = 0;
  // The spring hangs between two markers, so there is no GraphicPlacement and no single body to
  // which it belongs. The size is a diameter and not a radius.
  virtual void SendOffSpringGraphic(int graphicId, int marker1Id, int marker2Id, int coilCount,
                                    double diameter, const std::array<double, 6>& reserved) = 0;
  // The points are markers, each of which may lie on a different body. Their order is the order of
  // the outline, so the ids must not be sorted.
  virtual void SendOffOutlineGraphic(int graphicId, Ids pointMarkerIds) = 0;
  virtual void Reserved23() = 0;
  virtual void Reserved24() = 0;
  virtual void Reserved25() = 0;
  virtual void Reserved26() = 0;
  virtual void Reserved27() = 0;
  virtual void Reserved28() = 0;
  virtual void Reserved29() = 0;
  virtual void Reserved30() = 0;
  // Commands form a sequence. A reset that arrives between a simulation to 1.0 and one to 2.0
  // concerns the second, so a writer has to keep the order of the calls.
  virtual void SendOffSimulateCommand(double endTime) = 0;
  // entityKind is "MOTION" or "JOINT".
  virtual void SendOffResetStateCommand(std::string_view entityKind, bool userStateFalse,
                                        Ids ids) = 0;
  virtual void Reserved31() = 0;
  virtual void Reserved32() = 0;
  virtual void Reserved33() = 0;
  virtual void Reserved34() = 0;
  virtual void Reserved35() = 0;
  // A reset carries either an expression or the parameter text of a user subroutine.
  virtual void SendOffResetSolverVariableCommand(int variableId, OptionalText expression,
                                                 OptionalText usrSub,
                                                 const ReservedPointers<2>& reserved) = 0;
  virtual void Reserved36() = 0;
  virtual void Reserved37() = 0;
  virtual void Reserved38() = 0;
  // Here the kind of motion is a text, not the MotionKind of MotionStart. Expression and
  // subroutine text are optional, and an empty optional differs from an empty text, so presence
  // has to be tested first.
  virtual void SendOffResetMotionCommand(int motionId, std::string_view motionKind, int reserved1,
                                         const ReservedPointers<1>& reserved2,
                                         OptionalText expression, OptionalText usrSub,
                                         const ReservedPointers<2>& reserved3) = 0;
  virtual void Reserved39() = 0;
  virtual void ModifyGeneralConstraint() = 0;
  virtual void Reserved40() = 0;
  // No treeCode is passed, unlike for example in SendOffRevoluteJoint, so a writer that works
  // along the spanning tree learns nothing here about the joint's place in it.
  virtual void SendOffScrewJoint(const EntityTriple& entity, const ConnectorQuadruple& connector,
                                 double pitch) = 0;
  // The two joints are named by id, without connectors. A writer that needs their markers or
  // bodies has to have kept them from the joint operations.
  virtual void SendOffGear(const EntityTriple& entity, int joint1Id, int joint2Id,
                           int contactMarkerId) = 0;
  // SensorComparison runs from -1 to 1, so it needs 1 added before it can serve as an index. An
  // evaluationId of 0 means that no evaluation belongs to the sensor and must not be written as a
  // reference.
  virtual void SendOffSensor(const EntityTriple& entity, const PropertyValueGroup& expression,
                             const SensorResponse& response) = 0;
  virtual void SendOffUserSubSensor(const EntityTriple& entity,
                                    const UserSubroutineTriple& subroutine,
                                    const SensorResponse& response) = 0;
  // An evaluation is an entity of its own, and the sensor refers to it by evaluationId.
  virtual void SendOffSensorEvaluation(const EntityTriple& entity,
                                       const PropertyValueGroup& evaluate) = 0;
  virtual void SendOffUserSubSensorEvaluation(const EntityTriple& entity,
                                              const UserSubroutineTriple& subroutine) = 0;
  // Flags of {true, false, true} with a velocity of (1, 0, 0) prescribe 1 along x and 0 along z
  // and leave y open. There is no inertia, and the centre of mass is the one marker that is named.
  virtual void SendOffPointMass(const EntityTriple& entity, int cmMarkerId, double mass,
                                Point3 velocity, const std::array<bool, 3>& velocityGiven) = 0;
  virtual void Reserved41() = 0;
  virtual void SendOffUserSubScalarForceActionOnly(ListPrefix list) = 0;
  virtual void SendOffUserSubScalarTorqueActionOnly(ListPrefix list) = 0;
  // The arguments match SendOffGeneralBeam up to the last, where a matrix of reals takes the place
  // of the single damping ratio. In the section, I11 is the torsional constant and not a bending
  // moment.
  virtual void SendOffBeam(ListPrefix list, const EntityTriple& entity,
                           const ConnectorQuadruple& connector, const BeamProperties& beam,
                           const GeneralSection& section, Reals dampingMatrix) = 0;
  virtual void Reserved42() = 0;
  virtual void SendOffField(const EntityTriple& entity, const ConnectorQuadruple& connector,
                            const FieldArrays& arrays, double dampingRatio) = 0;
  // The damping matrix comes as numbers in the call, while stiffness, preload and length are in
  // the same FieldArrays as in the form with a ratio.
  virtual void SendOffFieldCMatrix(const EntityTriple& entity, const ConnectorQuadruple& connector,
                                   const FieldArrays& arrays, Reals dampingMatrix) = 0;
  virtual void SendOffUserSubField(const EntityTriple& entity, const ConnectorQuadruple& connector,
                                   const UserSubroutineTriple& subroutine) = 0;
  // Many points act against a single j marker, so the i side is a span and the j side one id. The
  // matrices are named by their ids, and their values do not come with this call.
  virtual void SendOffMultiPointForce(const EntityTriple& entity, const MultiPointForceEnds& ends,
                                      const MultiPointForceMatrices& matrices,
                                      double dampingRatio) = 0;
  // Here even the damping matrix is an id, in contrast to SendOffFieldCMatrix, which receives the
  // numbers themselves.
  virtual void SendOffMultiPointForceCMatrix(const EntityTriple& entity,
                                             const MultiPointForceEnds& ends,
                                             const MultiPointForceMatrices& matrices,
                                             int dampingMatrixId) = 0;
  virtual void SendOffModelUnitConversionFactor() = 0;
  virtual void Reserved43() = 0;
  virtual void Reserved44() = 0;
  // The array of starting values has an id of its own beside the three in StateArrays. All five
  // routine names share one library and one parameter text.
  virtual void SendOffStateEquation(const EntityTriple& entity, bool staticHold, int icArrayId,
                                    const StateArrays& arrays, int continuousStateCount,
                                    int outputEquationCount, std::string_view usrSub,
                                    std::string_view dllName, const Texts<5>& routineNames) = 0;
  virtual void Reserved45() = 0;
  virtual void Reserved46() = 0;
  virtual void EndSendOffCommands(bool reserved) = 0;
  virtual void Reserved47() = 0;
  virtual void Reserved48() = 0;
  virtual void Reserved49() = 0;
  virtual void Reserved50() = 0;
  // Point i is (x[i], y[i]). With linearExtrapolation the curve goes on as a straight line outside
  // its range: if the data are linear and end with (1, 2) and (2, 4), x = 3 gives 6.
  virtual void SendOffXYCurve(const EntityTriple& entity, Reals x, Reals y,
                              bool linearExtrapolation) = 0;
  virtual void SendOffFlexAnimScale(int flexBodyId, double animScale) = 0;
  // The interval and the step count are both optional, and an absent one is not the same as 0.
  // Each has to be tested before it is read. The reserved pointer arrays stand between the real
  // arguments, so the positions are easily mistaken.
  virtual void SendOffResimulateCommand(bool reserved1, std::string_view simulationType,
                                        double endTime, std::optional<double> outputInterval,
                                        const ReservedPointers<1>& reserved2,
                                        std::optional<int> stepCount,
                                        const ReservedPointers<7>& reserved3) = 0;
  virtual void Reserved51() = 0;
  // The damping ratio of the body comes as an expression text here, where FlexModes brings ratios
  // as numbers.
  virtual void SendOffFlexCRatioExpression(int flexBodyId, std::string_view expression) = 0;
  virtual void SendOffRewriteCommand(std::string_view templateText) = 0;
  virtual void Reserved52() = 0;
  virtual void Reserved53() = 0;
  virtual void Reserved54() = 0;
  virtual void Reserved55() = 0;
  virtual void Reserved56() = 0;
  virtual void Reserved57() = 0;
  virtual void Reserved58() = 0;
  virtual void Reserved59() = 0;
  virtual void Reserved60() = 0;
  virtual void Reserved61() = 0;
  virtual void Reserved62() = 0;
  virtual void Reserved63() = 0;
  virtual void Reserved64() = 0;
  // True asks for the results meta file.
  virtual bool QueryMetaFile() = 0;
  // The count is one of segments and not of points: an open curve of 20 segments has 21 points.
  virtual void SendOffCurveGraphic(const GraphicPlacement& placement, int curveId,
                                   int segmentCount) = 0;
  // Each direction has its own count: 4 by 5 segments make 20 patches and, on an open surface, 5 *
  // 6 = 30 points.
  virtual void SendOffSurfaceGraphic(const GraphicPlacement& placement, int surfaceId,
                                     int uSegmentCount, int vSegmentCount) = 0;
  // The same beam as in SendOffCircularBeam, but with a matrix of reals where that operation has
  // one damping ratio.
  virtual void SendOffCircularBeamWitCMtx(ListPrefix list, const EntityTriple& entity,
                                          const ConnectorQuadruple& connector,
                                          const BeamProperties& beam,
                                          const CircularSection& section, Reals dampingMatrix) = 0;
  virtual void SendOffRectangularBeamCMtx(ListPrefix list, const EntityTriple& entity,
                                          const ConnectorQuadruple& connector,
                                          const BeamProperties& beam,
                                          const RectangularSection& section,
                                          Reals dampingMatrix) = 0;
  virtual void Reserved65() = 0;

  // --- The forms of the native solver mode, and deformable geometry ---

  virtual void SendOffThreeJointCouplerNative(const EntityTriple& entity,
                                              const std::array<CoupledJointId, 3>& joints,
                                              double ratio1, double ratio2) = 0;
  // The joints are named by id and freedom, where SendOffTwoJointCoupler describes each one by its
  // markers and bodies.
  virtual void SendOffTwoJointCouplerNative(const EntityTriple& entity,
                                            const std::array<CoupledJointId, 2>& joints,
                                            double ratio) = 0;
  // Three routines belong to the coupler: the one in subroutine and two for its derivatives. The
  // derivative names come without a library, since there is just the one dllName.
  virtual void SendOffUserSubThreeJointCouplerNative(
      const EntityTriple& entity, const std::array<CoupledJointId, 3>& joints,
      const UserSubroutineTriple& subroutine, std::string_view firstDerivativeRoutineName,
      std::string_view secondDerivativeRoutineName) = 0;
  virtual void SendOffUserSubTwoJointCouplerNative(
      const EntityTriple& entity, const std::array<CoupledJointId, 2>& joints,
      const UserSubroutineTriple& subroutine, std::string_view firstDerivativeRoutineName,
      std::string_view secondDerivativeRoutineName) = 0;
  virtual void Reserved66() = 0;
  virtual void Reserved67() = 0;
  virtual void Reserved68() = 0;
  // The point is a marker and the curve an id. With no ConnectorQuadruple there is no body id in
  // the call, and no reference marker for the curve either.
  virtual void SendOffPointToDeformableCurveJoint(const EntityTriple& entity, int iMarkerId,
                                                  int deformableCurveId) = 0;
  virtual void SendOffPointToDeformableSurfaceJoint(const EntityTriple& entity, int iMarkerId,
                                                    int deformableSurfaceId) = 0;
  // The two ends of the curve have separate types, so one may be natural and the other a
  // cantilever. The markers are the points of the spline, and their order shapes it.
  virtual void SendOffDeformableCurve(const EntityTriple& entity, SplineEnd leftEndType,
                                      SplineEnd rightEndType, Ids pointMarkerIds, double uSpan,
                                      double lambdaLeft, double lambdaRight, double tension) = 0;
  // One end type serves the whole surface, unlike for the curve. The markers form a grid, so 3
  // rows and 4 columns take 12 ids.
  virtual void SendOffDeformableSurface(const EntityTriple& entity, SplineEnd endType, int rowCount,
                                        int columnCount, Ids pointMarkerIds, double uSpan,
                                        double vSpan, const std::array<double, 2>& reserved) = 0;
  // PointForceModel begins at 1 and ContactModel at 0, so the number 1 means Other here and Impact
  // in SendOffContact. The two must not be cast into each other.
  virtual void SendOffPointToDeformableSurfaceContact(const EntityTriple& entity, int iMarkerId,
                                                      int deformableSurfaceId, bool flipNormal,
                                                      double radius,
                                                      const PointContactForce& force) = 0;
  virtual void Reserved69() = 0;
  virtual void Reserved70() = 0;
  virtual void Reserved71() = 0;
  // The native scalar forms give the two markers without their bodies, where
  // SendOffConstantScalarForce has the whole connector.
  virtual void SendOffConstantScalarForceNative(const EntityTriple& entity, int iMarkerId,
                                                int jMarkerId, double value, bool reserved) = 0;
  virtual void SendOffConstantScalarTorqueNative(const EntityTriple& entity, int iMarkerId,
                                                 int jMarkerId, double value, bool reserved) = 0;
  virtual void SendOffGeneralScalarForceNative(const EntityTriple& entity, int iMarkerId,
                                               int jMarkerId, const PropertyValueGroup& force,
                                               bool reserved) = 0;
  virtual void SendOffGeneralScalarTorqueNative(const EntityTriple& entity, int iMarkerId,
                                                int jMarkerId, const PropertyValueGroup& torque,
                                                bool reserved) = 0;
  // Whether there is a reaction is told by actionOnly, which stands before the subroutine. In the
  // constant and general native forms the last bool is a reserved one and carries no such meaning.
  virtual void SendOffUserSubScalarForceNative(const EntityTriple& entity, int iMarkerId,
                                               int jMarkerId, bool actionOnly,
                                               const UserSubroutineTriple& subroutine) = 0;
  virtual void SendOffUserSubScalarTorqueNative(const EntityTriple& entity, int iMarkerId,
                                                int jMarkerId, bool actionOnly,
                                                const UserSubroutineTriple& subroutine) = 0;
  virtual void Reserved72() = 0;
  virtual void Reserved73() = 0;
  virtual void Reserved74() = 0;
  // There is no placement, because the curve follows its markers and does not belong to one body.
  virtual void SendOffDeformableCurveGraphic(int graphicId, int deformableCurveId,
                                             int segmentCount) = 0;
  virtual void SendOffDeformableSurfaceGraphic(int graphicId, int deformableSurfaceId,
                                               int uSegmentCount, int vSegmentCount) = 0;
  virtual void Reserved75() = 0;
  // Force and torque are two vectors of the same type side by side, force first, so an exchange
  // would go unnoticed by the compiler.
  virtual void SendOffActionOnlyConstantForceTorque(const EntityTriple& entity, int iMarkerId,
                                                    int refMarkerId, Point3 force,
                                                    Point3 torque) = 0;
  // The floating marker stands between the i marker and the reference marker, so the reference is
  // the third id here and the second in the action-only form.
  virtual void SendOffActionReactionConstantForceTorque(const EntityTriple& entity, int iMarkerId,
                                                        int jFloatMarkerId, int refMarkerId,
                                                        Point3 force, Point3 torque) = 0;
  // Force and torque together make six property groups, and the form has to be found for each of
  // the six.
  virtual void SendOffActionOnlyGeneralForceTorque(const EntityTriple& entity, int iMarkerId,
                                                   int refMarkerId, const VectorProperty& force,
                                                   const VectorProperty& torque) = 0;
  virtual void SendOffActionReactionGeneralForceTorque(const EntityTriple& entity, int iMarkerId,
                                                       int jFloatMarkerId, int refMarkerId,
                                                       const VectorProperty& force,
                                                       const VectorProperty& torque) = 0;
  virtual void Reserved76() = 0;
  virtual void Reserved77() = 0;
  virtual void Reserved78() = 0;
  virtual void Reserved79() = 0;
  virtual void Reserved80() = 0;
  virtual void Reserved81() = 0;
  virtual void Reserved82() = 0;
  virtual void Reserved83() = 0;

 protected:
  // Not virtual, so that it takes no place in the table.
  ~Model_API() = default;
};

}  // namespace pks2inp
