// Takes the constraints of the loops that the cut joints close from the tree joints in those loops.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "topology/spanning_tree.h"
#include "topology/tree_report.h"

namespace pks2inp {

// The degrees of freedom left on each edge. None when a loop cannot be closed or an edge is left
// with fewer than none. Every vertex of a cut joint must hang from the ground by the edges.
std::optional<std::vector<int>> AnalyzeLoopDegreesOfFreedom(std::span<const DirectionalEdge> edges,
                                                            std::span<const JointEdge> cutJoints,
                                                            const ReportLogs& report);

}  // namespace pks2inp
