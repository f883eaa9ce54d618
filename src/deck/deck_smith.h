// DeckSmith writes a finished MBS_Model as an ABAQUS input deck. Each section has its own file.
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "api/log_stream.h"
#include "deck/deck_file.h"
#include "deck/numbers.h"
#include "model/mbs_model.h"

namespace pks2inp {

inline constexpr int kFirstElement = 7000000;
inline constexpr int kFirstMarkerNode = 9000000;
inline constexpr int kGlobalOriginNode = 9999999;

// Of x; y and z follow.
inline constexpr int kFirstForceDof = 1;
inline constexpr int kFirstTorqueDof = 4;

struct DeckMotionRecord {
  const MBS_JointMotion* motion = nullptr;
  double value = 0.0;
  std::string amplitude;  // as the keyword line has it
};

// One global component of a force or torque.
struct NodalLoad {
  int node = 0;
  int dof = 0;
  double value = 0.0;
};

struct CurveLoadRecord : NodalLoad {
  std::string amplitudeName;
};

// The axes along which a connector reports its force: those of its first node, which turn with the
// body of the marker; global axes are the ground marker's.
struct ForceAxes {
  int marker = 0;
  Orientation axes;
};

// What a force output finds of a connector.
struct RegisteredConnector {
  int element = 0;
  int markerI = 0;
  std::optional<ForceAxes> axes;  // none: an axial one, which reports only its force along itself
};

struct CurveLineForceRecord {
  int position = 0;  // in curveScalarForceTable
  std::string amplitudeName;
};

class DeckSmith {
 public:
  // Call once. Answers the system's reason when the deck could not be written whole; then the file
  // at the path is as it was.
  std::error_code WriteDeck(const MBS_Model& finishedModel, const std::string& path,
                            double simEndTime, int sampleSteps);

  Log log;

 private:
  // The frame: deck_smith.cpp.
  void Prepare(const MBS_Model& finishedModel, const std::string& path, double simEndTime,
               int sampleSteps);
  void WriteSections();
  void WriteHeading();
  void WriteModelSummary();
  void WriteModelData();
  void WriteHistoryData();
  void WriteTemplateText(TemplatePosition position);

  // The numbers that the deck defines: numbers.cpp.
  void FixNumbers();
  int NextElementNumber(const NumberOwner& owner);
  void DefineNode(int number, const NumberOwner& owner);
  void DefineElement(int number, const NumberOwner& owner);
  void WarnOfMeeting(std::string_view kind, int number, const NumberOwner& first,
                     const NumberOwner& second) const;
  std::string OwnerName(const NumberOwner& owner) const;
  int PartPosition(const Rigid_Body& part) const {
    return static_cast<int>(&part - model->rigidBodyTable.data());
  }
  int FlexBodyPosition(const Flex_Body& body) const {
    return static_cast<int>(&body - model->flexBodyTable.data());
  }

  // What the sections share: shared.cpp.
  // The marker's own node, for an element or a load to name.
  int NameMarkerNode(int markerIndex);
  // The same, but a part's reference node stands for its LPRF marker where the two coincide.
  int MarkerNodeNumber(int markerIndex, int bodyIndex, bool bodyIsFlexible);
  int NodeI(const MBS_Connector& c) {
    return MarkerNodeNumber(c.markerI, c.bodyI, c.bodyIFlexible);
  }
  int NodeJ(const MBS_Connector& c) {
    return MarkerNodeNumber(c.markerJ, c.bodyJ, c.bodyJFlexible);
  }
  const MBS_Marker& Marker(int index) const { return model->markerTable[index]; }
  // The positions in the marker table of the markers on a body.
  const std::vector<int>& MarkersOfBody(int bodyId) { return markersByBodyId[bodyId]; }
  void BeginConnectorElements(std::string_view set);
  // The data line of an element from marker J to marker I; answers its number.
  int WriteElementLine(const MBS_Connector& connector);
  // A connector element in a set of its own; answers its number.
  int WriteConnectorElement(std::string_view set, const MBS_Connector& connector);
  // A warning that names the connector, unless the problem is empty.
  void WarnOfConnector(const MBS_Connector& connector, std::string_view problem) const;
  // Lets a force request find the element of the entity.
  void RegisterConnector(const MBS_Connector& connector, int elementNumber,
                         std::optional<ForceAxes> axes);
  // a is the local x axis, b lies in the local x-y plane.
  void WriteOrientation(std::string_view name, Point3 a, Point3 b);
  // The names of the orientations at the ends J and I of a connector. Both ends on one body would
  // share a name, so I's is told apart.
  std::pair<std::string, std::string> EndNames(std::string_view set,
                                               const MBS_Connector& connector) const;
  // A connector with a behaviour and an orientation at each end, the axes of its marker, up to its
  // behaviour's blocks; answers its number.
  int BeginRotationConnector(std::string_view set, std::string_view orientationPrefix,
                             std::string_view connection, const MBS_Connector& connector);
  // The keyword line; with a behaviour, this is named after the set.
  void WriteConnectorSection(std::string_view set, bool withBehaviour = false);
  void BeginBehaviour(std::string_view set);
  // An element set that the deck makes itself, quoted. No name of model text may take it.
  std::string DeckSet(std::string_view set);
  // Takes names of model text, an element set and orientations, unless the deck has them already or
  // the set's is empty.
  bool TakeNames(std::string_view set, std::initializer_list<std::string_view> orientations = {});

