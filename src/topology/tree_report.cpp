/*
 * Writes the stages and results of the tree analysis as fixed-column text. Small helpers format
 * the vertices, weights and joint labels of a row, the table functions put rows under a heading,
 * and the Report functions arrange the tables into sections. Nothing is kept between calls, so the
 * order of the sections is the order in which the caller asks for them.
 */
#include "topology/tree_report.h"

#include "base/tables.h"
#include "text/numbers.h"
#include "text/text.h"

namespace pks2inp {
namespace {

constexpr std::string_view kRule = " **************************";
constexpr std::string_view kWeightColumns = " Vertex1  |Vertex2| EdgeWeight";
constexpr std::string_view kTreeColumns = "   Parent | Child ";

// The padding lines up with kTreeColumns; change the two together.
std::string Vertices(int first, int second) {
  return Concat("    ", PadLeft(first, 5), " : ", PadLeft(second, 5));
}

// The weight is formatted first and then padded, so that the labels after it start in one column.
std::string VerticesAndWeight(int first, int second, float weight) {
  return Concat("   ", PadLeft(first, 5), "  : ", PadLeft(second, 5), " :",
                PadLeft(FormatGeneral(weight, 4), 8));
}

// The labels bring their own leading blank, so only the plus sign is added: a revolute joint
// merged with an inplane one reads " [Revolute Joint] + [Inplane Joint]".
std::string Labels(const JointEdge& joint) {
  std::string text;
  AppendJointTypeLabel(joint.type, text);
  for (const JointEdge& merged : joint.mergedJoints) {
    text += " +";
    AppendJointTypeLabel(merged.type, text);
  }
  return text;
}

std::string LabelsAndMotions(const JointEdge& joint) {
  constexpr std::string_view kMotions[] = {"", " + [1 Motion]", " + [2 Motions]"};
  // The count of motions is the index, so it must stay within 0 to 2. An edge with room for more
  // motions would need more entries here.
  return Concat(Labels(joint), kMotions[joint.MotionCount()]);
}

void EdgeTable(const Log& log, std::span<const JointEdge> edges) {
  log.Line(kWeightColumns);
  for (const JointEdge& edge : edges) {
    log.Line(VerticesAndWeight(edge.vertex1, edge.vertex2, edge.weight), LabelsAndMotions(edge));
  }
}

// Also prints edges that carry no joint, as in edgesFromCenter: their default type None has an
// empty label, which leaves the vertices alone on the line.
void TreeTable(const Log& log, std::span<const DirectionalEdge> edges) {
  log.Line(kTreeColumns);
  for (const DirectionalEdge& edge : edges) {
    log.Line(Vertices(edge.parent, edge.child), LabelsAndMotions(edge.joint));
  }
}

// Unlike the tree tables, this one leaves out motions. The column heading appears only if there
// are rows, but the count is printed even when it is 0.
void CutJointTable(const Log& log, std::span<const JointEdge> cutJoints) {
  log.Line(" Number of Cut Joint(s):  ", cutJoints.size());
  if (!cutJoints.empty()) log.Line("  Vertex1 | Vertex2 ");
  for (const JointEdge& joint : cutJoints) {
    log.Line(Vertices(joint.vertex1, joint.vertex2), Labels(joint));
  }
}

// Each is one line, and "attatched" is spelt so, on purpose.
std::string_view Comment(TreeType type) {
  switch (type) {
    case TreeType::CenteredOnGround:
      return "  // The center found is the ground body.";
    case TreeType::ShiftedToGround:
      // Adjacent literals join into one string without line breaks; the blanks at the start of
      // each piece are what separates them.
      return "  // The center of the original spanning tree and the ground body"
             "  // are NOT the same body. The spanning tree has been modified"
             "  // to shift the new center to the ground body.";
    // Covers Floating, and gives the function an answer for any other value too.
    default:
      return "  // The ground body was not part of the original free-floating"
             "  // spanning tree. A free-joint is attatched to the tree between"
             "  // the ground and the original center to include the ground body"
             "  // in the tree. The new center is shifted to the ground body.";
  }
}

}  // namespace

void ReportEdgeList(const Log& log, std::span<const JointEdge> edges) {
  log.Line(kRule);
  log.Line(" <Original Edge List>");
  log.Line(" Number of Edge(s):  ", edges.size());
  EdgeTable(log, edges);
}

// The index counts from 0, so the last of two parts reads "1 out of 2". Called before the tree is
// sought, so that a failure message follows the edges it concerns.
void ReportPart(const Log& log, std::span<const JointEdge> edges, int index, int count) {
  log.Line(kRule);
  log.Line(" Tree idx: ", index, " out of ", count, " tree(s).");
  EdgeTable(log, edges);
  log.Line(" -> Find Minimum Weight Spanning Tree for Tree ", index, " ...");
}

// Shows the tree three times: the spanning edges, the tree seen from its centre, and the final
// tree from the ground with its joints.
void ReportTree(const Log& log, const SpanningTree& tree, int index) {
  log.Line(kRule);
  log.Line(" MIN WEIGHT SPANNING TREE");
  log.Line(kWeightColumns);
  for (const WeightedEdge& edge : tree.spanningEdges) {
    log.Line(VerticesAndWeight(edge.vertex1, edge.vertex2, edge.weight));
  }

  log.Line(kRule);
  log.Line(" DIRECTIONAL TREE");
  log.Line(" Center Body Index: ", tree.center);
  TreeTable(log, tree.edgesFromCenter);

  log.Line(" Min Spanning Tree idx: ", index);
  // Prints the enumerator's number, so renumbering TreeType changes the report.
  log.Line(" Tree Type : ", static_cast<int>(tree.type), " (see below for tree-type comment)");
  log.Line(Comment(tree.type));
  // In a tree centred on the ground the old and new centres coincide, and one line is enough.
  if (tree.type == TreeType::CenteredOnGround) {
    log.Line(" Center Body Index:     ", tree.center);
  } else {
    log.Line(" Old Center Body Index: ", tree.center);
    log.Line(" New Center Body Index: ", kGroundVertex);
  }
  TreeTable(log, tree.directionalEdges);
  log.Line(" -> Find Cut Joint(s) for Tree ", index, " ...");
  CutJointTable(log, tree.cutJoints);
}

void ReportWholeTree(const Log& log, int centerBody, std::string_view centerName,
                     std::span<const DirectionalEdge> edges, std::span<const JointEdge> cutJoints) {
  log.Line(kRule);
  log.Line(" <Minimum-Weight Spanning Tree>");
  log.Line(" Center Body Index: ", centerBody, " [", centerName, "]");
  log.Line(" Number of Directional Edge(s):  ", edges.size());
  TreeTable(log, edges);
  CutJointTable(log, cutJoints);
}

void ReportDegreesOfFreedom(const Log& log, std::span<const DirectionalEdge> edges, int total) {
  log.Line(" Suggested Independent Joint Degrees of Freedom: ");
  log.Line("  * Total = ", total);
  log.Line("  * This number should be equal to");
  log.Line("  *      <Number of Body Coordinates>");
  log.Line("  *    - <Total Number of Kinematic Constraints>");
  log.Line("  * as shown in the model summary section.");
  log.Line(kTreeColumns);
  for (const DirectionalEdge& edge : edges) {
    // Also drops the edges that still hold kUnsetDof, which is negative.
    if (edge.dof <= 0) continue;
    // The loop analysis starts from the joint's own DegreesOfFreedom(), so a difference means that
    // loops took some. A cylindrical joint that goes from 2 to 1 is printed as "*1 DOF in
    // [Cylindrical Joint]".
    const bool reducedByLoop = edge.dof != edge.joint.DegreesOfFreedom();
    log.Line(Vertices(edge.parent, edge.child), "  -> ", reducedByLoop ? '*' : ' ', edge.dof,
             " DOF in", LabelsAndMotions(edge.joint));
  }
}

void ReportBodyNames(const Log& log, std::span<const std::string> bodyNames) {
  log.Line(kRule);
  log.Line(" <Body Name List>");
  log.Line(" BodyIndex: BodyName");
  // The position of a name is the vertex number used in the tables above, with the ground at 0.
  for (int body = 0; body < Count(bodyNames); ++body) {
    log.Line(' ', PadLeft(body, 8), " : [", bodyNames[body], "]");
  }
  // Has no leading blank, unlike kRule, so the two are not interchangeable.
  log.Line("***************************");
}

}  // namespace pks2inp
