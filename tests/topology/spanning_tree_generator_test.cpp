/*
 * Checks the spanning tree generator on small mechanisms, on large ones and on seeded random
 * graphs. GraphOf turns links into a graph, and the fixture's Analyze adds the free joints, runs
 * the generator and leaves its outcome in result and its captured output in log, which the
 * assertions then read. Vertices are body indices with 0 as the ground, and an edge weighs the
 * degrees of freedom that its joints leave. Random graphs have no written answers: Prim's method
 * and the tie-break rule are worked out separately and must agree.
 */
#include "topology/spanning_tree_generator.h"

#include <algorithm>
#include <map>
#include <random>
#include <tuple>

#include "base/tables.h"
#include "tests/support/host_test.h"

namespace pks2inp {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using enum JointType;

struct Link {
  int vertex1;
  int vertex2;
  JointType type;
};

// Each joint's index is its position among all the links.
JointGraph GraphOf(const std::vector<Link>& links) {
  JointGraph graph;
  for (int k = 0; k < Count(links); ++k) {
    graph.AddJointEdge(k, links[k].type, links[k].vertex1, links[k].vertex2);
  }
  return graph;
}

class TreeGenerator : public testing::Test {
 protected:
  // The graph is taken by value because the free joints are added to it here, so a caller can
  // analyse its own graph again or compare with edges that hold no free joint. The run must return
  // true even when loops are over-constrained or never close; that shows only in the dofs and the
  // log.
  void Analyze(JointGraph graph, int bodyCount, int reportLevel = 0,
               const std::vector<CouplerJointPair>& couplers = {}) {
    log.clear();
    SendOffOStream stream(&log, [](void* lines, std::string_view text) {
      static_cast<Lines*>(lines)->emplace_back(text);
      return 0;
    });
    stream.MakeCurrent();
    graph.AddFreeJointEdges(bodyCount, 0);
    result = {Log(GetLogStream)};
    EXPECT_TRUE(result.GenerateSpanningTrees(graph, couplers, Lines(bodyCount), reportLevel, true));
  }

  // "parent>child" for each tree edge, with "=dof" where it has some, then "|" and each cut joint.
  std::string Outcome() const {
    std::string text;
    for (const DirectionalEdge& edge : result.directionalEdges) {
      // -99999 marks an edge with no freedom to report: a fixed joint, one used up by loops, or an
      // edge of a run whose loops could not be settled.
      text += Concat(edge.parent, '>', edge.child, edge.dof == -99999 ? "" : Concat('=', edge.dof));
      text += ' ';
    }
    text += '|';
    for (const JointEdge& cut : result.cutJoints)
      text += Concat(' ', cut.vertex1, '-', cut.vertex2);
    return text;
  }

