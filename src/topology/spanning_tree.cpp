/*
 * Splits the joint graph into connected parts and turns a part into a rooted tree and the cut
 * joints that close its loops. BuildSpanningTree works on local vertex numbers: it picks the
 * lightest edges, finds the centre of the tree they form, and roots the tree at the ground or, if
 * the part lacks the ground, at that centre. Only the resulting parents decide where a joint goes.
 * Body numbers come back through LocalGraph::bodies, and the order of the input edges settles the
 * numbering and with it the ties.
 */
#include "topology/spanning_tree.h"

#include <algorithm>
#include <numeric>
#include <tuple>
#include <utility>

#include "base/tables.h"

namespace pks2inp {
namespace {

class DisjointSets {
 public:
  explicit DisjointSets(int count) : links(count) { std::iota(links.begin(), links.end(), 0); }

  // An element that links to itself represents its set. The climb links the elements it visits to
  // their grandparents, which shortens later climbs without changing the representative.
  int Representative(int element) {
    while (links[element] != element) {
      links[element] = links[links[element]];
      element = links[element];
    }
    return element;
  }

  // False when the two are in one set already.
  bool Unite(int element1, int element2) {
    const int first = Representative(element1);
    const int second = Representative(element2);
    // The smaller representative wins, so a set is represented by its smallest element. If both
    // are the same, this writes a self-link that is already there.
    links[std::max(first, second)] = std::min(first, second);
    return first != second;
  }

 private:
  std::vector<int> links;
};

// A connected part with its vertices numbered in the order in which its edges name them. Ties are
// broken by these numbers.
struct LocalGraph {
  std::vector<int> bodies;          // by local vertex
  std::vector<WeightedEdge> edges;  // parallel to the joint edges
};

LocalGraph NumberLocally(const std::vector<JointEdge>& edges) {
  LocalGraph graph;
  FirstIndex<int> vertexByBody;
  const auto number = [&](int body) {
    if (const std::optional<int> vertex = vertexByBody.Find(body)) return *vertex;
    vertexByBody.Add(body, graph.bodies.size());
    graph.bodies.push_back(body);
    return Count(graph.bodies) - 1;
  };
  // Edges (0, 7), (1, 5), (5, 7) give bodies {0, 7, 1, 5} and local edges (0, 1), (2, 3), (3, 1).
  // A local edge can thus have its larger vertex first even though the bodies are in order.
  for (const JointEdge& edge : edges) {
    // Numbered in its own statement because number() has a side effect: vertex1 must get its
    // number before vertex2.
    const int vertex1 = number(edge.vertex1);
    graph.edges.push_back({vertex1, number(edge.vertex2), edge.weight});
  }
  return graph;
}

// Kruskal's method; of equal weights, the edge with the highest vertices is tried first. The
// result has the smaller vertex first, and is in the order of that vertex and then of acceptance.
std::vector<WeightedEdge> FindMinimumWeightSpanningTree(std::vector<WeightedEdge> edges,
                                                        int vertexCount) {
  // The negated vertices reverse the order within one weight: (1, 3) comes before (1, 2), and both
  // before (0, 5). The sort works on a copy, so LocalGraph::edges stays parallel to the joints.
  std::ranges::sort(edges, {}, [](const WeightedEdge& edge) {
    return std::tuple(edge.weight, -edge.vertex1, -edge.vertex2);
  });
  std::vector<WeightedEdge> tree;
  DisjointSets groups(vertexCount);
  for (const WeightedEdge& edge : edges) {
    const auto [smaller, larger] = std::minmax(edge.vertex1, edge.vertex2);
    // An edge whose ends are already in one group would close a loop and is dropped.
    if (groups.Unite(smaller, larger)) tree.push_back({smaller, larger, edge.weight});
  }
  std::ranges::stable_sort(tree, {}, &WeightedEdge::vertex1);
  return tree;
}

struct Neighbour {
  int vertex;
  float weight;
};
using Adjacency = std::vector<std::vector<Neighbour>>;

Adjacency AdjacencyOf(const std::vector<WeightedEdge>& edges, int vertexCount) {
  Adjacency adjacency(vertexCount);
  for (const WeightedEdge& edge : edges) {
    adjacency[edge.vertex1].push_back({edge.vertex2, edge.weight});
    adjacency[edge.vertex2].push_back({edge.vertex1, edge.weight});
  }
  return adjacency;
}

// A tree as seen from a root, which is its own parent.
struct DirectionalTree {
  std::vector<int> parents;
  std::vector<double> distances;

