/*
 * Turns calls on Model_API into lines of text in the owner's public list calls, so that a test can
 * compare them as strings. A nested writer derived from NullWriter does the work: macros generate
 * its void operations from the signatures in Model_API, while the queries are written by hand
 * because they must return an answer, which they read from the owner's fields. Both kinds go
 * through one private method, which stores the text first and then throws if the test chose that
 * operation to fail. The list grows until a test clears it; Calls and Operations only read it.
 */
#include "tests/support/recording_writer.h"

#include <stdexcept>
#include <tuple>

#include "api/null_writer.h"
#include "tests/support/call_text.h"

namespace pks2inp {
namespace {

// Needs no definition, since it is named only inside decltype: deduction from the pointer to
// member yields the parameter types as a tuple, and nothing is called. It matches void, non-const
// members only, so a query that returns a value cannot go through RECORD.
template <class... Parameters>
std::tuple<Parameters...> ParametersOf(void (Model_API::*)(Parameters...));

// For SendOffGravity, which has two parameters, positions 0 and 1 are valid and position 2 does
// not compile. References are kept, so the type fits the signature of an override exactly.
template <auto operation, std::size_t position>
using Parameter = std::tuple_element_t<position, decltype(ParametersOf(operation))>;

}  // namespace

// RECORD(name, n) overrides the operation of that name, which has n parameters.
// clang-format off
#define EACH_0(item, name)
// The list is built by recursion on the count: EACH_3(ARGUMENT, f) becomes argument0, argument1,
// argument2. Each step is a macro of its own because the preprocessor does not expand a macro
// within its own expansion. Nine is the largest count used below; an operation with ten parameters
// would first need an EACH_10.
#define EACH_1(item, name) item(name, 0)
#define EACH_2(item, name) EACH_1(item, name), item(name, 1)
#define EACH_3(item, name) EACH_2(item, name), item(name, 2)
#define EACH_4(item, name) EACH_3(item, name), item(name, 3)
#define EACH_5(item, name) EACH_4(item, name), item(name, 4)
#define EACH_6(item, name) EACH_5(item, name), item(name, 5)
#define EACH_7(item, name) EACH_6(item, name), item(name, 6)
#define EACH_8(item, name) EACH_7(item, name), item(name, 7)
#define EACH_9(item, name) EACH_8(item, name), item(name, 8)
// As item, this is passed as a bare macro name and expands only once a parenthesis follows it, so
// the same EACH_n serves for parameters and for arguments. Both macros must form the same names,
// argument0, argument1 and so on.
#define PARAMETER(name, i) Parameter<&Model_API::name, i> argument##i
#define ARGUMENT(name, i) argument##i
// A wrong count stops the build: one too high asks for a tuple element that does not exist, and
// one too low gives a signature that overrides nothing. With n = 0 both lists are empty and
// ValuesText is called without arguments.
#define RECORD(name, n) \
  void name(EACH_##n(PARAMETER, name)) override { Record(#name, ValuesText(EACH_##n(ARGUMENT, name))); }
// clang-format on

class RecordingWriter::Recorder final : public NullWriter {
 public:
  explicit Recorder(RecordingWriter& owner) : owner(owner) {}

  // The level is set whether or not the answer is true. If this is the operation that throws,
  // reportLevel stays as the caller had it.
  bool QuerySpanningTree(int& reportLevel) override {
    Record("QuerySpanningTree");
    reportLevel = owner.reportLevel;
    return owner.wantsSpanningTree;
  }
  // The arguments appear in the text but have no influence on the answer: all flexible bodies get
  // the one format that the owner holds.
  FlexBodyFormat QueryFlexBodyFormat(ListPrefix list, int flexBodyId) override {
    Record("QueryFlexBodyFormat", ValuesText(list, flexBodyId));
    return owner.flexBodyFormat;
  }
  // The owner's field is read at the time of the call, so a test may change the answer between two
  // runs with the same writer.
  WriterKind QueryWriterKind() override {
    Record("QueryWriterKind");
    return owner.writerKind;
  }
  EntityFormat QueryEntityFormat() override {
    Record("QueryEntityFormat");
    return owner.entityFormat;
  }
  bool QueryMetaFile() override {
    Record("QueryMetaFile");
    return owner.wantsMetaFile;
  }
  // The getter is neither kept nor turned into text, so only the fact of the call is recorded.
  void SetLogStream(LogStreamGetter) override { Record("SetLogStream"); }

  // The number is the count of parameters in Model_API and must follow any change there. A
  // parameter of a new type also needs a text from ValuesText.
  RECORD(WriteLogMessage, 1)
  RECORD(BeginSendOffModelData, 2)
  RECORD(SendOffApiVersion, 1)
  RECORD(SendOffSimulationEndTime, 1)
  RECORD(SendOffSimulationSteps, 1)
  RECORD(SendOffModelUnits, 4)
  RECORD(SendOffGravity, 2)
  RECORD(SendOffMarker, 7)
  RECORD(SendOffRigidBody, 8)
  RECORD(SendOffFlexBody, 7)
  RECORD(SendOffFlexCMSInfo, 6)
  RECORD(SendOffFlexModalMtxFileName, 3)
  RECORD(SendOffFlexNodeInfo, 4)
  RECORD(SendOffFlexNodeInertia, 1)
  RECORD(SendOffFlexDisplacementModeInfo, 1)
  RECORD(SendOffFlexRotationalModeInfo, 1)
  RECORD(SendOffSphericalJoint, 4)
  RECORD(SendOffFixedJoint, 4)
  RECORD(SendOffRevoluteJoint, 4)
  RECORD(SendOffTranslationalJoint, 4)
  RECORD(SendOffCylindricalJoint, 4)
  RECORD(SendOffUniversalJoint, 4)
  RECORD(SendOffInlineJoint, 4)
  RECORD(SendOffOrientationJoint, 4)
  RECORD(SendOffConstantVelocityJoint, 4)
  RECORD(SendOffPerpendicularJoint, 4)
  RECORD(SendOffInplaneJoint, 4)
  RECORD(SendOffPlanarJoint, 4)
  RECORD(SendOffParallelAxesJoint, 4)
  RECORD(SendOffFreeJoint, 3)
  RECORD(SendOffThreeJointCoupler, 5)
  RECORD(SendOffTwoJointCoupler, 4)
  RECORD(SendOffConstantJointMotion, 5)
  RECORD(SendOffExpressionJointMotion, 5)
  RECORD(SendOffCurveJointMotion, 5)
  RECORD(SendOffConstantMarkerMotion, 5)
  RECORD(SendOffExpressionMarkerMotion, 5)
  RECORD(SendOffCurveMarkerMotion, 5)
  RECORD(SendOffLinearTranslationalSpringDamper, 4)
  RECORD(SendOffGeneralTranslationalSpringDamper, 7)
  RECORD(SendOffLinearRotationalSpringDamper, 4)
  RECORD(SendOffGeneralRotationalSpringDamper, 6)
  RECORD(SendOffGeneralBeam, 6)
  RECORD(SendOffLinearBushing, 4)
  RECORD(SendOffGeneralBushing, 4)
  RECORD(SendOffActionOnlyConstantForce, 4)
  RECORD(SendOffActionOnlyConstantTorque, 4)
  RECORD(SendOffActionReactionConstantForce, 4)
  RECORD(SendOffActionReactionConstantTorque, 4)
  RECORD(SendOffConstantScalarForce, 4)
  RECORD(SendOffConstantScalarTorque, 4)
  RECORD(SendOffActionOnlyGeneralForce, 4)
  RECORD(SendOffActionOnlyGeneralTorque, 4)
  RECORD(SendOffActionReactionGeneralForce, 4)
  RECORD(SendOffActionReactionGeneralTorque, 4)
  RECORD(SendOffGeneralScalarForce, 4)
  RECORD(SendOffGeneralScalarTorque, 4)
  RECORD(SendOffTemplate, 3)
  RECORD(SendOffSolverString, 3)
  RECORD(SendOffSolverXArray, 3)
  RECORD(SendOffSolverYArray, 3)
  RECORD(SendOffSolverControlInputArray, 4)
  RECORD(SendOffSolverUArray, 3)
  RECORD(SendOffSolverICArray, 3)
  RECORD(SendOffSolverControlOutputArray, 4)
  RECORD(SendOffControlSISO, 6)
  RECORD(SendOffDataSet, 3)
  RECORD(SendOffOutputRequest, 5)
  RECORD(SendOffRequestOutputId, 1)
  RECORD(SendOffComponentOutput, 5)
  RECORD(SendOffInitialPositionFile, 1)
  RECORD(EndSendOffBodies, 0)
  RECORD(BeginSendOffJoints, 0)
  RECORD(EndSendOffModelData, 0)
  RECORD(SendOffActionOnlyUserSubForce, 4)
  RECORD(SendOffActionOnlyUserSubTorque, 4)
  RECORD(SendOffActionOnlyUserSubForceTorque, 4)
  RECORD(SendOffActionReactionUserSubForce, 4)
  RECORD(SendOffActionReactionUserSubTorque, 4)
  RECORD(SendOffActionReactionUserSubForceTorque, 4)
  RECORD(SendOffUserSubScalarForce, 5)
  RECORD(SendOffUserSubScalarTorque, 5)
  RECORD(SendOffUserSubTranslationalSpringDamper, 4)
  RECORD(SendOffUserSubRotationalSpringDamper, 4)
  RECORD(SendOffUserSubBushing, 1)
  RECORD(SendOffFlexDamping, 4)
  RECORD(SendOffParamCurveData, 1)
  RECORD(SendOffParamCurvePoints, 7)
  RECORD(SendOffPTCVJoint, 1)
  RECORD(SendOffPointToCurveJoint, 6)
  RECORD(SendOffCVCVJoint, 8)
  RECORD(SendOffUserSubParamCurve, 6)
  RECORD(SendOffUserSubParamSurface, 6)
  RECORD(SendOffPTSFJoint, 5)
  RECORD(SendOffCVSFJoint, 6)
  RECORD(SendOffSFSFJoint, 6)
  RECORD(SendOffUserContactGeomDyLibName, 0)
  RECORD(SendOffCornerBoxGraphic, 3)
  RECORD(SendOffCenterBoxGraphic, 3)
  RECORD(SendOffCylinderGraphic, 7)
  RECORD(SendOffSphereGraphic, 4)
  RECORD(SendOffMeshGraphic, 4)
  RECORD(SendOffContact, 9)
  RECORD(SendOffUserConstraint, 2)
  RECORD(SendOffUserSubJointMotion, 4)
  RECORD(SendOffUserSubMarkerMotion, 4)
  RECORD(SendOffDisplacementRequest, 3)
  RECORD(SendOffVelocityRequest, 3)
  RECORD(SendOffAccelerationRequest, 3)
  RECORD(SendOffForceRequest, 3)
  RECORD(SendOffExpressionRequest, 4)
  RECORD(SendOffUserSubRequest, 3)
  RECORD(SendOffUserSubThreeJointCoupler, 4)
  RECORD(SendOffUserSubTwoJointCoupler, 4)
  RECORD(SendOffSolverVariable, 2)
  RECORD(SendOffUserSubSolverVariable, 2)
  RECORD(SendOffFlexUserSubDamping, 2)
  RECORD(SendOffSolverDiff, 3)
  RECORD(SendOffUserSubSolverDiff, 3)
  RECORD(SendOffCircularBeam, 6)
  RECORD(SendOffRectangularBeam, 6)
  RECORD(SendOffRevoluteJointIC, 2)
  RECORD(SendOffTranslationalJointIC, 2)
  RECORD(SendOffCylindricalJointIC, 3)
  RECORD(SendOffFEABody, 5)
  RECORD(SendOffEntityOutputRequest, 7)
  RECORD(SendOffMatrix, 2)
  RECORD(SendOffSpringGraphic, 6)
  RECORD(SendOffOutlineGraphic, 2)
  RECORD(SendOffSimulateCommand, 1)
  RECORD(SendOffResetStateCommand, 3)
  RECORD(SendOffResetSolverVariableCommand, 4)
  RECORD(SendOffResetMotionCommand, 7)
  RECORD(ModifyGeneralConstraint, 0)
  RECORD(SendOffScrewJoint, 3)
  RECORD(SendOffGear, 4)
  RECORD(SendOffSensor, 3)
  RECORD(SendOffUserSubSensor, 3)
  RECORD(SendOffSensorEvaluation, 2)
  RECORD(SendOffUserSubSensorEvaluation, 2)
  RECORD(SendOffPointMass, 5)
  RECORD(SendOffUserSubScalarForceActionOnly, 1)
  RECORD(SendOffUserSubScalarTorqueActionOnly, 1)
  RECORD(SendOffBeam, 6)
  RECORD(SendOffField, 4)
  RECORD(SendOffFieldCMatrix, 4)
  RECORD(SendOffUserSubField, 3)
  RECORD(SendOffMultiPointForce, 4)
  RECORD(SendOffMultiPointForceCMatrix, 4)
  RECORD(SendOffModelUnitConversionFactor, 0)
  RECORD(SendOffStateEquation, 9)
  RECORD(EndSendOffCommands, 1)
  RECORD(SendOffXYCurve, 4)
  RECORD(SendOffFlexAnimScale, 2)
  RECORD(SendOffResimulateCommand, 7)
  RECORD(SendOffFlexCRatioExpression, 2)
  RECORD(SendOffRewriteCommand, 1)
  RECORD(SendOffCurveGraphic, 3)
  RECORD(SendOffSurfaceGraphic, 4)
  RECORD(SendOffCircularBeamWitCMtx, 6)
  RECORD(SendOffRectangularBeamCMtx, 6)
  RECORD(SendOffThreeJointCouplerNative, 4)
  RECORD(SendOffTwoJointCouplerNative, 3)
  RECORD(SendOffUserSubThreeJointCouplerNative, 5)
  RECORD(SendOffUserSubTwoJointCouplerNative, 5)
  RECORD(SendOffPointToDeformableCurveJoint, 3)
  RECORD(SendOffPointToDeformableSurfaceJoint, 3)
  RECORD(SendOffDeformableCurve, 8)
  RECORD(SendOffDeformableSurface, 8)
  RECORD(SendOffPointToDeformableSurfaceContact, 6)
  RECORD(SendOffConstantScalarForceNative, 5)
  RECORD(SendOffConstantScalarTorqueNative, 5)
  RECORD(SendOffGeneralScalarForceNative, 5)
  RECORD(SendOffGeneralScalarTorqueNative, 5)
  RECORD(SendOffUserSubScalarForceNative, 5)
  RECORD(SendOffUserSubScalarTorqueNative, 5)
  RECORD(SendOffDeformableCurveGraphic, 3)
  RECORD(SendOffDeformableSurfaceGraphic, 4)
  RECORD(SendOffActionOnlyConstantForceTorque, 5)
  RECORD(SendOffActionReactionConstantForceTorque, 6)
  RECORD(SendOffActionOnlyGeneralForceTorque, 5)
  RECORD(SendOffActionReactionGeneralForceTorque, 6)

 private:
  // The text is stored before the throw, so a failing call is the last entry in the list and a
  // test can see how far the translation came. The name is compared as a whole:
  // SendOffTwoJointCoupler does not make SendOffTwoJointCouplerNative throw.
  void Record(std::string_view operation, std::string_view arguments = "") {
    owner.calls.push_back(Concat(operation, '(', arguments, ')'));
    if (operation == owner.throwingOperation) throw std::runtime_error("the writer failed");
  }

  // Stays valid because the owner can be neither copied nor moved: it has a unique_ptr member and
  // declares its destructor.
  RecordingWriter& owner;
};

RecordingWriter::RecordingWriter() : recorder(std::make_unique<Recorder>(*this)) {}

// Defined here and not in the header, because unique_ptr can delete a Recorder only where that
// class is complete.
RecordingWriter::~RecordingWriter() = default;

// The same object at each call; it must not be used after this RecordingWriter is gone.
Model_API& RecordingWriter::Api() { return *recorder; }

// Returns copies, which outlast a later clearing of the list. The prefix may end within a name:
// "SendOffTwoJointCoupler" also selects the calls of SendOffTwoJointCouplerNative, while
// "SendOffTwoJointCoupler(" does not.
std::vector<std::string> RecordingWriter::Calls(std::string_view prefix) const {
  std::vector<std::string> selected;
  for (const std::string& call : calls) {
    if (call.starts_with(prefix)) selected.push_back(call);
  }
  return selected;
}

std::vector<std::string> RecordingWriter::Operations() const {
  std::vector<std::string> names;
  // The first parenthesis is the one that Record put after the name, so parentheses within the
  // arguments do no harm.
  for (const std::string& call : calls) names.push_back(call.substr(0, call.find('(')));
  return names;
}

}  // namespace pks2inp
