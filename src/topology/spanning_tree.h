// The spanning tree of least weight of one connected part of the body-joint graph, hung from the
// ground. The tie-breaks here decide which joint of a loop is cut.
#pragma once

#include <optional>
#include <vector>

#include "topology/joint_graph.h"

namespace pks2inp {

inline constexpr int kUnsetDof = -99999;

struct DirectionalEdge {
  int parent = 0;  // the end nearer the root
  int child = 0;
  int dof = kUnsetDof;  // the suggested independent degrees of freedom, where there are any
  JointEdge joint;      // its vertices keep the order that they have in the graph
};

struct WeightedEdge {
  int vertex1 = 0;
  int vertex2 = 0;
  float weight = 0.0F;
};

enum class TreeType { CenteredOnGround = 1, ShiftedToGround = 2, Floating = 3 };

struct SpanningTree {
  // The stages on the way, for the report.
  std::vector<WeightedEdge> spanningEdges;
  int center = 0;
  std::vector<DirectionalEdge> edgesFromCenter;  // without their joints

  TreeType type = TreeType::CenteredOnGround;
  // From the ground; the centre of a floating tree hangs from it by a free joint.
  std::vector<DirectionalEdge> directionalEdges;
  std::vector<JointEdge> cutJoints;
};

void SortByVertices(std::vector<JointEdge>& edges);
void SortByParentAndChild(std::vector<DirectionalEdge>& edges);

// The connected parts, in the order of their first edges. Each keeps the order of the edges.
std::vector<std::vector<JointEdge>> SplitIntoTrees(std::vector<JointEdge> edges, int bodyCount);

// The edges are those of a JointGraph, at least one, sorted. None when they are not connected.
std::optional<SpanningTree> BuildSpanningTree(const std::vector<JointEdge>& edges);

}  // namespace pks2inp
