/*
 * Checks a graph whose vertices are bodies, with 0 as the ground, and whose edges are joints
 * weighted by the freedoms they leave. Joints are added first, since motions attach to existing
 * edges and free joints go to bodies that no edge touches. A joint is identified by its kind
 * together with its index, so index 0 may occur once per kind.
 */
#include "topology/joint_graph.h"

#include <gmock/gmock.h>

#include <tuple>

namespace pks2inp {
namespace {

using testing::_;
using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::IsEmpty;
using enum JointType;

// Matches by position and needs one entry for each field of JointEdge, so a new field there needs
// another one here. The last five are not compared.
auto Edge(int vertex1, int vertex2, float weight, JointType type, int jointIndex) {
  return FieldsAre(vertex1, vertex2, weight, type, jointIndex, _, _, _, _, _);
}

// As plain integers the kinds can be compared with numbers: 15 is Constant and 16 is Expression.
auto Motions(const JointEdge& edge) {
  return std::tuple(static_cast<int>(edge.motionKind1), edge.motionIndex1,
                    static_cast<int>(edge.motionKind2), edge.motionIndex2);
}

// Codes are given as numbers, which fixes the values of the enumerators as well. A weight is 6
// less the constraints of the joint: a ball joint holds three and leaves 3.
TEST(JointTypes, HaveTheirWeightsAndLabels) {
  const std::tuple<int, float, std::string> types[] = {
      {1, 3, "Ball Joint"},           {2, 1, "Revolute Joint"},       {3, 1, "Translational Joint"},
      {4, 2, "Universal Joint"},      {5, 2, "Cylindrical Joint"},    {6, 3, "Planar Joint"},
      {7, 0, "Fixed Joint"},          {8, 2, "Convel Joint"},         {9, 6, "Free Joint"},
      {10, 4, "Inline Joint"},        {11, 5, "Inplane Joint"},       {12, 3, "Orientation Joint"},
      {13, 4, "Parallel axes Joint"}, {14, 5, "perpendicular Joint"}, {18, 5, "Two-Joint Coupler"}};
  for (const auto& [code, weight, label] : types) {
    std::string line = "x";
    AppendJointTypeLabel(static_cast<JointType>(code), line);
    EXPECT_EQ(line, "x [" + label + "]");
    EXPECT_EQ(JointTypeEdgeWeight(static_cast<JointType>(code)), weight) << label;
  }
}

TEST(JointGraph, MergesTheJointsOfAPairOfBodies) {
  JointGraph graph;
  // The vertices are stored with the smaller one first, so 3 and 1 become 1 and 3. The next joint
  // ties body 2 to itself, which succeeds without leaving an edge.
  EXPECT_TRUE(graph.AddJointEdge(4, Revolute, 3, 1));
  EXPECT_TRUE(graph.AddJointEdge(0, Fixed, 2, 2));
  EXPECT_THAT(graph.Edges(), ElementsAre(Edge(1, 3, 1, Revolute, 4)));

  // A merged weight is the sum less 6, but not below 0. Revolute and Ball give 1 + 3 - 6 = -2, so
  // the result is false and the weight 0, yet the joint is still merged. Universal and Inplane
  // give 2 + 5 - 6 = 1. The edge keeps the type and index of its first joint.
  EXPECT_FALSE(graph.AddJointEdge(7, Ball, 1, 3));
  EXPECT_TRUE(graph.AddJointEdge(0, Universal, 0, 1));
  EXPECT_TRUE(graph.AddJointEdge(0, Inplane, 1, 0));
  EXPECT_THAT(
      graph.Edges(),
      ElementsAre(AllOf(Edge(1, 3, 0, Revolute, 4),
                        Field(&JointEdge::mergedJoints, ElementsAre(Edge(1, 3, 3, Ball, 7)))),
                  Edge(0, 1, 1, Universal, 0)));
  // Here 1 + 5 - 6 is exactly 0, which still counts as success.
  EXPECT_TRUE(graph.AddJointEdge(1, Inplane, 0, 1)) << "six constraints are not too many";
}

TEST(JointGraph, KeepsTheLastMotionOfAJointButTheFirstTwoOfACylindricalOne) {
  JointGraph graph;
  graph.AddJointEdge(0, Revolute, 0, 1);
  graph.AddJointEdge(0, Translational, 1, 2);
  graph.AddJointEdge(0, Cylindrical, 2, 3);
  // Each motion kept takes one freedom: the cylindrical joint goes from 2 to 0 with two motions.
  // Its third is dropped but still reported as true, and a replaced motion does not lower the
  // weight again.
  for (const JointKind kind :
       {JointKind::Revolute, JointKind::Translational, JointKind::Cylindrical}) {
    EXPECT_TRUE(graph.AttachMotionToEdge(1, EdgeMotion::Constant, kind, 0));
    EXPECT_TRUE(graph.AttachMotionToEdge(2, EdgeMotion::Expression, kind, 0));
    EXPECT_TRUE(graph.AttachMotionToEdge(3, EdgeMotion::Expression, kind, 0));
  }
  EXPECT_THAT(Motions(graph.Edges()[0]), FieldsAre(16, 3, 0, 0));
  EXPECT_THAT(Motions(graph.Edges()[1]), FieldsAre(16, 3, 0, 0));
  EXPECT_THAT(Motions(graph.Edges()[2]), FieldsAre(15, 1, 16, 2));
  EXPECT_THAT(graph.Edges(), testing::Each(Field(&JointEdge::weight, 0)));
}

TEST(JointGraph, TakesNoMotionForAJointWithoutAnEdgeOfItsOwn) {
  JointGraph graph;
  graph.AddJointEdge(0, Inplane, 0, 1);
  // Merged into the edge of the Inplane joint, which was first, so no edge carries the cylindrical
  // kind and its motion is refused. The refusals leave the weights as they were.
  graph.AddJointEdge(0, Cylindrical, 0, 1);
  graph.AddJointEdge(0, Revolute, 1, 2);
  EXPECT_FALSE(graph.AttachMotionToEdge(1, EdgeMotion::Constant, JointKind::Cylindrical, 0));
  EXPECT_FALSE(graph.AttachMotionToEdge(1, EdgeMotion::Constant, JointKind::Revolute, -1));
  EXPECT_FALSE(graph.AttachMotionToEdge(1, EdgeMotion::Constant, JointKind::None, 0));
  EXPECT_THAT(graph.Edges(), ElementsAre(Edge(0, 1, 1, Inplane, 0), Edge(1, 2, 1, Revolute, 0)));
}

// Bodies 1 and 2 get no free joint although nothing links them to the ground: having any edge is
// enough. The free edges come last, with weight 6 and joint index 0.
TEST(JointGraph, HangsUntouchedBodiesFromTheGround) {
  JointGraph graph;
  graph.AddFreeJointEdges(1, 0);
  EXPECT_THAT(graph.Edges(), IsEmpty());
  graph.AddJointEdge(0, Ball, 1, 2);
  graph.AddFreeJointEdges(4, 1);
  EXPECT_THAT(graph.Edges(),
              ElementsAre(Edge(1, 2, 3, Ball, 0), Edge(0, 3, 6, Free, 0), Edge(0, 4, 6, Free, 0)));
}

}  // namespace
}  // namespace pks2inp
