// A Model_API that ignores everything. A writer derives from it and overrides what it uses.
#pragma once

#include "api/model_api.h"

namespace pks2inp {

// Receives a model as a series of virtual calls and discards each one, so a derived class writes
// code only for the calls that matter to its output. The class has no fields and none of its
// methods calls another: nothing is remembered between calls, and a specialised callback such as
// SendOffCircularBeam does not fall back to SendOffGeneralBeam. The Query methods are the only
// ones that return something, and they return value-initialized results. An element whose callback
// is left as it is here disappears without an error or a log line, and any state that must span
// several calls has to live in the derived class.
class NullWriter : public Model_API {
 public:
  // Virtual so that deleting a derived writer through a NullWriter pointer runs the derived
  // destructor first. This matters as soon as a writer owns a file or buffer, because this class
  // itself has nothing to release.
  virtual ~NullWriter() = default;

  // The getter is dropped, not stored. A writer that wants a log must override this method to keep
  // the getter and WriteLogMessage to use it; overriding only one of the two leaves either a
  // stream with no messages or messages with no stream.
  void SetLogStream(LogStreamGetter) override {}
  void WriteLogMessage(std::string_view) override {}
  // Returns false and leaves the referenced int as it was. If the variable holds 3 before the
  // call, it still holds 3 afterwards, so the result says nothing about the int. An override that
  // has a value to give must assign the reference itself.
  bool QuerySpanningTree(int&) override { return {}; }
  // The empty braces value-initialize the return type, which means zero if it is an enumeration
  // and default members if it is a class. Both arguments are ignored, so the answer is the same
  // for each body; a writer that needs a particular format must override this.
  FlexBodyFormat QueryFlexBodyFormat(ListPrefix, int) override { return {}; }
  // Writers that leave this alone all report the same value-initialized kind. Override it wherever
  // the caller has to tell one writer from another.
  WriterKind QueryWriterKind() override { return {}; }
  // Both texts arrive as string views, which do not own their characters. An override that needs
  // one after the call returns should copy it into a std::string, since the view alone does not
  // keep the text alive. The same holds for the other string_view parameters in this class.
  void BeginSendOffModelData(std::string_view, std::string_view) override {}
  void SendOffApiVersion(std::string_view) override {}
  void SendOffSimulationEndTime(double) override {}
  void SendOffSimulationSteps(int) override {}
  // Four arguments of one type follow each other, so an override that names them in the wrong
  // order still compiles and still overrides. The compiler checks only the types, and the order
  // has to be checked by eye.
  void SendOffModelUnits(std::string_view, std::string_view, std::string_view,
                         std::string_view) override {}
  void SendOffGravity(bool, Point3) override {}
  void SendOffMarker(ListPrefix, const EntityTriple&, int, AttachKind, int, Point3,
                     const Orientation&) override {}
  // A rigid body arrives with its markers, mass properties and initial velocities in a single
  // call, so an override can write the complete record at once without keeping anything for later.
  void SendOffRigidBody(ListPrefix, const EntityTriple&, bool, const BodyMarkers&, double,
                        const Inertia&, const InitialVelocities&, int) override {}
  // Unlike a rigid body, a flexible one is spread over several callbacks, from here through
  // SendOffFlexRotationalModeInfo. A writer that produces one record per body has to collect the
  // pieces in its own fields.
  void SendOffFlexBody(ListPrefix, const EntityTriple&, int, double, Point3, const Inertia&,
                       const InitialVelocities&) override {}
  void SendOffFlexCMSInfo(ListPrefix, const EntityTriple&, int, std::string_view, const FlexModes&,
                          bool) override {}
  void SendOffFlexModalMtxFileName(ListPrefix, const EntityTriple&, std::string_view) override {}
  // Takes a plain int where the calls above take an EntityTriple, and the three calls that follow
  // take nothing but a ListPrefix. An override that needs the full entity here must have kept it
  // from an earlier call.
  void SendOffFlexNodeInfo(ListPrefix, int, const FlexNodes&, int) override {}
  void SendOffFlexNodeInertia(ListPrefix) override {}
  void SendOffFlexDisplacementModeInfo(ListPrefix) override {}
  void SendOffFlexRotationalModeInfo(ListPrefix) override {}
  void SendOffRequestOutputId(int) override {}
  // The Reserved methods take no arguments and return nothing, so a call to one has no effect and
  // gives an override no data to work with. They are still overridden one by one: if the base
  // declares any of them pure, removing its line here would make this class and the writers
  // derived from it abstract.
  void Reserved2() override {}
  void Reserved3() override {}
  void Reserved4() override {}
  void Reserved5() override {}
  void Reserved6() override {}
  void Reserved7() override {}
  void Reserved8() override {}
  void Reserved9() override {}
  void Reserved10() override {}
  void Reserved11() override {}
  void Reserved12() override {}
  void Reserved13() override {}
  // Thirteen joint callbacks, from this one to SendOffParallelAxesJoint, share the same four
  // parameter types. The kind of joint is carried by the method name alone, so a writer that
  // routes them into one helper must pass the kind explicitly. Overriding only some of them drops
  // the other kinds from the output.
  void SendOffSphericalJoint(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                             TreeCode) override {}
  void SendOffFixedJoint(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                         TreeCode) override {}
  void SendOffRevoluteJoint(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                            TreeCode) override {}
  void SendOffTranslationalJoint(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                                 TreeCode) override {}
  void SendOffCylindricalJoint(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                               TreeCode) override {}
  void SendOffUniversalJoint(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                             TreeCode) override {}
  void SendOffInlineJoint(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                          TreeCode) override {}
  void SendOffOrientationJoint(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                               TreeCode) override {}
  void SendOffConstantVelocityJoint(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                                    TreeCode) override {}
  void SendOffPerpendicularJoint(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                                 TreeCode) override {}
  void SendOffInplaneJoint(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                           TreeCode) override {}
  void SendOffPlanarJoint(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                          TreeCode) override {}
  void SendOffParallelAxesJoint(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                                TreeCode) override {}
  // Has neither an EntityTriple nor a ConnectorQuadruple, so it does not fit a helper written for
  // the joints above and needs handling of its own.
  void SendOffFreeJoint(ListPrefix, int, bool) override {}
  // The number of joints is part of the array type, so the two coupler callbacks cannot be mixed
  // up. Each passes one double fewer than it has joints: two doubles for three joints here, one
  // double for two joints below. A loop that reads a factor per joint would run one past what is
  // supplied.
  void SendOffThreeJointCoupler(ListPrefix, const EntityTriple&, const std::array<CoupledJoint, 3>&,
                                double, double) override {}
  void SendOffTwoJointCoupler(ListPrefix, const EntityTriple&, const std::array<CoupledJoint, 2>&,
                              double) override {}
  // Six motion callbacks start here, two targets times three sources. MovedJoint or MovedMarkers
  // says what is driven, and the last parameter says how: a double, an expression text or a
  // CurveReference. A writer that handles only the constant form loses motions sent as an
  // expression or a curve, because nothing converts one form to another.
  void SendOffConstantJointMotion(ListPrefix, const EntityTriple&, const MovedJoint&,
                                  const MotionStart&, double) override {}
  void SendOffExpressionJointMotion(ListPrefix, const EntityTriple&, const MovedJoint&,
                                    const MotionStart&, std::string_view) override {}
  void SendOffCurveJointMotion(ListPrefix, const EntityTriple&, const MovedJoint&,
                               const MotionStart&, const CurveReference&) override {}
  void SendOffConstantMarkerMotion(ListPrefix, const EntityTriple&, const MovedMarkers&,
                                   const MotionStart&, double) override {}
  void SendOffExpressionMarkerMotion(ListPrefix, const EntityTriple&, const MovedMarkers&,
                                     const MotionStart&, std::string_view) override {}
  void SendOffCurveMarkerMotion(ListPrefix, const EntityTriple&, const MovedMarkers&,
                                const MotionStart&, const CurveReference&) override {}
  // The linear form packs its coefficients into one LinearSpringDamper, and the rotational
  // counterpart has the same parameters. Both can therefore share a helper, provided that it is
  // told which of the two it is writing.
  void SendOffLinearTranslationalSpringDamper(ListPrefix, const EntityTriple&,
                                              const ConnectorQuadruple&,
                                              const LinearSpringDamper&) override {}
  // The general forms are not symmetric: this one has two doubles before the property groups,
  // while the rotational one has a single double. The two groups have the same type in both, so
  // swapping them in an override is not caught by the compiler.
  void SendOffGeneralTranslationalSpringDamper(ListPrefix, const EntityTriple&,
                                               const ConnectorQuadruple&, double, double,
                                               const PropertyValueGroup&,
                                               const PropertyValueGroup&) override {}
  void SendOffLinearRotationalSpringDamper(ListPrefix, const EntityTriple&,
                                           const ConnectorQuadruple&,
                                           const LinearSpringDamper&) override {}
  void SendOffGeneralRotationalSpringDamper(ListPrefix, const EntityTriple&,
                                            const ConnectorQuadruple&, double,
                                            const PropertyValueGroup&,
                                            const PropertyValueGroup&) override {}
  // Beams come in six callbacks: a general, circular or rectangular section, each with a closing
  // double or a closing Reals. The general form with Reals is SendOffBeam, much further down, and
  // the circular and rectangular ones are also declared apart from this one. To cover beams
  // completely, a writer has to override all six.
  void SendOffGeneralBeam(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                          const BeamProperties&, const GeneralSection&, double) override {}
  // The array always holds six directions, so an override can index 0 to 5 without checking the
  // size. The general form below has the same layout with a different element type.
  void SendOffLinearBushing(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                            const std::array<LinearBushingDirection, 6>&) override {}
  void SendOffGeneralBushing(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                             const std::array<GeneralBushingDirection, 6>&) override {}
  // The force callbacks vary along independent lines. ActionOnlyQuadruple or
  // ActionReactionSextuple gives the ends, and Point3 or VectorProperty gives a constant or
  // general load. Force and torque have identical parameters, so only the method name separates
  // them and a shared helper needs a flag for it.
  void SendOffActionOnlyConstantForce(ListPrefix, const EntityTriple&, const ActionOnlyQuadruple&,
                                      Point3) override {}
  void SendOffActionOnlyConstantTorque(ListPrefix, const EntityTriple&, const ActionOnlyQuadruple&,
                                       Point3) override {}
  void SendOffActionReactionConstantForce(ListPrefix, const EntityTriple&,
                                          const ActionReactionSextuple&, Point3) override {}
  void SendOffActionReactionConstantTorque(ListPrefix, const EntityTriple&,
                                           const ActionReactionSextuple&, Point3) override {}
  // Scalar loads use the same ConnectorQuadruple as joints and springs and carry a single double,
  // or a PropertyValueGroup in the general form, instead of a vector. Code written for the vector
  // forces cannot take them unchanged.
  void SendOffConstantScalarForce(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                                  double) override {}
  void SendOffConstantScalarTorque(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                                   double) override {}
  void SendOffActionOnlyGeneralForce(ListPrefix, const EntityTriple&, const ActionOnlyQuadruple&,
                                     const VectorProperty&) override {}
  void SendOffActionOnlyGeneralTorque(ListPrefix, const EntityTriple&, const ActionOnlyQuadruple&,
                                      const VectorProperty&) override {}
  void SendOffActionReactionGeneralForce(ListPrefix, const EntityTriple&,
                                         const ActionReactionSextuple&,
                                         const VectorProperty&) override {}
  void SendOffActionReactionGeneralTorque(ListPrefix, const EntityTriple&,
                                          const ActionReactionSextuple&,
                                          const VectorProperty&) override {}
  void SendOffGeneralScalarForce(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                                 const PropertyValueGroup&) override {}
  void SendOffGeneralScalarTorque(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                                  const PropertyValueGroup&) override {}
  void Reserved14() override {}
  void SendOffTemplate(ListPrefix, std::string_view, std::string_view) override {}
  void SendOffSolverString(ListPrefix, const EntityTriple&, std::string_view) override {}
  // The array callbacks differ in what they carry: X and Y have an int, U and the two control
  // arrays have Ids, and IC has Reals. The two control arrays also share one signature, so input
  // and output are told apart by the method name only.
  void SendOffSolverXArray(ListPrefix, const EntityTriple&, int) override {}
  void SendOffSolverYArray(ListPrefix, const EntityTriple&, int) override {}
  void SendOffSolverControlInputArray(ListPrefix, const EntityTriple&, Ids, bool) override {}
  void SendOffSolverUArray(ListPrefix, const EntityTriple&, Ids) override {}
  void SendOffSolverICArray(ListPrefix, const EntityTriple&, Reals) override {}
  void SendOffSolverControlOutputArray(ListPrefix, const EntityTriple&, Ids, bool) override {}
  // The last two parameters are both Reals, so their order is not protected by the type system. An
  // override that reverses them compiles and silently exchanges the two lists.
  void SendOffControlSISO(ListPrefix, const EntityTriple&, bool, const StateArrays&, Reals,
                          Reals) override {}
  // The span carries its own length and may be empty, so an override should loop over it and not
  // assume a first element. It refers to members owned elsewhere; copy them if they are needed
  // after the call.
  void SendOffDataSet(ListPrefix, const EntityTriple&, std::span<const DataSetMember>) override {}
  void SendOffOutputRequest(ListPrefix, const EntityTriple&, std::string_view,
                            const RequestMarkers&, std::string_view) override {}
  void SendOffComponentOutput(ListPrefix, const EntityTriple&, const Texts<6>&, const Texts<8>&,
                              std::string_view) override {}
  void SendOffInitialPositionFile(std::string_view) override {}
  // The section callbacks give a writer a place to close or open blocks in its output. This class
  // does not track which section is active, so a writer that opens something in one callback must
  // remember to close it in the matching one.
  void EndSendOffBodies() override {}
  void BeginSendOffJoints() override {}
  void EndSendOffModelData() override {}
  // Force, torque and the combined force and torque are three separate callbacks. The empty
  // combined version does not split itself into two calls, so a writer that overrides just the
  // first two never sees a load sent through the third.
  void SendOffActionOnlyUserSubForce(ListPrefix, const EntityTriple&, const ActionOnlyQuadruple&,
                                     const UserSubroutineTriple&) override {}
  void SendOffActionOnlyUserSubTorque(ListPrefix, const EntityTriple&, const ActionOnlyQuadruple&,
                                      const UserSubroutineTriple&) override {}
  void SendOffActionOnlyUserSubForceTorque(ListPrefix, const EntityTriple&,
                                           const ActionOnlyQuadruple&,
                                           const UserSubroutineTriple&) override {}
  void SendOffActionReactionUserSubForce(ListPrefix, const EntityTriple&,
                                         const ActionReactionSextuple&,
                                         const UserSubroutineTriple&) override {}
  void SendOffActionReactionUserSubTorque(ListPrefix, const EntityTriple&,
                                          const ActionReactionSextuple&,
                                          const UserSubroutineTriple&) override {}
  void SendOffActionReactionUserSubForceTorque(ListPrefix, const EntityTriple&,
                                               const ActionReactionSextuple&,
                                               const UserSubroutineTriple&) override {}
  // The two scalar forms take a text and an OptionalText, not the UserSubroutineTriple used by the
  // vector forms above. The optional one can be absent, so an override has to test it before use.
  void SendOffUserSubScalarForce(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                                 std::string_view, OptionalText) override {}
  void SendOffUserSubScalarTorque(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                                  std::string_view, OptionalText) override {}
  void SendOffUserSubTranslationalSpringDamper(ListPrefix, const EntityTriple&,
                                               const ConnectorQuadruple&,
                                               const UserSubroutineTriple&) override {}
  void SendOffUserSubRotationalSpringDamper(ListPrefix, const EntityTriple&,
                                            const ConnectorQuadruple&,
                                            const UserSubroutineTriple&) override {}
  void SendOffUserSubBushing(ListPrefix) override {}
  void SendOffFlexDamping(ListPrefix, const EntityTriple&, double, double) override {}
  void SendOffParamCurveData(ListPrefix) override {}
  void SendOffParamCurvePoints(ListPrefix, const EntityTriple&, bool, bool, Reals, Reals,
                               Reals) override {}
  void SendOffPTCVJoint(ListPrefix) override {}
  // In this and the later curve and surface joints, the number of StartPosition values equals the
  // number of int arguments: one here and in SendOffPTSFJoint, two in the others. Start velocities
  // are present only here and in SendOffCVCVJoint, so a shared helper has to treat them as
  // optional.
  void SendOffPointToCurveJoint(ListPrefix, const EntityTriple&, const ConnectorQuadruple&, int,
                                const StartPosition&, StartVelocity) override {}
  void SendOffCVCVJoint(ListPrefix, const EntityTriple&, const ConnectorQuadruple&, int, int,
                        const std::array<StartPosition, 2>&, const std::array<StartVelocity, 2>&,
                        bool) override {}
  // The curve form has one bool and two doubles; the surface form below doubles both, with two
  // bools and an array of four. The array replaces separate arguments there, so the values are
  // read by index.
  void SendOffUserSubParamCurve(ListPrefix, const EntityTriple&, bool, double, double,
                                const UserSubroutineTriple&) override {}
  void SendOffUserSubParamSurface(ListPrefix, const EntityTriple&, bool, bool,
                                  const std::array<double, 4>&,
                                  const UserSubroutineTriple&) override {}
  void SendOffPTSFJoint(ListPrefix, const EntityTriple&, const ConnectorQuadruple&, int,
                        const StartPosition&) override {}
  void SendOffCVSFJoint(ListPrefix, const EntityTriple&, const ConnectorQuadruple&, int, int,
                        const std::array<StartPosition, 2>&) override {}
  void SendOffSFSFJoint(ListPrefix, const EntityTriple&, const ConnectorQuadruple&, int, int,
                        const std::array<StartPosition, 2>&) override {}
  void SendOffUserContactGeomDyLibName() override {}
  // Graphics begin with a GraphicPlacement instead of the ListPrefix and EntityTriple pair, so the
  // helpers that write the start of a body or joint record do not apply to them.
  void SendOffCornerBoxGraphic(const GraphicPlacement&, Point3, bool) override {}
  void SendOffCenterBoxGraphic(const GraphicPlacement&, Point3, bool) override {}
  void Reserved15() override {}
  void SendOffCylinderGraphic(const GraphicPlacement&, double, double, double, CylinderCaps, int,
                              bool) override {}
  void SendOffSphereGraphic(const GraphicPlacement&, Point3, int, bool) override {}
  void Reserved16() override {}
  void SendOffMeshGraphic(const GraphicPlacement&, MeshCoarsening, Reals, bool) override {}
  // The two Ids lists are neighbours of the same type, so their order matters and is not checked.
  // From here on many callbacks start directly with the EntityTriple and have no ListPrefix, which
  // a helper that expects one must allow for.
  void SendOffContact(const EntityTriple&, Ids, Ids, ContactModel, const UserSubroutineTriple&,
                      const ContactNormalForce&, bool, const ReservedPointers<3>&,
                      const ContactFriction&) override {}
  void Reserved17() override {}
  void Reserved18() override {}
  void SendOffUserConstraint(const EntityTriple&, const UserSubroutineTriple&) override {}
  // The user-subroutine motions complete the six motion callbacks above but leave out the
  // ListPrefix. A writer that covers motions fully has to override these two as well.
  void SendOffUserSubJointMotion(const EntityTriple&, const MovedJoint&, const MotionStart&,
                                 const UserSubroutineTriple&) override {}
  void SendOffUserSubMarkerMotion(const EntityTriple&, const MovedMarkers&, const MotionStart&,
                                  const UserSubroutineTriple&) override {}
  // The displacement, velocity, acceleration and force requests have the same parameters, so one
  // helper can write all four if each override passes it the quantity.
  void SendOffDisplacementRequest(const EntityTriple&, const RequestMarkers&,
                                  std::string_view) override {}
  void SendOffVelocityRequest(const EntityTriple&, const RequestMarkers&,
                              std::string_view) override {}
  void SendOffAccelerationRequest(const EntityTriple&, const RequestMarkers&,
                                  std::string_view) override {}
  void SendOffForceRequest(const EntityTriple&, const RequestMarkers&, std::string_view) override {}
  void Reserved19() override {}
  void SendOffExpressionRequest(const EntityTriple&, const Texts<8>&, const Texts<8>&,
                                std::string_view) override {}
  void SendOffUserSubRequest(const EntityTriple&, const UserSubroutineTriple&,
                             std::string_view) override {}
  void SendOffUserSubThreeJointCoupler(const EntityTriple&, const std::array<CoupledJoint, 3>&,
                                       std::string_view, std::string_view) override {}
  void SendOffUserSubTwoJointCoupler(const EntityTriple&, const std::array<CoupledJoint, 2>&,
                                     std::string_view, std::string_view) override {}
  void SendOffSolverVariable(const EntityTriple&, const PropertyValueGroup&) override {}
  void SendOffUserSubSolverVariable(const EntityTriple&, const UserSubroutineTriple&) override {}
  void SendOffFlexUserSubDamping(int, const UserSubroutineTriple&) override {}
  void Reserved20() override {}
  void SendOffSolverDiff(const EntityTriple&, const SolverDiffStart&,
                         const PropertyValueGroup&) override {}
  void SendOffUserSubSolverDiff(const EntityTriple&, const SolverDiffStart&,
                                const UserSubroutineTriple&) override {}
  void SendOffCircularBeam(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                           const BeamProperties&, const CircularSection&, double) override {}
  void SendOffRectangularBeam(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                              const BeamProperties&, const RectangularSection&, double) override {}
  // Ignores nothing, since it has no input, and simply returns a value-initialized EntityFormat. A
  // writer that depends on a specific way of receiving entities must override it and not rely on
  // this default.
  EntityFormat QueryEntityFormat() override { return {}; }
  // Initial conditions for these joints arrive in calls of their own and identify the joint by an
  // int. A writer that wants them inside the joint record has to hold that record back or match
  // the two by number later.
  void SendOffRevoluteJointIC(int, double) override {}
  void SendOffTranslationalJointIC(int, double) override {}
  void SendOffCylindricalJointIC(int, StartVelocity, StartVelocity) override {}
  void SendOffFEABody(ListPrefix, const EntityTriple&, std::string_view, const FlexNodes&,
                      int) override {}
  void SendOffEntityOutputRequest(ListPrefix, const EntityTriple&, std::string_view,
                                  std::string_view, int, const RequestMarkers&,
                                  std::string_view) override {}
  void Reserved21() override {}
  void SendOffMatrix(const EntityTriple&, const MatrixData&) override {}
  void Reserved22() override {}
  void SendOffSpringGraphic(int, int, int, int, double, const std::array<double, 6>&) override {}
  void SendOffOutlineGraphic(int, Ids) override {}
  void Reserved23() override {}
  void Reserved24() override {}
  void Reserved25() override {}
  void Reserved26() override {}
  void Reserved27() override {}
  void Reserved28() override {}
  void Reserved29() override {}
  void Reserved30() override {}
  void SendOffSimulateCommand(double) override {}
  void SendOffResetStateCommand(std::string_view, bool, Ids) override {}
  void Reserved31() override {}
  void Reserved32() override {}
  void Reserved33() override {}
  void Reserved34() override {}
  void Reserved35() override {}
  // Two OptionalText arguments stand side by side, and either can be absent independently. An
  // override should test each one separately so that a missing value is not written as an empty
  // one.
  void SendOffResetSolverVariableCommand(int, OptionalText, OptionalText,
                                         const ReservedPointers<2>&) override {}
  void Reserved36() override {}
  void Reserved37() override {}
  void Reserved38() override {}
  void SendOffResetMotionCommand(int, std::string_view, int, const ReservedPointers<1>&,
                                 OptionalText, OptionalText, const ReservedPointers<2>&) override {}
  void Reserved39() override {}
  // Passes no data at all, so an override learns only that the call took place.
  void ModifyGeneralConstraint() override {}
  void Reserved40() override {}
  // Takes a double where the thirteen joints above take a TreeCode, and no ListPrefix. It
  // therefore needs its own override body even in a writer that handles the other joints together.
  void SendOffScrewJoint(const EntityTriple&, const ConnectorQuadruple&, double) override {}
  void SendOffGear(const EntityTriple&, int, int, int) override {}
  void SendOffSensor(const EntityTriple&, const PropertyValueGroup&,
                     const SensorResponse&) override {}
  void SendOffUserSubSensor(const EntityTriple&, const UserSubroutineTriple&,
                            const SensorResponse&) override {}
  void SendOffSensorEvaluation(const EntityTriple&, const PropertyValueGroup&) override {}
  void SendOffUserSubSensorEvaluation(const EntityTriple&, const UserSubroutineTriple&) override {}
  void SendOffPointMass(const EntityTriple&, int, double, Point3,
                        const std::array<bool, 3>&) override {}
  void Reserved41() override {}
  void SendOffUserSubScalarForceActionOnly(ListPrefix) override {}
  void SendOffUserSubScalarTorqueActionOnly(ListPrefix) override {}
  void SendOffBeam(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                   const BeamProperties&, const GeneralSection&, Reals) override {}
  void Reserved42() override {}
  void SendOffField(const EntityTriple&, const ConnectorQuadruple&, const FieldArrays&,
                    double) override {}
  void SendOffFieldCMatrix(const EntityTriple&, const ConnectorQuadruple&, const FieldArrays&,
                           Reals) override {}
  void SendOffUserSubField(const EntityTriple&, const ConnectorQuadruple&,
                           const UserSubroutineTriple&) override {}
  void SendOffMultiPointForce(const EntityTriple&, const MultiPointForceEnds&,
                              const MultiPointForceMatrices&, double) override {}
  // Closes with an int, whereas SendOffFieldCMatrix closes with Reals. Despite the similar names,
  // the two cannot share code that reads the last argument.
  void SendOffMultiPointForceCMatrix(const EntityTriple&, const MultiPointForceEnds&,
                                     const MultiPointForceMatrices&, int) override {}
  void SendOffModelUnitConversionFactor() override {}
  void Reserved43() override {}
  void Reserved44() override {}
  void SendOffStateEquation(const EntityTriple&, bool, int, const StateArrays&, int, int,
                            std::string_view, std::string_view, const Texts<5>&) override {}
  void Reserved45() override {}
  void Reserved46() override {}
  // Marks the end of the commands, but there is no matching begin callback in this class. A writer
  // that needs an opening line for its command block has to notice the first command itself, for
  // example with a flag in its own state.
  void EndSendOffCommands(bool) override {}
  void Reserved47() override {}
  void Reserved48() override {}
  void Reserved49() override {}
  void Reserved50() override {}
  void SendOffXYCurve(const EntityTriple&, Reals, Reals, bool) override {}
  void SendOffFlexAnimScale(int, double) override {}
  // An empty optional is different from one that holds zero: std::nullopt means no value was
  // given, while 0.0 is a value. Check has_value() before dereferencing, because reading an empty
  // optional with * is undefined behaviour.
  void SendOffResimulateCommand(bool, std::string_view, double, std::optional<double>,
                                const ReservedPointers<1>&, std::optional<int>,
                                const ReservedPointers<7>&) override {}
  void Reserved51() override {}
  void SendOffFlexCRatioExpression(int, std::string_view) override {}
  void SendOffRewriteCommand(std::string_view) override {}
  void Reserved52() override {}
  void Reserved53() override {}
  void Reserved54() override {}
  void Reserved55() override {}
  void Reserved56() override {}
  void Reserved57() override {}
  void Reserved58() override {}
  void Reserved59() override {}
  void Reserved60() override {}
  void Reserved61() override {}
  void Reserved62() override {}
  void Reserved63() override {}
  void Reserved64() override {}
  // Answers false. Unlike QuerySpanningTree it has no output parameter, so the return value is the
  // whole answer.
  bool QueryMetaFile() override { return {}; }
  void SendOffCurveGraphic(const GraphicPlacement&, int, int) override {}
  void SendOffSurfaceGraphic(const GraphicPlacement&, int, int, int) override {}
  void SendOffCircularBeamWitCMtx(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                                  const BeamProperties&, const CircularSection&, Reals) override {}
  void SendOffRectangularBeamCMtx(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                                  const BeamProperties&, const RectangularSection&,
                                  Reals) override {}
  void Reserved65() override {}
  // The Native couplers identify joints through CoupledJointId instead of CoupledJoint and are
  // separate entry points. Overriding SendOffThreeJointCoupler does not catch them; a writer that
  // may receive either form needs both overrides.
  void SendOffThreeJointCouplerNative(const EntityTriple&, const std::array<CoupledJointId, 3>&,
                                      double, double) override {}
  void SendOffTwoJointCouplerNative(const EntityTriple&, const std::array<CoupledJointId, 2>&,
                                    double) override {}
  void SendOffUserSubThreeJointCouplerNative(const EntityTriple&,
                                             const std::array<CoupledJointId, 3>&,
                                             const UserSubroutineTriple&, std::string_view,
                                             std::string_view) override {}
  void SendOffUserSubTwoJointCouplerNative(const EntityTriple&,
                                           const std::array<CoupledJointId, 2>&,
                                           const UserSubroutineTriple&, std::string_view,
                                           std::string_view) override {}
  void Reserved66() override {}
  void Reserved67() override {}
  void Reserved68() override {}
  void SendOffPointToDeformableCurveJoint(const EntityTriple&, int, int) override {}
  void SendOffPointToDeformableSurfaceJoint(const EntityTriple&, int, int) override {}
  // Five doubles in a row close this call, so an override must name them in exactly the declared
  // order. The surface form below groups its last two into an array, and the tail of one cannot be
  // copied to the other.
  void SendOffDeformableCurve(const EntityTriple&, SplineEnd, SplineEnd, Ids, double, double,
                              double, double) override {}
  void SendOffDeformableSurface(const EntityTriple&, SplineEnd, int, int, Ids, double, double,
                                const std::array<double, 2>&) override {}
  void SendOffPointToDeformableSurfaceContact(const EntityTriple&, int, int, bool, double,
                                              const PointContactForce&) override {}
  void Reserved69() override {}
  void Reserved70() override {}
  void Reserved71() override {}
  // The Native scalar loads replace the ConnectorQuadruple with two ints and add a bool. An
  // override receives only the numbers here, so any further detail about the ends must come from
  // what the writer has recorded earlier.
  void SendOffConstantScalarForceNative(const EntityTriple&, int, int, double, bool) override {}
  void SendOffConstantScalarTorqueNative(const EntityTriple&, int, int, double, bool) override {}
  void SendOffGeneralScalarForceNative(const EntityTriple&, int, int, const PropertyValueGroup&,
                                       bool) override {}
  void SendOffGeneralScalarTorqueNative(const EntityTriple&, int, int, const PropertyValueGroup&,
                                        bool) override {}
  void SendOffUserSubScalarForceNative(const EntityTriple&, int, int, bool,
                                       const UserSubroutineTriple&) override {}
  void SendOffUserSubScalarTorqueNative(const EntityTriple&, int, int, bool,
                                        const UserSubroutineTriple&) override {}
  void Reserved72() override {}
  void Reserved73() override {}
  void Reserved74() override {}
  void SendOffDeformableCurveGraphic(int, int, int) override {}
  void SendOffDeformableSurfaceGraphic(int, int, int, int) override {}
  void Reserved75() override {}
  // Two Point3 values of the same type are sent together, so exchanging them compiles without
  // complaint. The action-only forms have two ints before the load and the action-reaction forms
  // have three, which is the only difference in the parameters of each pair.
  void SendOffActionOnlyConstantForceTorque(const EntityTriple&, int, int, Point3,
                                            Point3) override {}
  void SendOffActionReactionConstantForceTorque(const EntityTriple&, int, int, int, Point3,
                                                Point3) override {}
  void SendOffActionOnlyGeneralForceTorque(const EntityTriple&, int, int, const VectorProperty&,
                                           const VectorProperty&) override {}
  void SendOffActionReactionGeneralForceTorque(const EntityTriple&, int, int, int,
                                               const VectorProperty&,
                                               const VectorProperty&) override {}
  void Reserved76() override {}
  void Reserved77() override {}
  void Reserved78() override {}
  void Reserved79() override {}
  void Reserved80() override {}
  void Reserved81() override {}
  void Reserved82() override {}
  void Reserved83() override {}
};

}  // namespace pks2inp
