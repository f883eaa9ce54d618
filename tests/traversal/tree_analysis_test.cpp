/*
 * Checks the spanning tree analysis as a traversal runs it, from the bodies, joints and couplers
 * of a JSON model to the report in the log and the tree codes on the joints sent. The fixture's
 * writer asks for the tree, and Report sets the level, runs the model and strips the opening
 * lines. The long expected texts all describe one model, kLoopAndPair, and are joined according to
 * the report level.
 */
#include "base/first_index.h"
#include "base/tables.h"
#include "tests/support/translation_test.h"
#include "text/text.h"

namespace pks2inp {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

class TreeAnalysis : public TraversalTest {
 protected:
  TreeAnalysis() { writer.wantsSpanningTree = true; }

  // What follows the line with the version and the three that open the analysis.
  Lines Report(const JsonMembers& members, int reportLevel) {
    writer.reportLevel = reportLevel;
    Traverse(members);
    const Lines opening{" Running spanning tree generator ...", " **************************",
                        " * Tree Generator Info    *"};
    EXPECT_THAT(log, HasLines(opening));
    // The check above does not stop the test, so the start is held within a log that has fewer
    // than four lines.
    return {log.begin() + std::min(4, Count(log)), log.end()};
  }
};

// A loop through the ground, a floating pair of bodies, and a point mass.
const JsonMembers kLoopAndPair = {Ground(),
                                  Entity("p", "Body", 9),
                                  Body("a", 2),
                                  Body("b", 3),
                                  Body("c", 4),
                                  Body("d", 5),
                                  Joint("cd", 1, "RevJoint", "c.cm", "d.cm"),
                                  Joint("ab", 2, "BallJoint", "a.cm", "b.cm"),
                                  Joint("bg", 3, "RevJoint", "b.cm", "Global_Frame"),
                                  Joint("ga", 4, "BallJoint", "Global_Frame", "a.cm")};

// In these texts a '$' marks the end of a line that ends in a blank.
Lines ReportLines(const std::string& text) {
  // The '$' keeps a blank at the end of a line visible in the source. All of them are erased, so
  // an expected line cannot contain a '$' of its own.
  Lines lines = SplitLines(text);
  for (std::string& line : lines) std::erase(line, '$');
  return lines;
}

// Edges are listed by vertex and not in the order of the joints. The bodies a to d are vertices 1
// to 4, so "cd", the first joint of the model, comes last as 3 : 4.
const std::string kEdgeList = R"( **************************
 <Original Edge List>
 Number of Edge(s):  4
 Vertex1  |Vertex2| EdgeWeight
       0  :     1 :       3 [Ball Joint]
       0  :     2 :       1 [Revolute Joint]
       1  :     2 :       3 [Ball Joint]
       3  :     4 :       1 [Revolute Joint]
)";

// In tree 0 the ball joints 0-1 and 1-2 tie at weight 3, and the one with the lower vertices is
// cut. Body 2 is the centre, 1 from the ground and 3 from body 1, until the tree is turned to hang
// from the ground. The cut ball joint costs 6 - 3 = 3, shown as nc, which empties the ball joint
// 2-1 and leaves the revolute joint its 1. Tree 1 does not hold the ground and gets a free joint
// to its centre, body 3.
const std::string kStages = R"( **************************
 Tree idx: 0 out of 2 tree(s).
 Vertex1  |Vertex2| EdgeWeight
       0  :     1 :       3 [Ball Joint]
       0  :     2 :       1 [Revolute Joint]
       1  :     2 :       3 [Ball Joint]
 -> Find Minimum Weight Spanning Tree for Tree 0 ...
 **************************
 MIN WEIGHT SPANNING TREE
 Vertex1  |Vertex2| EdgeWeight
       0  :     2 :       1
       1  :     2 :       3
 **************************
 DIRECTIONAL TREE
 Center Body Index: 2
   Parent | Child $
        2 :     0
        2 :     1
 Min Spanning Tree idx: 0
 Tree Type : 2 (see below for tree-type comment)
  // The center of the original spanning tree and the ground body)"
                            "  // are NOT the same body. The spanning tree has been modified"
                            R"(  // to shift the new center to the ground body.
 Old Center Body Index: 2
 New Center Body Index: 0
   Parent | Child $
        0 :     2 [Revolute Joint]
        2 :     1 [Ball Joint]
 -> Find Cut Joint(s) for Tree 0 ...
 Number of Cut Joint(s):  1
  Vertex1 | Vertex2 $
        0 :     1 [Ball Joint]
 **************************
 Tree idx: 1 out of 2 tree(s).
 Vertex1  |Vertex2| EdgeWeight
       3  :     4 :       1 [Revolute Joint]
 -> Find Minimum Weight Spanning Tree for Tree 1 ...
 **************************
 MIN WEIGHT SPANNING TREE
 Vertex1  |Vertex2| EdgeWeight
       3  :     4 :       1
 **************************
 DIRECTIONAL TREE
 Center Body Index: 3
   Parent | Child $
        3 :     4
 Min Spanning Tree idx: 1
 Tree Type : 3 (see below for tree-type comment)
  // The ground body was not part of the original free-floating)"
                            "  // spanning tree. A free-joint is attatched to the tree between"
                            "  // the ground and the original center to include the ground body"
                            R"(  // in the tree. The new center is shifted to the ground body.
 Old Center Body Index: 3
 New Center Body Index: 0
   Parent | Child $
        0 :     3 [Free Joint]
        3 :     4 [Revolute Joint]
 -> Find Cut Joint(s) for Tree 1 ...
 Number of Cut Joint(s):  0
 ITERATION: 0
 Loop 1:
 Cut Edge: (0, 1) nc=3
 Normal Edge: $
             2 : 1 dof=3 num_loop_membership=1
             0 : 2 dof=1 num_loop_membership=1
 ***************************
 ITERATION: 1
 Loop 1:
 Cut Edge: (0, 1) nc=0
 Normal Edge: $
             2 : 1 dof=0 num_loop_membership=0
             0 : 2 dof=1 num_loop_membership=0
 ***************************
 Free Edges:
   0 : 2  DOF=1
   0 : 3  DOF=6
   3 : 4  DOF=1
 Total DOF:8
)";

