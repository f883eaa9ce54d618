// MBS_Writer, the Model_API that fills an MBS_Model and has the deck written from it.
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "deck/deck_smith.h"
#include "model/mbs_model.h"
#include "writer/warning_writer.h"

namespace pks2inp {

// What an operation wants of one property.
struct CurveUse {
  std::string_view variable;
  std::string_view propertyName;  // this and the entity's label are for the warnings
  std::string_view label;
  bool requireRange = false;    // else an expression without a range spec is sampled over time
  bool strictVariable = false;  // refuse a curve of another variable
  bool negate = false;

  double Sign() const { return negate ? -1.0 : 1.0; }
};

// Each group of operations has a file of its own.
class MBS_Writer final : public WarningWriter {
 public:
  MBS_Writer(MBS_Model& dataModel, DeckSmith& deckWriter)
      : dataModel(dataModel), deckWriter(deckWriter) {}

  // The frame: mbs_writer.cpp.
  void SetLogStream(LogStreamGetter getLogStream) override { log = Log(getLogStream); }
  void WriteLogMessage(std::string_view text) override { log.Line(text); }
  bool QuerySpanningTree(int& reportLevel) override;
  FlexBodyFormat QueryFlexBodyFormat(ListPrefix, int) override { return FlexBodyFormat::Abaqus; }
  WriterKind QueryWriterKind() override { return WriterKind::WithoutForceRequests; }
  EntityFormat QueryEntityFormat() override { return EntityFormat::ByEntity; }
  bool QueryMetaFile() override { return false; }
  void BeginSendOffModelData(std::string_view, std::string_view) override;
  void SendOffApiVersion(std::string_view) override;
  void SendOffSimulationEndTime(double) override;
  void SendOffSimulationSteps(int steps) override { sampleSteps = steps; }
  void SendOffModelUnits(std::string_view, std::string_view, std::string_view,
                         std::string_view) override;
  void SendOffGravity(bool, Point3) override;
  void EndSendOffModelData() override;

  // settings.cpp
  void SendOffDataSet(ListPrefix, const EntityTriple&, std::span<const DataSetMember>) override;
  void SendOffTemplate(ListPrefix, std::string_view, std::string_view) override;
  void SendOffInitialPositionFile(std::string_view) override;

  // outputs.cpp
  void SendOffOutputRequest(ListPrefix, const EntityTriple&, std::string_view,
                            const RequestMarkers&, std::string_view) override;
  void SendOffEntityOutputRequest(ListPrefix, const EntityTriple&, std::string_view,
                                  std::string_view, int, const RequestMarkers&,
                                  std::string_view) override;
  void SendOffRequestOutputId(int) override;

  // beams.cpp
  void SendOffGeneralBeam(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                          const BeamProperties&, const GeneralSection&, double) override;
  void SendOffCircularBeam(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                           const BeamProperties&, const CircularSection&, double) override;
  void SendOffRectangularBeam(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                              const BeamProperties&, const RectangularSection&, double) override;

  // bodies.cpp
  void SendOffMarker(ListPrefix, const EntityTriple&, int, AttachKind, int, Point3,
                     const Orientation&) override;
  void SendOffRigidBody(ListPrefix, const EntityTriple&, bool, const BodyMarkers&, double,
                        const Inertia&, const InitialVelocities&, int) override;

  // flex_bodies.cpp
  void SendOffFlexBody(ListPrefix, const EntityTriple&, int, double, Point3, const Inertia&,
                       const InitialVelocities&) override;
  void SendOffFlexDamping(ListPrefix, const EntityTriple&, double, double) override;
  void SendOffFlexCMSInfo(ListPrefix, const EntityTriple&, int, std::string_view, const FlexModes&,
                          bool) override;
  void SendOffFlexModalMtxFileName(ListPrefix, const EntityTriple&, std::string_view) override;
  void SendOffFlexNodeInfo(ListPrefix, int, const FlexNodes&, int) override;
  void SendOffFEABody(ListPrefix, const EntityTriple&, std::string_view, const FlexNodes&,
                      int) override;

