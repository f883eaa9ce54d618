// The state of one walk over a host model: its lists, its records and its counters.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "access/hierarchy.h"
#include "access/members.h"
#include "api/log_stream.h"
#include "api/model_api.h"
#include "base/first_index.h"
#include "collection/records.h"
#include "host/session.h"
#include "topology/joint_graph.h"
#include "topology/spanning_tree_generator.h"

namespace pks2inp {

// Every list is in the order of the hierarchy index. A list of records is parallel to the list of
// handles of the same name. The walk releases each listed handle once its sender has returned.
struct ModelTraversal {
  // Borrows all three. Without a session the log is dropped.
  ModelTraversal(Model_API& modelWriter, qzISession* hostSession, pksIObject& hostModel);

  // The body's vertex in jointEdges; none for a point mass or a body that was not collected.
  std::optional<int> BodyVertex(const Members& body) const;
  std::optional<int> BodyVertex(int id, bool onFlexBody) const;

  qzISession* hostSession;
  pksIObject& hostModel;
  Model_API& modelWriter;
  SendOffOStream logStream;
  OldPreModelHierarchyGenerator hierarchy;
  bool isNonNativeSolverMode;
  WriterKind apiMode = WriterKind::Other;
  bool useSpanningTree = false;

  // Ids that the walk makes itself.
  int nextGeneratedMarkerId = 89999999;  // incremented before it is used
  int nextGeneratedMatrixId = 81000000;  // incremented after it is used
  int maxGraphicId = 89999999;

  // Markers and bodies.
  std::vector<MarkerRecord> markerRecords;
  HandleList rigidBodies;
  std::vector<BodyRecord> rigidBodyRecords;
  FirstIndex<int> rigidBodyById;
  HandleList flexBodies;
  std::vector<FlexBodyRecord> flexBodyRecords;
  FirstIndex<int> flexBodyById;
  FirstIndex<std::string> flexBodyByFlexName;  // by the full varname of flexHandle
  HandleList pointMassBodies;
  std::vector<BodyRecord> pointMassRecords;
  FirstIndex<int> pointMassById;

  // Curves and surfaces.
  std::vector<DeformableRecord> deformableSurfaceRecords;
  std::vector<DeformableRecord> deformableCurveRecords;
  HandleList cartesianCurves;
  HandleList parametricCurves;

  // Solver arrays.
  HandleList xArrays;
  HandleList uArrays;
  HandleList yArrays;
  HandleList icArrays;
  HandleList plantInputArrays;
  HandleList plantOutputArrays;

  // Joints.
  HandleList ballJoints;
  HandleList revoluteJoints;
  HandleList translationalJoints;
  HandleList universalJoints;
  HandleList inlineJoints;
  HandleList screwJoints;
  HandleList fixedJoints;
  HandleList inplaneJoints;
  HandleList cylindricalJoints;
  HandleList planarJoints;
  HandleList cvJoints;
  HandleList orientationJoints;
  HandleList parallelAxesJoints;
  HandleList perpAxesJoints;
  // The position in its list, by the host "type" and the id.
  FirstIndex<std::pair<std::string, int>, std::map> jointByTypeAndId;
  JointGraph jointEdges;

  // The tree analysis; empty unless useSpanningTree.
  SpanningTreeGenerator spanningTree;
  std::map<std::pair<int, int>, TreeCode> treeCodeByBodyIds;  // of tree joints, by b1 and b2

  // Joints that are listed but never sent.
  HandleList pointToCurveJoints;
  HandleList curveToCurveJoints;
  HandleList pointToSurfaceJoints;
  HandleList curveToSurfaceJoints;
  HandleList surfaceToSurfaceJoints;

  // Motions.
  HandleList constJointMotions;
  std::vector<MotionRecord> constJointMotionRecords;
  HandleList exprJointMotions;
  std::vector<MotionRecord> exprJointMotionRecords;
  HandleList curveJointMotions;
  std::vector<MotionRecord> curveJointMotionRecords;
  HandleList userJointMotions;
  std::vector<MotionRecord> userJointMotionRecords;
  HandleList constMarkerMotions;
  std::vector<MotionRecord> constMarkerMotionRecords;
  HandleList exprMarkerMotions;
  std::vector<MotionRecord> exprMarkerMotionRecords;
  HandleList curveMarkerMotions;
  std::vector<MotionRecord> curveMarkerMotionRecords;
  HandleList userMarkerMotions;
  std::vector<MotionRecord> userMarkerMotionRecords;

  // Couplers.
  HandleList twoJointCouplers;
  std::vector<CouplerRecord> twoJointCouplerRecords;
  HandleList threeJointCouplers;
  std::vector<CouplerRecord> threeJointCouplerRecords;
  HandleList userTwoJointCouplers;
  std::vector<CouplerRecord> userTwoJointCouplerRecords;
  HandleList userThreeJointCouplers;
  std::vector<CouplerRecord> userThreeJointCouplerRecords;
  std::vector<CouplerJointPair> couplerJointPairs;

  // Spring-dampers, bushings and beams. One with mixed properties may be in two lists.
  HandleList linearCoilSprings;
  HandleList linearTorsionSprings;
  HandleList generalCoilSprings;
  HandleList generalTorsionSprings;
  HandleList userCoilSprings;
  HandleList userTorsionSprings;
  HandleList linearBushings;
  HandleList generalBushings;
  HandleList cratioBeams;
  HandleList matrixBeams;

  // Forces.
  HandleList constActionOnlyForces;
  HandleList constActionOnlyTorques;
  HandleList constActionOnlyForceTorques;
  HandleList generalActionOnlyForces;
  HandleList generalActionOnlyTorques;
  HandleList generalActionOnlyForceTorques;
  HandleList userActionOnlyForces;
  HandleList userActionOnlyTorques;
  HandleList userActionOnlyForceTorques;
  HandleList constActionReactionForces;
  HandleList constActionReactionTorques;
  HandleList constActionReactionForceTorques;
  HandleList generalActionReactionForces;
  HandleList generalActionReactionTorques;
  HandleList generalActionReactionForceTorques;
  HandleList userActionReactionForces;
  HandleList userActionReactionTorques;
  HandleList userActionReactionForceTorques;
  HandleList constScalarForces;
  HandleList constScalarTorques;
  HandleList generalScalarForces;
  HandleList generalScalarTorques;
  HandleList userActionOnlyScalarForces;
  HandleList userActionOnlyScalarTorques;
  HandleList userActionReactionScalarForces;
  HandleList userActionReactionScalarTorques;

  // Output requests.
  HandleList requestOutputs;
  std::vector<RequestRecord> requestRecords;
  // The id list that the last request was numbered from, as the host gave it and parsed: all the
  // requests of an output read the same text, which is parsed once.
  std::string requestIdText;
  std::vector<int> requestIds;
  HandleList expressionOutputs;
  HandleList userOutputs;

  // Graphics.
  std::vector<GraphicRecord> graphicRecords;
  FirstIndex<int> graphicById;
};

// One of the lists of handles, for tables of entity families.
using ListOfTraversal = HandleList ModelTraversal::*;

}  // namespace pks2inp