  // Of equally distant vertices, max_element answers the first, hence the lowest local number.
  int Farthest() const {
    return static_cast<int>(std::ranges::max_element(distances) - distances.begin());
  }
};

// Walks from the root with a stack and sums the weights on the way. The adjacency must be free of
// loops: only the way back to the parent is barred, so a loop would keep the walk going for ever.
DirectionalTree BuildDirectionalTree(const Adjacency& adjacency, int root) {
  DirectionalTree tree{std::vector<int>(adjacency.size(), root),
                       std::vector<double>(adjacency.size())};
  for (std::vector<int> pending{root}; !pending.empty();) {
    const int vertex = pending.back();
    pending.pop_back();
    for (const Neighbour& next : adjacency[vertex]) {
      if (next.vertex == tree.parents[vertex]) continue;
      tree.parents[next.vertex] = vertex;
      tree.distances[next.vertex] = tree.distances[vertex] + next.weight;
      pending.push_back(next.vertex);
    }
  }
  return tree;
}

// The first vertex of least eccentricity. From any vertex, nothing is farther than one of the two
// ends of a longest path, so three walks give every eccentricity.
int FindCenter(const Adjacency& adjacency) {
  // Relies on weights that are not negative. On a path 0-1-2 with weights 1 and 3, the first walk
  // ends at 2 and the second at 0; the eccentricities are 4, 3 and 4, so vertex 1 is the centre.
  const int end = BuildDirectionalTree(adjacency, 0).Farthest();
  const DirectionalTree fromEnd = BuildDirectionalTree(adjacency, end);
  const DirectionalTree fromOtherEnd = BuildDirectionalTree(adjacency, fromEnd.Farthest());
  const auto eccentricity = [&](int vertex) {
    return std::max(fromEnd.distances[vertex], fromOtherEnd.distances[vertex]);
  };
  int center = 0;
  for (int vertex = 1; vertex < Count(adjacency); ++vertex) {
    // The strict comparison keeps the lowest local vertex on a tie. That favours the ground, which
    // is local vertex 0 where it is present.
    if (eccentricity(vertex) < eccentricity(center)) center = vertex;
  }
  return center;
}

std::vector<DirectionalEdge> EdgesWithoutJoints(const LocalGraph& graph,
                                                const std::vector<int>& parents) {
  std::vector<DirectionalEdge> edges;
  for (int child = 0; child < Count(parents); ++child) {
    // The root is its own parent and has no edge above it.
    if (parents[child] == child) continue;
    edges.push_back({graph.bodies[parents[child]], graph.bodies[child]});
  }
  SortByParentAndChild(edges);
  return edges;
}

// Every joint becomes a directional edge or a cut joint.
void PlaceJoints(SpanningTree& tree, const std::vector<JointEdge>& joints, const LocalGraph& graph,
                 const std::vector<int>& parents) {
  for (int k = 0; k < Count(joints); ++k) {
    const JointEdge& joint = joints[k];
    const WeightedEdge& local = graph.edges[k];
    // The parents alone identify a tree joint, which works because a pair of bodies has at most
    // one edge. The joint keeps its own vertex order: joint (2, 5) may hang body 2 from parent 5.
    if (parents[local.vertex2] == local.vertex1) {
      tree.directionalEdges.push_back({joint.vertex1, joint.vertex2, kUnsetDof, joint});
    } else if (parents[local.vertex1] == local.vertex2) {
      tree.directionalEdges.push_back({joint.vertex2, joint.vertex1, kUnsetDof, joint});
    } else {
      tree.cutJoints.push_back(joint);
    }
  }
  if (tree.type == TreeType::Floating) {
    // The parents of a floating tree already start at its centre, so one free joint from the
    // ground completes it.
    const JointEdge joint{kGroundVertex, tree.center, JointTypeEdgeWeight(JointType::Free),
                          JointType::Free};
    tree.directionalEdges.push_back({kGroundVertex, tree.center, kUnsetDof, joint});
  }
  SortByParentAndChild(tree.directionalEdges);
}

}  // namespace

void SortByVertices(std::vector<JointEdge>& edges) {
  std::ranges::sort(edges, {},
                    [](const JointEdge& edge) { return std::pair(edge.vertex1, edge.vertex2); });
}

void SortByParentAndChild(std::vector<DirectionalEdge>& edges) {
  std::ranges::sort(edges, {},
                    [](const DirectionalEdge& edge) { return std::pair(edge.parent, edge.child); });
}

std::vector<std::vector<JointEdge>> SplitIntoTrees(std::vector<JointEdge> edges, int bodyCount) {
  DisjointSets parts(bodyCount);
  // All unions must be done before the next loop asks for representatives, since a later edge may
  // still join two parts. Vertices must be below bodyCount.
  for (const JointEdge& edge : edges) parts.Unite(edge.vertex1, edge.vertex2);
  std::vector<std::vector<JointEdge>> trees;
  std::vector<int> treeOfPart(bodyCount, -1);
  for (JointEdge& edge : edges) {
    // A reference, so that the first edge of a part records its new tree here. Edges (0, 1), (2,
    // 3), (1, 4) give the trees {(0, 1), (1, 4)} and {(2, 3)}.
    int& tree = treeOfPart[parts.Representative(edge.vertex1)];
    if (tree < 0) {
      tree = Count(trees);
      trees.emplace_back();
    }
    trees[tree].push_back(std::move(edge));
  }
  return trees;
}

std::optional<SpanningTree> BuildSpanningTree(const std::vector<JointEdge>& edges) {
  const LocalGraph graph = NumberLocally(edges);
  const int vertexCount = Count(graph.bodies);
  const std::vector<WeightedEdge> spanning =
      FindMinimumWeightSpanningTree(graph.edges, vertexCount);
  // A tree over n vertices has n - 1 edges; fewer means that the edges do not connect all the
  // bodies.
  if (Count(spanning) != vertexCount - 1) return std::nullopt;

  SpanningTree tree;
  for (const auto& [vertex1, vertex2, weight] : spanning) {
    tree.spanningEdges.push_back({graph.bodies[vertex1], graph.bodies[vertex2], weight});
  }
  const Adjacency adjacency = AdjacencyOf(spanning, vertexCount);
  const int center = FindCenter(adjacency);
  tree.center = graph.bodies[center];
  std::vector<int> parents = BuildDirectionalTree(adjacency, center).parents;
  tree.edgesFromCenter = EdgesWithoutJoints(graph, parents);

  // The edges are sorted, so the ground can only be local vertex 0.
  if (graph.bodies[0] != kGroundVertex) {
    tree.type = TreeType::Floating;
  } else if (center != 0) {
    tree.type = TreeType::ShiftedToGround;
    // Hangs the same spanning edges from the ground instead. The choice of tree joints stays, but
    // parent and child swap along the way between the ground and the old centre.
    parents = BuildDirectionalTree(adjacency, 0).parents;
  }
  PlaceJoints(tree, edges, graph, parents);
  return tree;
}

}  // namespace pks2inp
