/*
 * Builds a graph with one edge for each pair of joined bodies and weighs the edges by the freedom
 * they leave. Both lookups hold positions in edges, so its elements must keep their places. Joints
 * have to be added before their motions are attached, and AddFreeJointEdges belongs after the
 * joints, because it looks for bodies without an edge.
 */
#include "topology/joint_graph.h"

#include <algorithm>

#include "base/tables.h"

namespace pks2inp {
namespace {

JointType TypeOf(JointKind kind) {
  switch (kind) {
    case JointKind::Revolute:
      return JointType::Revolute;
    case JointKind::Translational:
      return JointType::Translational;
    case JointKind::Cylindrical:
      return JointType::Cylindrical;
    default:
      return JointType::None;
  }
}

}  // namespace

int JointEdge::Constraints() const {
  int constraints = JointTypeConstraints(type);
  for (const JointEdge& merged : mergedJoints) constraints += JointTypeConstraints(merged.type);
  return constraints;
}

int JointEdge::MotionCount() const {
  if (motionKind1 == EdgeMotion::None) return 0;
  return motionKind2 == EdgeMotion::None ? 1 : 2;
}

// A motion sets the weight to 0 whatever the constraints are; without one, false means that the
// constraints exceed kBodyDof.
bool JointEdge::RecomputeEdgeWeight() {
  if (motionKind1 != EdgeMotion::None) {
    weight = 0.0F;
    return true;
  }
  const int constraints = Constraints();
  weight = static_cast<float>(std::max(kBodyDof - constraints, 0));
  return constraints <= kBodyDof;
}

bool JointGraph::AddJointEdge(int jointIndex, JointType type, int vertex1, int vertex2) {
  if (vertex1 == vertex2) return true;
  // Ordered ends make (5, 2) and (2, 5) the same key.
  if (vertex1 > vertex2) std::swap(vertex1, vertex2);
  JointEdge edge{vertex1, vertex2, JointTypeEdgeWeight(type), type, jointIndex};
  // A merged joint gets no entry in edgeByJoint, so AttachMotionToEdge cannot find the edge
  // through it.
  if (const auto existing = edgeByBodies.Find({vertex1, vertex2})) {
    edges[*existing].mergedJoints.push_back(std::move(edge));
    return edges[*existing].RecomputeEdgeWeight();
  }
  edgeByBodies.Add({vertex1, vertex2}, edges.size());
  edgeByJoint.Add({type, jointIndex}, edges.size());
  edges.push_back(std::move(edge));
  return true;
}

bool JointGraph::AttachMotionToEdge(int motionIndex, EdgeMotion motionKind, JointKind jointKind,
                                    int jointIndex) {
  const auto position = edgeByJoint.Find({TypeOf(jointKind), jointIndex});
  if (!position) return false;
  JointEdge& edge = edges[*position];
  // Only a cylindrical joint fills the second slot; for the other kinds a later motion replaces
  // the first.
  if (jointKind != JointKind::Cylindrical || edge.motionKind1 == EdgeMotion::None) {
    edge.motionKind1 = motionKind;
    edge.motionIndex1 = motionIndex;
  } else if (edge.motionKind2 == EdgeMotion::None) {
    edge.motionKind2 = motionKind;
    edge.motionIndex2 = motionIndex;
  }
  edge.RecomputeEdgeWeight();
  return true;
}

void JointGraph::AddFreeJointEdges(int rigidCount, int flexibleCount) {
  std::vector<bool> touched(rigidCount + flexibleCount);
  for (const JointEdge& edge : edges) touched[edge.vertex1] = touched[edge.vertex2] = true;
  // Starts at 1, so vertex 0 gets no free edge of its own.
  for (int body = 1; body < Count(touched); ++body) {
    if (!touched[body]) AddJointEdge(0, JointType::Free, kGroundVertex, body);
  }
}

}  // namespace pks2inp