  // rigid_bodies.cpp
  void WriteRigidBodies();
  void WritePart(const Rigid_Body& part);
  void WritePartMass(const Rigid_Body& part);
  // The part's inertia in the axes of its centre of mass.
  Inertia PartInertia(const Rigid_Body& part) const;
  void WriteGroundPart(const Rigid_Body& ground);
  std::vector<int> OtherMarkers(const Rigid_Body& part);
  // The writer's role is MarkerOfPart or MarkerOfFlexBody.
  void WriteMarkerNodes(std::string_view set, const std::vector<int>& markerIndexes,
                        NumberOwner writer);

  // flex_bodies.cpp
  struct Weld {
    int node1;
    int node2;
  };
  void WriteSubstructures();
  std::string SubstructureName(const Flex_Body& body);
  void WriteSubstructure(const Flex_Body& body, std::string_view set, int blockStart);
  void WriteFeaBodies();
  // Answers the index of the first marker on each node of the body, by the node's id.
  FirstIndex<int> WriteMarkersAndWelds(const Flex_Body& body);
  void WriteWelds(std::string_view set, const std::vector<Weld>& welds, const Flex_Body& body);
  void WarnOfMarkersAwayFromNodes(const Flex_Body& body);

  // joints.cpp
  struct JointSection;
  void WriteBallAndFixedJoints();
  void WriteJointConnectors();
  void WriteJoint(const JointSection& section, const MBS_Connector& joint, int ordinal);
  void WriteJointBehaviour(std::string_view set, const MBS_Connector& joint);
  void WriteJointTorsionSpring(int index, double& referenceSum, double& stiffnessSum);

  // spring_dampers.cpp and bushings.cpp. Begin... writes a connector up to its behaviour's blocks.
  void WriteTranslationalSpringDampers();
  void BeginCoilSpring(std::string_view set, const MBS_Connector& spring);
  void WriteTorsionalSprings();
  void WriteBushingForceElements();
  void BeginBushing(std::string_view set, const MBS_Connector& bushing);

  // amplitudes.cpp
  void WriteAmplitudes();
  void WriteMotionAmplitudes();
  void WriteExpressionAmplitude(const MBS_JointMotion& motion);
  // Answers the name of the amplitude that the motion gets.
  std::string AddCurveMotion(const MBS_JointMotion& motion);
  void WriteLoadAmplitudes(const std::vector<MBS_VectorForce>& loads, char letter, int firstDof);
  void WriteLineForceAmplitudes();

  // loads.cpp
  void WriteLineForceElements();
  void WriteConcentratedLoads();
  void WriteLineForceLoads();
  // The axes along which the components of a load are given.
  Orientation DirectionCosines(const MBS_VectorForce& load) const;
  // The components of a global vector that are not 0, at the node of the load.
  std::vector<NodalLoad> NodalLoads(const MBS_VectorForce& load, Point3 global, int firstDof);

  // motions.cpp
  void WriteConnectorMotions();

  // step.cpp
  void WriteStep();
  void WriteGravity();
  void WriteCouplerWarnings();
  void WriteOutputRequests();

  // beams.cpp
  void WriteBeamForceElements();

  // outputs.cpp
  struct OutputNames {
    std::string set;
    std::string nodeA;  // the orientations at its ends
    std::string nodeB;
  };
  void WriteGeneralOutputs();
  OutputNames TakeOutputNames(const MBS_OutputRequest& request);
  void WriteMeasuringConnector(const OutputNames& names, const MBS_OutputRequest& request,
                               std::string_view quantity);
  void WriteForceOutputSet();

  DeckFile deckFile;
  // Learns the nodes that are named, and does no work that names none.
  bool isRehearsal = false;
  const MBS_Model* model = nullptr;
  std::string deckPath;
  double endTime = 0.0;
  int samplingSteps = 0;
  int elementCounter = 0;
  // The rehearsal's stay empty, so that it warns of nothing.
  NumberBook nodeNumbers;
  NumberBook elementNumbers;

  // Filled with the amplitudes, for the step.
  std::vector<DeckMotionRecord> constantMotions;
  std::vector<DeckMotionRecord> curveMotions;
  std::vector<CurveLoadRecord> curveLoads;
  std::vector<CurveLineForceRecord> curveLineForces;

  std::unordered_map<int, std::vector<int>> markersByBodyId;
  // By marker index.
  std::vector<bool> isPartLprf;
  std::vector<bool> isPartCentre;
  std::vector<bool> isNodeNamed;
  // Element sets that the deck makes itself, whatever the model's texts. The rehearsal learns them
  // all, so that a name of model text keeps clear also of those that come after it.
  std::unordered_set<std::string> deckSets;
  // The names of model text that are taken, as the deck writes them. The deck's own orientations
  // end otherwise ("_PART/2", "_AXES") than those of model text ("-NODE_A").
  std::unordered_set<std::string> modelTextSets;
  std::unordered_set<std::string> modelTextOrientations;
  // By the name and id of their entity; the first one wins.
  std::map<std::pair<std::string, int>, RegisteredConnector> connectorNames;
  // The quantities whose set of general outputs the deck holds, which the step asks for.
  std::set<std::string_view> outputSetTypes;
};

}  // namespace pks2inp
