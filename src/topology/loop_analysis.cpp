#include "topology/loop_analysis.h"

#include <algorithm>

#include "base/tables.h"

namespace pks2inp {
namespace {

constexpr int kLastPass = 200;
constexpr int kLastLevel = 50;
constexpr int kBorrowingRuns = 20;

struct KinematicLoop;

struct EdgeDof {
  int parent = 0;
  int child = 0;
  int dof = 0;                  // once it is 0 or below it stays so
  int num_loop_membership = 0;  // in loops that are still open
  int depth = 0;                // 1 for an edge at the ground
  EdgeDof* above = nullptr;     // the next edge on the way to the ground
  std::vector<KinematicLoop*> loops;

  // An over-constrained edge has nothing to give: it keeps its excess, and its warning.
  bool HasDof() const { return dof > 0; }
};

struct KinematicLoop {
  int vertex1 = 0;
  int vertex2 = 0;
  int nc = 0;  // the constraints that are still to be taken from somewhere
  bool isCoupler = false;
  std::vector<EdgeDof*> members;
  int spentMembers = 0;  // so many at the front are known to have nothing left

  bool IsClosed() const { return nc == 0; }

  // Null when all members are spent.
  EdgeDof* FirstMemberWithDof() {
    while (spentMembers < Count(members) && !members[spentMembers]->HasDof()) ++spentMembers;
    return spentMembers < Count(members) ? members[spentMembers] : nullptr;
  }

  void TakeFrom(EdgeDof& edge) {
    const int taken = std::min(edge.dof, nc);
    edge.dof -= taken;
    nc -= taken;
    if (!IsClosed()) return;
    for (EdgeDof* member : members) --member->num_loop_membership;
  }
};

// The edges from first up to where the two ways to the ground meet, then those from second.
std::vector<EdgeDof*> LoopMembers(EdgeDof* first, EdgeDof* second) {
  const auto depth = [](const EdgeDof* edge) { return edge ? edge->depth : 0; };
  std::vector<EdgeDof*> members;
  std::vector<EdgeDof*> secondPath;
  while (first != second) {
    const bool firstIsDeeper = first && first->depth >= depth(second);
    EdgeDof*& deeper = firstIsDeeper ? first : second;
    (firstIsDeeper ? members : secondPath).push_back(deeper);
    deeper = deeper->above;
  }
  members.insert(members.end(), secondPath.begin(), secondPath.end());
  return members;
}

// The tree joints and the loops, which point to each other.
class Mechanism {
 public:
  Mechanism(std::span<const DirectionalEdge> treeEdges, std::span<const JointEdge> cutJoints);
  Mechanism(const Mechanism&) = delete;

  bool CloseLoops(const Log& log);
  const std::vector<EdgeDof>& Edges() const { return edges; }

 private:
  EdgeDof* EdgeAbove(int vertex);
  void LinkEdges();
  bool AllClosed() const { return std::ranges::all_of(loops, &KinematicLoop::IsClosed); }
  // These three answer whether they changed anything.
  bool RunPass();
  bool AllocateLoopConstraints(int level);
  bool BorrowFromClosedLoops();
  void PrintLoopTable(const Log& log, int iteration) const;