// The total of 8 is 1 for joint 0-2, 6 for the free joint and 1 for joint 3-4. Joint 2-1 has
// nothing left after the loop and is missing from the suggestions. The point mass appears among
// the names, after the other bodies although the model lists it before them, but in no edge.
const std::string kSummary = R"( **************************
 <Minimum-Weight Spanning Tree>
 Center Body Index: 0 [B_Ground]
 Number of Directional Edge(s):  4
   Parent | Child $
        0 :     2 [Revolute Joint]
        0 :     3 [Free Joint]
        2 :     1 [Ball Joint]
        3 :     4 [Revolute Joint]
 Number of Cut Joint(s):  1
  Vertex1 | Vertex2 $
        0 :     1 [Ball Joint]
 Suggested Independent Joint Degrees of Freedom: $
  * Total = 8
  * This number should be equal to
  *      <Number of Body Coordinates>
  *    - <Total Number of Kinematic Constraints>
  * as shown in the model summary section.
   Parent | Child $
        0 :     2  ->  1 DOF in [Revolute Joint]
        0 :     3  ->  6 DOF in [Free Joint]
        3 :     4  ->  1 DOF in [Revolute Joint]
 **************************
 <Body Name List>
 BodyIndex: BodyName
        0 : [B_Ground]
        1 : [a]
        2 : [b]
        3 : [c]
        4 : [d]
        5 : [p]
***************************
)";

// Level 1 gives the edge list and the summary, level 2 puts the working of each tree and loop
// between them, and level 0 gives nothing.
TEST_F(TreeAnalysis, ReportsAsMuchAsTheLevelAsksFor) {
  EXPECT_THAT(Report(kLoopAndPair, 0), IsEmpty());
  EXPECT_EQ(Report(kLoopAndPair, 1), ReportLines(kEdgeList + kSummary));
  EXPECT_EQ(Report(kLoopAndPair, 2), ReportLines(kEdgeList + kStages + kSummary));
}

// A lone body hangs from the ground by its free joint, so the centre is already the ground and
// nothing is shifted. The 500 characters of the name must come through uncut.
TEST_F(TreeAnalysis, ReportsATreeAboutTheGroundAndKeepsALongName) {
  const std::string name(500, 'n');
  EXPECT_THAT(
      Report({Ground(), Body(name, 2)}, 2),
      AllOf(HasLines({" Tree Type : 1 (see below for tree-type comment)",
                      "  // The center found is the ground body.", " Center Body Index:     0",
                      "   Parent | Child ", "        0 :     1 [Free Joint]"}),
            Contains(Concat("        1 : [", name, "]"))));
}