  // joints.cpp
  void SendOffSphericalJoint(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                             TreeCode) override;
  void SendOffFixedJoint(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                         TreeCode) override;
  void SendOffRevoluteJoint(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                            TreeCode) override;
  void SendOffTranslationalJoint(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                                 TreeCode) override;
  void SendOffCylindricalJoint(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                               TreeCode) override;
  void SendOffUniversalJoint(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                             TreeCode) override;
  void SendOffInlineJoint(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                          TreeCode) override;
  void SendOffOrientationJoint(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                               TreeCode) override;
  void SendOffConstantVelocityJoint(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                                    TreeCode) override;
  void SendOffPerpendicularJoint(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                                 TreeCode) override;
  void SendOffInplaneJoint(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                           TreeCode) override;
  void SendOffPlanarJoint(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                          TreeCode) override;
  void SendOffParallelAxesJoint(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                                TreeCode) override;
  void SendOffTwoJointCoupler(ListPrefix, const EntityTriple&, const std::array<CoupledJoint, 2>&,
                              double) override;
  void SendOffThreeJointCoupler(ListPrefix, const EntityTriple&, const std::array<CoupledJoint, 3>&,
                                double, double) override;

  // spring_dampers.cpp
  void SendOffLinearTranslationalSpringDamper(ListPrefix, const EntityTriple&,
                                              const ConnectorQuadruple&,
                                              const LinearSpringDamper&) override;
  void SendOffLinearRotationalSpringDamper(ListPrefix, const EntityTriple&,
                                           const ConnectorQuadruple&,
                                           const LinearSpringDamper&) override;
  void SendOffGeneralTranslationalSpringDamper(ListPrefix, const EntityTriple&,
                                               const ConnectorQuadruple&, double, double,
                                               const PropertyValueGroup&,
                                               const PropertyValueGroup&) override;
  void SendOffGeneralRotationalSpringDamper(ListPrefix, const EntityTriple&,
                                            const ConnectorQuadruple&, double,
                                            const PropertyValueGroup&,
                                            const PropertyValueGroup&) override;
  void SendOffLinearBushing(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                            const std::array<LinearBushingDirection, 6>&) override;
  void SendOffGeneralBushing(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                             const std::array<GeneralBushingDirection, 6>&) override;

  // curves.cpp
  void SendOffXYCurve(const EntityTriple&, Reals, Reals, bool) override;

  // motions.cpp
  void SendOffConstantJointMotion(ListPrefix, const EntityTriple&, const MovedJoint&,
                                  const MotionStart&, double) override;
  void SendOffExpressionJointMotion(ListPrefix, const EntityTriple&, const MovedJoint&,
                                    const MotionStart&, std::string_view) override;
  void SendOffCurveJointMotion(ListPrefix, const EntityTriple&, const MovedJoint&,
                               const MotionStart&, const CurveReference&) override;

  // forces.cpp
  void SendOffActionOnlyConstantForce(ListPrefix, const EntityTriple&, const ActionOnlyQuadruple&,
                                      Point3) override;
  void SendOffActionOnlyConstantTorque(ListPrefix, const EntityTriple&, const ActionOnlyQuadruple&,
                                       Point3) override;
  void SendOffActionReactionConstantForce(ListPrefix, const EntityTriple&,
                                          const ActionReactionSextuple&, Point3) override;
  void SendOffActionReactionConstantTorque(ListPrefix, const EntityTriple&,
                                           const ActionReactionSextuple&, Point3) override;
  void SendOffConstantScalarForce(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                                  double) override;
  void SendOffConstantScalarTorque(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                                   double) override;
  void SendOffActionOnlyGeneralForce(ListPrefix, const EntityTriple&, const ActionOnlyQuadruple&,
                                     const VectorProperty&) override;
  void SendOffActionOnlyGeneralTorque(ListPrefix, const EntityTriple&, const ActionOnlyQuadruple&,
                                      const VectorProperty&) override;
  void SendOffActionReactionGeneralForce(ListPrefix, const EntityTriple&,
                                         const ActionReactionSextuple&,
                                         const VectorProperty&) override;
  void SendOffActionReactionGeneralTorque(ListPrefix, const EntityTriple&,
                                          const ActionReactionSextuple&,
                                          const VectorProperty&) override;
  void SendOffGeneralScalarForce(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                                 const PropertyValueGroup&) override;
  void SendOffGeneralScalarTorque(ListPrefix, const EntityTriple&, const ConnectorQuadruple&,
                                  const PropertyValueGroup&) override;