  std::vector<EdgeDof> edges;
  FirstIndex<int> edgeByChild;
  std::vector<KinematicLoop> loops;
};

Mechanism::Mechanism(std::span<const DirectionalEdge> treeEdges,
                     std::span<const JointEdge> cutJoints) {
  for (const DirectionalEdge& edge : treeEdges) {
    edgeByChild.Add(edge.child, edges.size());
    edges.push_back({edge.parent, edge.child, edge.joint.DegreesOfFreedom()});
  }
  LinkEdges();
  for (const JointEdge& cut : cutJoints) {
    // The motions of a cut joint are not counted, on purpose.
    loops.push_back({cut.vertex1, cut.vertex2, cut.Constraints(),
                     cut.type == JointType::TwoJointCoupler,
                     LoopMembers(EdgeAbove(cut.vertex1), EdgeAbove(cut.vertex2))});
  }
  for (KinematicLoop& loop : loops) {
    for (EdgeDof* member : loop.members) {
      member->loops.push_back(&loop);
      ++member->num_loop_membership;
    }
  }
}

// Null for the ground.
EdgeDof* Mechanism::EdgeAbove(int vertex) {
  const std::optional<int> position = edgeByChild.Find(vertex);
  return position ? &edges[*position] : nullptr;
}

void Mechanism::LinkEdges() {
  for (EdgeDof& edge : edges) edge.above = EdgeAbove(edge.parent);
  for (EdgeDof& edge : edges) {
    // Climbs only as far as an edge whose depth is known, so no edge is passed more than twice.
    int steps = 0;
    const EdgeDof* known = &edge;
    for (; known && known->depth == 0; known = known->above) ++steps;
    const int knownDepth = known ? known->depth : 0;
    for (EdgeDof* below = &edge; below != known; below = below->above) {
      below->depth = knownDepth + steps--;
    }
  }
}

bool Mechanism::CloseLoops(const Log& log) {
  if (loops.empty()) return true;
  PrintLoopTable(log, 0);
  bool changing = true;
  for (int pass = 1; pass <= kLastPass; ++pass) {
    // After a pass that changed nothing, the others only repeat its table.
    changing = changing && RunPass();
    PrintLoopTable(log, pass);
    if (AllClosed()) return pass < kLastPass;
  }
  return false;
}

// The joints that the fewest loops share give first.
bool Mechanism::RunPass() {
  for (int level = 1; level <= kLastLevel; ++level) {
    if (AllocateLoopConstraints(level)) return true;
  }
  int runs = 0;
  while (runs < kBorrowingRuns && BorrowFromClosedLoops()) ++runs;
  return runs > 0;
}

// Each open loop takes from its members that lie in level open loops; a coupler's from any.
bool Mechanism::AllocateLoopConstraints(int level) {
  bool changed = false;
  for (KinematicLoop& loop : loops) {
    for (EdgeDof* member : loop.members) {
      if (loop.IsClosed()) break;
      if (!member->HasDof() || (!loop.isCoupler && member->num_loop_membership != level)) continue;
      loop.TakeFrom(*member);
      changed = true;
    }
  }
  return changed;
}

// A joint with something left in a closed loop that shares a member with this one; null if none.
EdgeDof* FindLender(const KinematicLoop& borrower) {
  for (const EdgeDof* member : borrower.members) {
    for (KinematicLoop* neighbour : member->loops) {
      if (!neighbour->IsClosed()) continue;
      if (EdgeDof* lender = neighbour->FirstMemberWithDof()) return lender;
    }
  }
  return nullptr;
}

// Each open loop whose own members are spent borrows once, until one of them closes.
bool Mechanism::BorrowFromClosedLoops() {
  bool changed = false;
  for (KinematicLoop& loop : loops) {
    if (loop.IsClosed() || loop.FirstMemberWithDof()) continue;
    EdgeDof* lender = FindLender(loop);
    if (!lender) continue;
    loop.TakeFrom(*lender);
    changed = true;
    if (loop.IsClosed()) break;
  }
  return changed;
}

void Mechanism::PrintLoopTable(const Log& log, int iteration) const {
  if (!log) return;
  log.Line(" ITERATION: ", iteration);
  for (int index = 0; index < Count(loops); ++index) {
    const KinematicLoop& loop = loops[index];
    log.Line(" Loop ", index + 1, ":");
    log.Line(" Cut Edge: (", loop.vertex1, ", ", loop.vertex2, ") nc=", loop.nc);
    log.Line(" Normal Edge: ");
    for (const EdgeDof* member : loop.members) {
      log.Line("             ", member->parent, " : ", member->child, " dof=", member->dof,
               " num_loop_membership=", member->num_loop_membership);
    }
  }
  log.Line(" ***************************");
}

void WarnOfNegativeDof(const Log& log, const EdgeDof& edge) {
  log.Line();
  // "coodinates" is spelt so on purpose.
  log.Line("WARNING: Number of independent coodinates in closed kinematic chain is negative!");
  log.Line(" Edge In Question: Parent_Idx = ", edge.parent, ", Child_Idx = ", edge.child,
           " DOF = ", edge.dof);
}

void PrintFreeEdges(const Log& log, const std::vector<EdgeDof>& edges) {
  log.Line(" Free Edges:");
  int total = 0;
  for (const EdgeDof& edge : edges) {
    if (edge.dof <= 0) continue;
    log.Line("   ", edge.parent, " : ", edge.child, "  DOF=", edge.dof);
    total += edge.dof;
  }
  log.Line(" Total DOF:", total);
}

}  // namespace

std::optional<std::vector<int>> AnalyzeLoopDegreesOfFreedom(std::span<const DirectionalEdge> edges,
                                                            std::span<const JointEdge> cutJoints,
                                                            const ReportLogs& report) {
  Mechanism mechanism(edges, cutJoints);
  // An over-constrained loop gets no message, on purpose.
  if (!mechanism.CloseLoops(report.detail)) return std::nullopt;
  std::vector<int> dofs;
  for (const EdgeDof& edge : mechanism.Edges()) {
    if (edge.dof < 0) WarnOfNegativeDof(report.summary, edge);
    dofs.push_back(edge.dof);
  }
  PrintFreeEdges(report.detail, mechanism.Edges());
  if (std::ranges::any_of(dofs, [](int dof) { return dof < 0; })) return std::nullopt;
  return dofs;
}

}  // namespace pks2inp