// The last three arguments are the ids of the joint's two bodies and its tree code. Code 1 is a
// tree joint whose first body is the parent, 2 one whose first body is the child, and 3 a joint
// that is cut. Thus "ab" gets 2 because a hangs from b, and "ga" gets 3.
TEST_F(TreeAnalysis, GivesEachJointItsTreeCode) {
  JsonMembers members = kLoopAndPair;
  // Names the same two bodies as "cd" the other way round. Both share one edge of the tree, but
  // "cd" gets code 1 and this one 2.
  members.push_back(Joint("dc", 5, "RevJoint", "d.cm", "c.cm"));
  Traverse(members);
  EXPECT_THAT(writer.Calls("SendOffRevoluteJoint"),
              ElementsAre(EndsWith("4, 5, 1)"), EndsWith("3, 1, 2)"), EndsWith("5, 4, 2)")));
  EXPECT_THAT(writer.Calls("SendOffSphericalJoint"),
              ElementsAre(EndsWith("2, 3, 2)"), EndsWith("1, 2, 3)")));
}

// The first two arguments are the number of free joints and the position of this one. The next is
// the body's index among those of its own kind, and true marks the flexible kind, so (0, true) is
// f although the ground is 0 among the rigid bodies. Body g hangs from a by the fixed joint and
// needs no free one.
TEST_F(TreeAnalysis, SendsTheFreeJointsBeforeTheOthers) {
  const std::string flexible = R"("useflex": true)";
  const JsonMembers members = {
      Ground(),     Body("f", 7, flexible), Body("g", 8, flexible),
      Body("a", 2), Body("b", 3),           Joint("j", 1, "FixedJoint", "g.cm", "a.cm")};
  Traverse(members);
  EXPECT_THAT(writer.calls,
              HasLines({"BeginSendOffJoints()", "SendOffFreeJoint(3, 0, 1, false)",
                        "SendOffFreeJoint(3, 1, 2, false)", "SendOffFreeJoint(3, 2, 0, true)",
                        R"(SendOffFixedJoint(1, 0, 1, "j", "j", 80, 20, 8, 2, 2))"}));

  // When the writer does not want the tree the analysis does not run at all, so the log keeps only
  // the version line.
  writer.wantsSpanningTree = false;
  Traverse(members);
  EXPECT_THAT(writer.Calls("SendOffFreeJoint"), IsEmpty());
  EXPECT_THAT(log, ElementsAre(StartsWith(" Sending off 1 API")));
}

// A joint from the ground to itself gives no edge, so there is nothing to build a tree from. The
// failure is logged even at level 0, and the joint is still sent, with code 3 since it is not in a
// tree.
TEST_F(TreeAnalysis, FailsWithoutAnEdgeAndTheWalkGoesOn) {
  EXPECT_THAT(Report({Ground(), Joint("j", 1, "FixedJoint", "Global_Frame", "Global_Frame")}, 0),
              ElementsAre("Null system. No tree!", "Error in finding spanning tree!"));
  EXPECT_THAT(writer.Calls("SendOffFixedJoint"), ElementsAre(EndsWith("1, 1, 3)")));
}

// The flexible body f is numbered after the rigid ones, so a, b and f are 1, 2 and 3. The coupler
// on ja and jf gives 1 : 3 and a user coupler is taken like the others. Of the three couplers on
// ja and jb just one yields an edge, 1 : 2, because those with three and four joints do not count.
// The coupler on joff yields none, as that joint hangs on an inactive body.
TEST_F(TreeAnalysis, TakesTheTwoJointCouplersWhoseBodiesItKnows) {
  const auto coupler = [](int id, std::string_view type, std::string_view j2, bool user = false) {
    return Entity(Concat("c", id), "Coupler", id,
                  Concat(R"("itype": ")", type, R"(", "j1": "@ja", "j2": "@)", j2, R"(", "user": )",
                         user ? "true" : "false"));
  };
  EXPECT_THAT(
      Report({Ground(), Body("f", 7, R"("useflex": true)"), Body("a", 2), Body("b", 3),
              Body("off", 4, R"("$active": false)"),
              Joint("ja", 1, "CylJoint", "a.cm", "Global_Frame"),
              Joint("jb", 2, "RevJoint", "Global_Frame", "b.cm"),
              Joint("jf", 3, "RevJoint", "f.cm", "Global_Frame"),
              Joint("joff", 4, "RevJoint", "off.cm", "b.cm"), coupler(1, "2JOINT", "jf", true),
              coupler(2, "3JOINT", "jb"), coupler(3, "4JOINT", "jb"), coupler(4, "2JOINT", "joff"),
              coupler(5, "2JOINT", "jb")},
             1),
      HasLines({" Number of Cut Joint(s):  2", "  Vertex1 | Vertex2 ",
                "        1 :     3 [Two-Joint Coupler]", "        1 :     2 [Two-Joint Coupler]"}));
}

}  // namespace
}  // namespace pks2inp
