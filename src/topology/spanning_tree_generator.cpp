/*
 * Runs the whole analysis: it sorts the joints, builds a tree for each connected part, merges the
 * results into one sorted list of tree edges and one of cut joints, and adds the couplers. On
 * request it then works out the degrees of freedom that the loops leave. Reports are written
 * between the steps, as the data for them becomes ready.
 */
#include "topology/spanning_tree_generator.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <utility>

#include "base/tables.h"
#include "topology/loop_analysis.h"
#include "topology/tree_report.h"

namespace pks2inp {
namespace {

// Gives up at the first part without a tree. That message goes to log itself rather than to the
// detail log.
std::optional<std::vector<SpanningTree>> BuildTrees(std::vector<JointEdge> edges, int bodyCount,
                                                    const Log& log, const Log& detail) {
  const std::vector<std::vector<JointEdge>> parts = SplitIntoTrees(std::move(edges), bodyCount);
  std::vector<SpanningTree> trees;
  for (int index = 0; index < Count(parts); ++index) {
    ReportPart(detail, parts[index], index, Count(parts));
    std::optional<SpanningTree> tree = BuildSpanningTree(parts[index]);
    if (!tree) {
      log.Line(" -> Failure in finding Minimum Weight Spanning Tree.");
      return std::nullopt;
    }
    ReportTree(detail, *tree, index);
    trees.push_back(std::move(*tree));
  }
  return trees;
}

// A coupler's edge joins the children of its two joints.
void AppendCouplerEdges(SpanningTreeGenerator& generator,
                        std::span<const CouplerJointPair> couplerPairs) {
  FirstIndex<std::pair<int, int>, std::map> childByBodies;
  for (const DirectionalEdge& edge : generator.directionalEdges) {
    // Keyed by the smaller body first, because a joint's vertices may run against parent and
    // child.
    childByBodies.Add(std::minmax(edge.parent, edge.child), edge.child);
  }
  const auto childOf = [&childByBodies](const JointEdge& joint) {
    return childByBodies.Find(std::minmax(joint.vertex1, joint.vertex2));
  };
  for (const CouplerJointPair& pair : couplerPairs) {
    const std::optional<int> child1 = childOf(pair.joint1Edge);
    const std::optional<int> child2 = childOf(pair.joint2Edge);
    // Skips a coupler if one of its joints was cut or names a body that was not found.
    if (!child1 || !child2) continue;
    // For tree edges 0 to 1 and 1 to 2, the coupler's edge is (1, 2).
    generator.cutJoints.push_back(
        {.vertex1 = *child1, .vertex2 = *child2, .type = JointType::TwoJointCoupler});
  }
}

// Answers the total; 0 when there is nothing to suggest.
int SuggestDegreesOfFreedom(SpanningTreeGenerator& generator, const ReportLogs& report) {
  const std::optional<std::vector<int>> dofs =
      AnalyzeLoopDegreesOfFreedom(generator.directionalEdges, generator.cutJoints, report);
  if (!dofs) return 0;
  int total = 0;
  for (int k = 0; k < Count(*dofs); ++k) {
    const int dof = (*dofs)[k];
    // The answers are parallel to directionalEdges, so the edges must not be reordered in between.
    // An edge left with 0 keeps kUnsetDof.
    if (dof > 0) generator.directionalEdges[k].dof = dof;
    total += dof;
  }
  return total;
}

}  // namespace

bool SpanningTreeGenerator::GenerateSpanningTrees(const JointGraph& graph,
                                                  std::span<const CouplerJointPair> couplerPairs,
                                                  std::span<const std::string> bodyNames,
                                                  int reportLevel, bool analyzeDof) {
  if (bodyNames.empty() || graph.Edges().empty()) {
    log.Line("Null system. No tree!");
    return false;
  }
  const ReportLogs report(log, reportLevel);
  std::vector<JointEdge> edges = graph.Edges();
  SortByVertices(edges);
  ReportEdgeList(report.summary, edges);

  // The trees are collected locally first, so a failure leaves the result fields untouched.
  auto trees = BuildTrees(std::move(edges), Count(bodyNames), log, report.detail);
  if (!trees) return false;
  for (SpanningTree& tree : *trees) {
    std::ranges::move(tree.directionalEdges, std::back_inserter(directionalEdges));
    std::ranges::move(tree.cutJoints, std::back_inserter(cutJoints));
  }
  // Sorting comes before the couplers are appended, which keeps them last, and before the loop
  // analysis, whose outcome can depend on the order of edges and loops.
  SortByParentAndChild(directionalEdges);
  SortByVertices(cutJoints);
  AppendCouplerEdges(*this, couplerPairs);
  const int totalDof = analyzeDof ? SuggestDegreesOfFreedom(*this, report) : 0;

  ReportWholeTree(report.summary, centerBody, bodyNames[centerBody], directionalEdges, cutJoints);
  // The total is 0 if the analysis was not asked for, found no answer or left nothing free; the
  // section is then omitted.
  if (totalDof != 0) ReportDegreesOfFreedom(report.summary, directionalEdges, totalDof);
  ReportBodyNames(report.summary, bodyNames);
  return true;
}

}  // namespace pks2inp
