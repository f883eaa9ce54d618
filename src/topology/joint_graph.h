// The graph whose vertices are bodies and whose edges are the joints between them. The vertices are
// the rigid bodies, of which 0 is the ground, and then the flexible ones; point masses have none.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "api/arguments.h"
#include "base/first_index.h"
#include "base/geometry.h"
#include "topology/joint_types.h"

namespace pks2inp {

inline constexpr int kGroundVertex = 0;

enum class EdgeMotion { None = 0, Constant = 15, Expression = 16 };

struct JointEdge {
  int vertex1 = 0;
  int vertex2 = 0;
  float weight = 0.0F;  // the degrees of freedom left; 0 when a motion drives the joint
  JointType type = JointType::None;
  int jointIndex = 0;                   // in the list of joints of its type
  std::vector<JointEdge> mergedJoints;  // the later joints between the same two bodies
  EdgeMotion motionKind1 = EdgeMotion::None;
  int motionIndex1 = 0;
  EdgeMotion motionKind2 = EdgeMotion::None;  // cylindrical joints only
  int motionIndex2 = 0;

  // Those of the joint and of the merged ones, without the motions.
  int Constraints() const;
  int MotionCount() const;
  // What the joints and the motions leave; negative when they take more than there is.
  int DegreesOfFreedom() const { return kBodyDof - Constraints() - MotionCount(); }

  // False when the joints together take more than six degrees of freedom.
  bool RecomputeEdgeWeight();
};

// The two joints of a coupler; only their vertices are set, -1 for a body that was not found.
struct CouplerJointPair {
  JointEdge joint1Edge;
  JointEdge joint2Edge;
};

// At most one edge for a pair of bodies, with vertex1 < vertex2.
class JointGraph {
 public:
  // False when the joint over-constrains its pair of bodies. A joint within one body is left out.
  bool AddJointEdge(int jointIndex, JointType type, int vertex1, int vertex2);
  // False when the joint has no edge of its own.
  bool AttachMotionToEdge(int motionIndex, EdgeMotion motionKind, JointKind jointKind,
                          int jointIndex);
  // Hangs every body that no joint touches from the ground.
  void AddFreeJointEdges(int rigidCount, int flexibleCount);

  const std::vector<JointEdge>& Edges() const { return edges; }

 private:
  std::vector<JointEdge> edges;
  FirstIndex<std::pair<int, int>, std::map> edgeByBodies;
  FirstIndex<std::pair<JointType, int>, std::map> edgeByJoint;
};

}  // namespace pks2inp
