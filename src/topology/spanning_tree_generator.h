// The analysis of the whole body-joint graph, for writers that work with a tree of bodies.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "api/log_stream.h"
#include "topology/joint_graph.h"
#include "topology/spanning_tree.h"

namespace pks2inp {

struct SpanningTreeGenerator {
  // Fills the results and logs a report: its summary from level 1, every stage from level 2.
  // bodyNames are indexed by vertex. False, with no results, when there is no tree.
  bool GenerateSpanningTrees(const JointGraph& graph,
                             std::span<const CouplerJointPair> couplerPairs,
                             std::span<const std::string> bodyNames, int reportLevel,
                             bool analyzeDof);

  Log log;

  // Of all trees, sorted by parent and child. A body is the child of one edge at most.
  std::vector<DirectionalEdge> directionalEdges;
  // Sorted by their vertices; then an edge for each coupler of two tree joints.
  std::vector<JointEdge> cutJoints;
  int centerBody = kGroundVertex;
};

}  // namespace pks2inp
