/*
 * Runs the spanning tree generator over the body-joint graph and draws two results from its
 * directed edges: which of two bodies is the parent, by their ids, and the free joints to send.
 * Both rest on the vertex numbers, in which the rigid bodies come before the flexible ones.
 */
#include "traversal/tree_analysis.h"

#include <vector>

#include "base/tables.h"

namespace pks2inp {
namespace {

// One field of every body's record, by vertex. The point masses follow the last vertex.
template <class Field>
std::vector<Field> OfAllBodies(const ModelTraversal& traversal, Field BodyRecord::*field) {
  std::vector<Field> values;
  const auto append = [&](const auto& records) {
    for (const BodyRecord& record : records) values.push_back(record.*field);
  };
  // The order must match the vertex numbers: with 3 rigid and 2 flexible bodies, entry 3 is the
  // first flexible body.
  append(traversal.rigidBodyRecords);
  append(traversal.flexBodyRecords);
  append(traversal.pointMassRecords);
  return values;
}

// Where bodies share an id, the first edge decides.
void IndexTreeCodes(ModelTraversal& traversal) {
  const std::vector<int> ids = OfAllBodies(traversal, &BodyRecord::id);
  for (const DirectionalEdge& edge : traversal.spanningTree.directionalEdges) {
    const int parentId = ids[edge.parent];
    const int childId = ids[edge.child];
    // An edge from body 4 to body 7 is stored as {4, 7} with Body1IsParent and as {7, 4} with
    // Body2IsParent, so a lookup works whichever body is named first.
    traversal.treeCodeByBodyIds.try_emplace({parentId, childId}, TreeCode::Body1IsParent);
    traversal.treeCodeByBodyIds.try_emplace({childId, parentId}, TreeCode::Body2IsParent);
  }
}

}  // namespace

void RunTreeAnalysis(ModelTraversal& traversal, int reportLevel) {
  const Log log(GetLogStream);
  log.Line(" Running spanning tree generator ...");
  log.Line(" **************************");
  log.Line(" * Tree Generator Info    *");
  // The free joint edges must be in the graph before the generator reads it.
  traversal.jointEdges.AddFreeJointEdges(Count(traversal.rigidBodyRecords),
                                         Count(traversal.flexBodyRecords));
  traversal.spanningTree.log = log;
  const bool found = traversal.spanningTree.GenerateSpanningTrees(
      traversal.jointEdges, traversal.couplerJointPairs,
      OfAllBodies(traversal, &BodyRecord::varname), reportLevel, /*analyzeDof=*/true);
  if (!found) log.Line("Error in finding spanning tree!");
  IndexTreeCodes(traversal);
}

void SendFreeJoints(ModelTraversal& traversal) {
  std::vector<int> freeBodies;
  // Gathered first, since each call below needs the total.
  for (const DirectionalEdge& edge : traversal.spanningTree.directionalEdges) {
    if (edge.joint.type == JointType::Free) freeBodies.push_back(edge.child);
  }
  const int rigidCount = Count(traversal.rigidBodyRecords);
  for (int index = 0; index < Count(freeBodies); ++index) {
    const int vertex = freeBodies[index];
    // With 3 rigid bodies, vertex 4 is the flexible body at index 1.
    const bool isFlexible = vertex >= rigidCount;
    traversal.modelWriter.SendOffFreeJoint({Count(freeBodies), index},
                                           isFlexible ? vertex - rigidCount : vertex, isFlexible);
  }
}

}  // namespace pks2inp