 private:
  // Appends a record with its header filled, for a joint or force element between two markers.
  template <class Record>
  Record& AddConnector(std::vector<Record>& table, ListPrefix list, const EntityTriple& entity,
                       const ConnectorQuadruple& connector) {
    if (list.IsFirst()) table.reserve(table.size() + list.count);
    WarnIfUnattached(entity, {connector.iMarkerId, connector.jMarkerId});
    dataModel.FillConnectorHeader(table.emplace_back(), entity, connector);
    return table.back();
  }

  // The record of a beam, but for its section.
  MBS_Beam& AddBeam(ListPrefix list, const EntityTriple& entity,
                    const ConnectorQuadruple& connector, const BeamProperties& properties,
                    double dampingRatio);
  // Of a beam whose length is not the distance between its markers.
  void WarnIfBeamIsPreloaded(const EntityTriple& entity, const MBS_Beam& beam) const;
  void WarnIfBeamIsOffItsAxis(const EntityTriple& entity, const MBS_Beam& beam) const;

  // One line that names the entity by label, varname and id.
  void WarnOfEntity(const EntityTriple& entity, std::string_view problem) const;
  // Unless the problem is empty.
  void WarnIfAny(const EntityTriple& entity, std::string_view problem) const;
  // Once for an entity, when one of its markers is not found or is on no body of the deck.
  void WarnIfUnattached(const EntityTriple& entity, std::initializer_list<int> markerIds);

  // A property as a constant, as samples or as points. One that cannot be used gets a warning and
  // is the constant 0.
  CurveData FillCurveData(const PropertyValueGroup& property, const CurveUse& use);
  CurveData CurveOfExpression(std::string_view text, const CurveUse& use) const;
  // The position of an XY curve of two points or more; else a warning.
  std::optional<int> CheckCurve(int curveId) const;
  // The same for a curve that must also cover the simulated time.
  std::optional<int> CheckTimeCurve(int curveId) const;
  // Once for each curve that reaches the deck, where the model joins its points otherwise than the
  // deck, by straight lines. The interpolation is a code, such as "CUB".
  void WarnOfInterpolation(int curveId, std::string_view interpolation);

  // What the three kinds of joint motion have in common.
  MBS_JointMotion JointMotion(ListPrefix list, const EntityTriple& entity, const MovedJoint& joint,
                              const MotionStart& start);

  // Appends a record for each end: one load, or an action and its reaction.
  std::span<MBS_VectorForce> AddLoads(std::vector<MBS_VectorForce>& table,
                                      const EntityTriple& entity,
                                      std::span<const ActionOnlyQuadruple> ends);
  // Of the pair of a scalar torque, whose markers' z axes differ.
  void WarnIfTorquesDoNotCancel(const EntityTriple& entity,
                                std::span<const MBS_VectorForce> pair) const;
  // The names are those of the components in the warnings.
  void SetCurves(std::span<MBS_VectorForce> loads, const VectorProperty& components,
                 const std::array<std::string_view, 3>& names);

  MBS_Model& dataModel;
  DeckSmith& deckWriter;
  std::string outputFilePath;
  bool illegalTemplateSeen = false;
  double simEndTime = 1.0;
  int sampleSteps = 100;
  FirstIndex<std::pair<JointKind, int>, std::map> movableJoints;  // by kind and id
  std::unordered_set<std::string> unattachedEntities;             // by varname
  std::unordered_set<int> curvesOfOtherInterpolation;             // by id, once warned of
};

// The last lines of a translation that gave no deck.
inline constexpr std::string_view kTranslationError = "Error encountered in translation!";
inline constexpr std::string_view kTranslationErrorLines[] = {"", kTranslationError, ""};

}  // namespace pks2inp
