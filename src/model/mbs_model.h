// MBS_Model, the multibody model that the writer fills and the deck is written from.
#pragma once

#include <string>
#include <vector>

#include "base/first_index.h"
#include "model/records.h"

namespace pks2inp {

struct MBS_Model {
  MBS_Model();

  // These keep the indexes by id up to date.
  void AddMarker(MBS_Marker marker);
  void AddRigidBody(Rigid_Body body);
  void AddFlexBody(Flex_Body body);
  void AddXYCurve(XYCurve curve);

  // Resolves the ids, and marks the two markers as used.
  void FillConnectorHeader(MBS_Connector& header, const EntityTriple& entity,
                           const ConnectorQuadruple& ids,
                           TreeCode treeDirection = TreeCode::NoTree);
  // The same, with the bodies of the two markers.
  void FillOutputConnectorHeader(MBS_Connector& header, const EntityTriple& entity, int iMarkerId,
                                 int jMarkerId);

  // The finishing steps, in the order in which they run.
  void AssociateSpringDampersWithJoints();
  void ApplyMassScaling();  // does nothing unless all four units are known
  void CountVelocityInitialConditions();
  void CountDegreesOfFreedom();

  // Whether ApplyMassScaling changed the masses by enough to say so.
  bool IsMassScaled() const;

  // The deck has one step: static for this text alone, and dynamic for any other or none.
  bool IsStaticStep() const { return simType == "STATIC"; }
  // The time that the step spans, over which time functions are sampled.
  double StepTimePeriod() const { return IsStaticStep() ? staticTimePeriod : dynamicTimePeriod; }

  // The analysis.
  std::string simType;
  std::string stepAmplitude;
  std::string stepExtrapolation;
  double stepIncrementLimit = 1000.0;
  std::string staticIncControl;
  double staticDampingFactor = 0.0;
  double staticTimePeriod = 1.0;
  double staticSuggestedIncrement = 0.001;
  double staticMinIncrement = 0.0;
  double staticMaxIncrement = 0.1;
  std::string dynamicIncControl;
  double dynamicAlpha = 0.0;
  double dynamicHaftol = 0.01;
  double dynamicTimePeriod = 1.0;
  double dynamicSuggestedIncrement = 0.001;
  double dynamicMinIncrement = 0.0;
  double dynamicMaxIncrement = 0.1;
  Point3 gravity;
  bool writeStressOutput = false;
  std::string tzlFileName;
  std::string apiVersion;

  // Units, and their factors to newton, millimeter, kilogram and second.
  std::string forceUnit;
  std::string lengthUnit;
  std::string massUnit;
  std::string timeUnit;
  double forceUnitFactor = 0.0;
  double lengthUnitFactor = 0.0;
  double massUnitFactor = 0.0;
  double timeUnitFactor = 0.0;
  bool unitsKnown = false;
  double massScale = 0.0;

  // Markers and bodies. Marker 0 is the built-in ground marker, rigid body 0 the ground part.
  std::vector<MBS_Marker> markerTable;
  FirstIndex<int> markerById;
  std::vector<Rigid_Body> rigidBodyTable;
  FirstIndex<int> rigidBodyById;
  std::vector<Flex_Body> flexBodyTable;
  FirstIndex<int> flexBodyById;

  // Joints and couplers.
  std::vector<MBS_Connector> sphericalJointTable;
  std::vector<MBS_Connector> fixedJointTable;
  std::vector<MBS_Connector> revoluteJointTable;
  std::vector<MBS_Connector> translationalJointTable;
  std::vector<MBS_Connector> cylindricalJointTable;
  std::vector<MBS_Connector> universalJointTable;
  std::vector<MBS_Connector> inlineJointTable;
  std::vector<MBS_Connector> orientationJointTable;
  std::vector<MBS_Connector> constantVelocityJointTable;
  std::vector<MBS_Connector> perpendicularJointTable;
  std::vector<MBS_Connector> inplaneJointTable;
  std::vector<MBS_Connector> planarJointTable;
  std::vector<MBS_Connector> parallelAxesJointTable;
  std::vector<MBS_Coupler> couplerTable;

  // Motions and curves.
  std::vector<MBS_JointMotion> constantJointMotionTable;
  std::vector<MBS_JointMotion> expressionJointMotionTable;
  std::vector<MBS_JointMotion> curveJointMotionTable;
  std::vector<XYCurve> xyCurveTable;
  FirstIndex<int> xyCurveById;

  // Spring-dampers, bushings and beams.
  std::vector<MBS_SpringDamper> linearTranslationalSpringDamperTable;
  std::vector<MBS_SpringDamper> curveTranslationalSpringDamperTable;
  std::vector<MBS_SpringDamper> linearRotationalSpringDamperTable;
  std::vector<MBS_SpringDamper> curveRotationalSpringDamperTable;
  std::vector<MBS_Bushing> linearBushingTable;
  std::vector<MBS_CurveBushing> curveBushingTable;
  std::vector<MBS_Beam> beamTable;

  // Forces. One that acts between two bodies is a pair of records, the second with the id negated.
  std::vector<MBS_VectorForce> constantForceTable;
  std::vector<MBS_VectorForce> constantTorqueTable;
  std::vector<MBS_VectorForce> curveForceTable;
  std::vector<MBS_VectorForce> curveTorqueTable;
  std::vector<MBS_ScalarForce> constantScalarForceTable;
  std::vector<MBS_ScalarForce> curveScalarForceTable;

  // Output requests and templates.
  std::vector<MBS_OutputRequest> outputRequestTable;
  int displacementOutputCount = 0;
  int velocityOutputCount = 0;
  int accelerationOutputCount = 0;
  int forceOutputCount = 0;
  std::vector<Template> templateTable;

  // The summary.
  int generalizedCoordinateCount = 0;
  int rigidBodyCoordinateCount = 0;
  int flexBodyCoordinateCount = 0;
  int modalCoordinateCount = 0;
  int jointConstraintCount = 0;
  int motionConstraintCount = 0;
  int netDegreesOfFreedom = 0;
  int velocityInitialConditionCount = 0;
};

// One of the thirteen joint tables, for tables of joint kinds.
using JointTableOfModel = std::vector<MBS_Connector> MBS_Model::*;

}  // namespace pks2inp