  SpanningTreeGenerator result;
  Lines log;
};

// A cut joint costs its loop 6 less its own freedom, taken from the tree edges around the loop. In
// "a joint of one loop gives before a shared one", the Inplane joint 1-2 costs 1 and takes it from
// 0-2, then the Inline joint 1-3 costs 2 and takes both from 0-1, so 3, 3, 3 become 1, 2, 3.
TEST_F(TreeGenerator, SolvesSmallMechanisms) {
  // In the case of the centre the weights from body 1 to body 5 are 0, 1, 1 and 5. Body 4 is at
  // most 5 away from an end, while body 3, the middle by steps, is 6 away from body 5. In the last
  // case loop 1-2 needs 3 but its revolute joints have 2, so the third comes from the ball joint,
  // which also pays 1 for its own loop: 3 - 1 - 1 = 1.
  const std::tuple<std::string, int, std::vector<Link>, std::string> cases[] = {
      {"a chain", 3, {{0, 1, Revolute}, {1, 2, Revolute}}, "0>1=1 1>2=1 |"},
      {"a floating pair", 4, {{2, 3, Revolute}}, "0>1=6 0>2=6 2>3=1 |"},
      {"the centre goes by weight, not by steps",
       6,
       {{1, 2, Fixed}, {2, 3, Revolute}, {3, 4, Revolute}, {4, 5, Inplane}},
       "0>4=6 2>1 3>2=1 4>3=1 4>5=5 |"},
      {"the first member gives first",
       3,
       {{0, 1, Revolute}, {0, 2, Revolute}, {1, 2, Inplane}},
       "0>1 0>2=1 | 1-2"},
      {"an over-constrained four-bar linkage",
       4,
       {{0, 1, Revolute}, {1, 2, Revolute}, {2, 3, Revolute}, {3, 0, Revolute}},
       "0>3 2>1 3>2 | 0-1"},
      {"a loop ends where its two paths meet",
       4,
       {{0, 1, Ball}, {1, 2, Revolute}, {1, 3, Revolute}, {2, 3, Inline}},
       "0>1=3 1>2 1>3 | 2-3"},
      {"a joint of one loop gives before a shared one",
       4,
       {{0, 1, Ball}, {0, 2, Ball}, {0, 3, Ball}, {1, 2, Inplane}, {1, 3, Inline}},
       "0>1=1 0>2=2 0>3=3 | 1-2 1-3"},
      {"two loops share their only moving joint",
       4,
       {{0, 1, Ball}, {1, 2, Fixed}, {1, 3, Fixed}, {0, 2, Inplane}, {0, 3, Inplane}},
       "0>1=1 1>2 1>3 | 0-2 0-3"},
      {"a spent loop borrows from a closed one",
       4,
       {{0, 1, Revolute}, {0, 2, Revolute}, {0, 3, Ball}, {1, 2, Orientation}, {1, 3, Inplane}},
       "0>1 0>2 0>3=1 | 1-2 1-3"},
  };
  for (const auto& [name, bodyCount, links, outcome] : cases) {
    Analyze(GraphOf(links), bodyCount);
    EXPECT_EQ(Outcome(), outcome) << name;
    EXPECT_THAT(log, IsEmpty()) << name;
  }
}

// Joints between the same two bodies merge into one edge, and each further joint takes off what it
// constrains: Universal with Inplane weighs 2 - 1 = 1, and perpendicular with Inplane 5 - 1 = 4. A
// motion takes off one too, so the driven revolute joint weighs 0.
TEST_F(TreeGenerator, ReportsMotionsAndMergedJoints) {
  JointGraph graph = GraphOf({{0, 1, Revolute},
                              {1, 2, Universal},
                              {1, 2, Inplane},
                              {0, 2, PerpendicularAxes},
                              {0, 2, Inplane},
                              {2, 3, Cylindrical},
                              {2, 4, Cylindrical},
                              {0, 5, Ball},
                              {5, 1, Ball}});
  graph.AttachMotionToEdge(1, EdgeMotion::Constant, JointKind::Revolute, 0);
  for (const int joint : {5, 5, 6}) {
    graph.AttachMotionToEdge(1, EdgeMotion::Expression, JointKind::Cylindrical, joint);
  }
  Analyze(graph, 6, 1);
  EXPECT_THAT(log, HasLines({"       0  :     1 :       0 [Revolute Joint] + [1 Motion]",
                             "       0  :     2 :       4 [perpendicular Joint] + [Inplane Joint]",
                             "       0  :     5 :       3 [Ball Joint]",
                             "       1  :     2 :       1 [Universal Joint] + [Inplane Joint]"}));
  EXPECT_THAT(log, HasLines({"        2 :     3 [Cylindrical Joint] + [2 Motions]",
                             "        2 :     4 [Cylindrical Joint] + [1 Motion]",
                             " Number of Cut Joint(s):  2", "  Vertex1 | Vertex2 ",
                             "        0 :     2 [perpendicular Joint] + [Inplane Joint]",
                             "        0 :     5 [Ball Joint]"}));
}

// The motion leaves the cylindrical joint 2 - 1 = 1, which gets no star. The cut Inplane joint
// costs 1, and the star marks the ball joint that paid it, 3 - 1 = 2.
TEST_F(TreeGenerator, CountsMotionsAndStarsTheJointsThatALoopHasReduced) {
  JointGraph graph = GraphOf({{0, 1, Cylindrical}, {1, 2, Ball}, {0, 2, Inplane}});
  graph.AttachMotionToEdge(1, EdgeMotion::Constant, JointKind::Cylindrical, 0);
  Analyze(graph, 3, 1);
  EXPECT_THAT(log, HasLines({"        0 :     1  ->  1 DOF in [Cylindrical Joint] + [1 Motion]",
                             "        1 :     2  -> *2 DOF in [Ball Joint]"}));
}

TEST_F(TreeGenerator, GivesAnEdgeToACouplerOfTwoTreeJoints) {
  // A coupler names its two joints by their vertex pairs and adds an edge between the outer
  // bodies: {1, 0} with {0, 3} gives 1-3, whichever way round a pair is written. {2, 3} is no
  // joint of the tree and -1 is no body, so the middle two couplers add nothing.
  const JointGraph graph = GraphOf({{0, 1, Cylindrical}, {0, 2, Cylindrical}, {0, 3, Cylindrical}});
  // Unlike other loops, these take from the joint that they share.
  Analyze(graph, 4, 1, {{{1, 0}, {0, 3}}, {{0, 1}, {2, 3}}, {{-1, 2}, {0, 1}}, {{0, 1}, {2, 0}}});
  EXPECT_EQ(Outcome(), "0>1 0>2=2 0>3=2 | 1-3 1-2");
  EXPECT_THAT(log, Contains("        1 :     3 [Two-Joint Coupler]"));
}

// Two revolute joints on one pair leave 1 - 5 = -4. The ball joint then gets no dof in the
// outcome, although the log still counts its 3 in a total that leaves the -4 out.
TEST_F(TreeGenerator, WarnsOfAnOverConstrainedPairAndSuggestsNothing) {
  const JointGraph graph = GraphOf({{0, 1, Revolute}, {0, 1, Revolute}, {1, 2, Ball}});
  Analyze(graph, 3, 2);
  EXPECT_EQ(Outcome(), "0>1 1>2 |");
  EXPECT_THAT(
      log,
      HasLines({"",
                "WARNING: Number of independent coodinates in closed kinematic chain is negative!",
                " Edge In Question: Parent_Idx = 0, Child_Idx = 1 DOF = -4",
                " Free Edges:", "   1 : 2  DOF=3", " Total DOF:3"}));
  EXPECT_THAT(log, Not(Contains(HasSubstr("Suggested"))));
  Analyze(graph, 3, 1);
  EXPECT_THAT(log, Contains(StartsWith("WARNING")));
  Analyze(graph, 3, 0);
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(TreeGenerator, AnOverConstrainedPairInALoopClosesNothing) {
  // Were the pair's excess taken into the loop, it would cost the ball joints 5 and leave 1 in all.
  const JointGraph graph =
      GraphOf({{0, 1, Revolute}, {0, 1, Revolute}, {0, 2, Ball}, {2, 3, Ball}, {1, 3, Inplane}});
  Analyze(graph, 4, 2);
  // The loop is still paid for in the log, where the Inplane joint takes 1 from 2-3 and 3 + 2 = 5
  // remain, but these numbers do not reach the edges.
  EXPECT_EQ(Outcome(), "0>1 0>2 2>3 | 1-3");
  EXPECT_THAT(
      log,
      HasLines({"",
                "WARNING: Number of independent coodinates in closed kinematic chain is negative!",
                " Edge In Question: Parent_Idx = 0, Child_Idx = 1 DOF = -4",
                " Free Edges:", "   0 : 2  DOF=3", "   2 : 3  DOF=2", " Total DOF:5"}));
  EXPECT_THAT(log, Not(Contains(HasSubstr("Suggested"))));
}

// A ring of three revolute joints asks 5 of a tree that has 2, so its loop can never close. Passes
// 0 to 200 log one ITERATION line each, 201 in all.
TEST_F(TreeGenerator, GivesUpOnLoopsAtPass200WithoutAMessage) {
  Analyze(GraphOf({{0, 1, Revolute}, {1, 2, Revolute}, {0, 2, Revolute}}), 4, 2);
  EXPECT_THAT(log, Contains(StartsWith(" ITERATION: ")).Times(201));
  EXPECT_THAT(log, Not(Contains(testing::AnyOf(HasSubstr("Total"), HasSubstr("WARNING")))));

  // In this fan only the last open loop can close in a pass. One more body is free.
  for (const int loops : {199, 200}) {
    // With 199 loops the links name bodies 0 to 200, and the count of 202 adds body 201, whose
    // free joint is the last edge. At one loop per pass they finish in time and its 6 is stored;
    // with 200 loops even that joint stays at -99999.
    std::vector<Link> fan{{0, 1, Fixed}};
    for (int k = 1; k <= loops; ++k)
      fan.insert(fan.end(), {{0, k + 1, Revolute}, {k, k + 1, Inplane}});
    Analyze(GraphOf(fan), loops + 3);
    EXPECT_EQ(result.directionalEdges.back().dof, loops == 199 ? 6 : -99999);
  }
}

TEST_F(TreeGenerator, HandlesALongFloatingRing) {
  constexpr int kLast = 20000;
  std::vector<Link> ring{{1, kLast, Inplane}};
  for (int k = 1; k < kLast; ++k) ring.push_back({k, k + 1, Revolute});
  Analyze(GraphOf(ring), kLast + 1);
  ASSERT_EQ(Count(result.directionalEdges), kLast);
  // Of the two middle bodies the first is the centre. The loop takes from the joint of body 1.
  EXPECT_EQ(result.directionalEdges[0].child, kLast / 2);
  // The edges are ordered by parent: 0>10000, then 2>1, then 3>2. The Inplane joint costs 1, which
  // uses up 2>1 and leaves 3>2 its own.
  EXPECT_EQ(result.directionalEdges[1].dof, -99999);
  EXPECT_EQ(result.directionalEdges[2].dof, 1);
  EXPECT_THAT(result.cutJoints, ElementsAre(testing::Field(&JointEdge::type, Inplane)));
}

// The least weight of a forest that connects what the edges connect, by Prim's method.
float LeastWeight(const std::vector<JointEdge>& edges, int bodyCount) {
  std::vector<bool> reached(bodyCount);
  float total = 0;
  // Each step reaches exactly one more body, so the search for an unreached one cannot run off the
  // end. It starts a new component when no edge leads out: with three bodies and the edge 1-2
  // alone, step 0 starts at 0, step 1 at 1, and step 2 takes the edge.
  for (int step = 0; step < bodyCount; ++step) {
    const JointEdge* best = nullptr;
    for (const JointEdge& edge : edges) {
      const bool leadsOut = reached[edge.vertex1] != reached[edge.vertex2];
      if (leadsOut && (!best || edge.weight < best->weight)) best = &edge;
    }
    if (best) {
      total += best->weight;
      reached[best->vertex1] = reached[best->vertex2] = true;
    } else {
      *std::find(reached.begin(), reached.end(), false) = true;
    }
  }
  return total;
}

// Checks that each body hangs from the ground once, and answers its joints on the way there.
std::map<int, std::vector<const JointEdge*>> PathsToGround(const SpanningTreeGenerator& result,
                                                           int bodyCount) {
  std::map<int, const DirectionalEdge*> above;
  for (const DirectionalEdge& edge : result.directionalEdges) {
    EXPECT_TRUE(above.emplace(edge.child, &edge).second);
    EXPECT_EQ(std::minmax(edge.parent, edge.child),
              std::minmax(edge.joint.vertex1, edge.joint.vertex2));
  }
  EXPECT_EQ(Count(above), bodyCount - 1);
  std::map<int, std::vector<const JointEdge*>> paths;
  for (int body = 0; body < bodyCount; ++body) {
    int vertex = body;
    // A proper path has fewer than bodyCount joints. The bound ends the walk on a cycle, and the
    // check below then fails because the ground was not reached.
    for (; vertex != 0 && Count(paths[body]) < bodyCount; vertex = above.at(vertex)->parent) {
      paths[body].push_back(&above.at(vertex)->joint);
    }
    EXPECT_EQ(vertex, 0);
  }
  return paths;
}

// Of the joints of a loop, the cut one is the heaviest, and then the one with the lowest vertices
// when those are numbered in the order in which the sorted edges name them.
void CheckTieBreaks(const SpanningTreeGenerator& result, std::vector<JointEdge> edges,
                    int bodyCount) {
  SortByVertices(edges);
  std::map<int, int> local;
  for (const JointEdge& edge : edges) {
    // A vertex met before keeps its number: the edges 2-5 and 3-5 number 2, 5 and 3 as 0, 1 and 2.
    for (const int vertex : {edge.vertex1, edge.vertex2}) local.emplace(vertex, Count(local));
  }
  // The vertices are negated so that lower ones rank higher at equal weight: (3, 0, -1) is above
  // (3, 0, -2), so the first of these is cut.
  const auto rank = [&local](const JointEdge& edge) {
    return std::tuple(edge.weight, -local[edge.vertex1], -local[edge.vertex2]);
  };
  auto paths = PathsToGround(result, bodyCount);
  for (const JointEdge& cut : result.cutJoints) {
    // A joint on the way to the ground from both ends lies above the point where the two paths
    // meet, outside the loop, and counts 2. Those that count 1 form the loop together with the cut
    // joint.
    std::map<const JointEdge*, int> uses;
    for (const int end : {cut.vertex1, cut.vertex2}) {
      for (const JointEdge* joint : paths[end]) ++uses[joint];
    }
    for (const auto& [joint, count] : uses) EXPECT_TRUE(count == 2 || rank(*joint) < rank(cut));
  }
}

TEST_F(TreeGenerator, FindsTheTreeOfLeastWeightInRandomGraphs) {
  constexpr JointType kTypes[] = {Fixed, Revolute, Translational, Universal, Ball, Inplane};
  for (int seed = 0; seed < 300; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    const auto below = [&random](int limit) { return static_cast<int>(random() % limit); };
    const int bodyCount = 2 + below(20);
    std::vector<Link> links(below(2 * bodyCount));
    // A link may join a body to itself or repeat a pair, so the checks below compare with the
    // graph's edges and not with the links.
    for (Link& link : links) link = {below(bodyCount), below(bodyCount), kTypes[below(6)]};
    const JointGraph graph = GraphOf(links);
    Analyze(graph, bodyCount);

    float weight = 0;
    std::vector<int> placed;
    for (const DirectionalEdge& edge : result.directionalEdges) {
      if (edge.joint.type == Free) continue;
      weight += edge.joint.weight;
      placed.push_back(edge.joint.jointIndex);
    }
    for (const JointEdge& cut : result.cutJoints) placed.push_back(cut.jointIndex);
    std::ranges::sort(placed);
    EXPECT_TRUE(std::ranges::equal(placed, graph.Edges(), {}, {}, &JointEdge::jointIndex));
    EXPECT_EQ(weight, LeastWeight(graph.Edges(), bodyCount));
    CheckTieBreaks(result, graph.Edges(), bodyCount);
  }
}

}  // namespace
}  // namespace pks2inp
