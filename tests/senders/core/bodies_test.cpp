/*
 * Feeds small JSON models through body and marker collection and compares the text of the calls
 * the writer records with what the model should yield. The first tests run a whole traversal and
 * check what is sent: the kind of body, the markers that stand for its frames, and what a marker
 * sits on. The last two call the collectors directly and check the order in which they read
 * members from the host. Bodies are collected before the markers on them.
 */
#include "senders/core/bodies.h"

#include "access/objects.h"
#include "senders/core/markers.h"
#include "tests/support/translation_test.h"
#include "text/text.h"

namespace pks2inp {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class BodySenders : public TraversalTest {
 protected:
  // What the marker collector asks for, after the bodies at these paths are collected.
  Lines AskedForMarker(std::string_view marker, const std::vector<std::string_view>& bodies) {
    const ObjectHandle collected = Get(marker);
    const Handle<qzISession> session = HostSession();
    ModelTraversal traversal(writer.Api(), session.Get(), *root);
    for (const std::string_view body : bodies) CollectBody(traversal, 0, 1, *Get(body));
    // Recording starts here, after the bodies are collected, so the list holds the reads of
    // CollectMarker alone. Both collectors work on the same traversal.
    const AskedFor asked;
    CollectMarker(traversal, 0, 1, *collected);
    return asked.heard;
  }
};

// The tail of a SendOffMarker call for an unmoved, unturned frame: the origin 0, 0, 0, then the x
// axis 1, 0, 0, the y axis 0, 1, 0 and the z axis 0, 0, 1, with the closing bracket.
const std::string kGlobalFrame = "0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1)";

TEST_F(BodySenders, ABodyGoesByItsKindAndTheGroundIsAtRest) {
  // The ground's mass, Ixx, velocity flag and im marker 11 must not show up: its cm marker 10
  // fills all three marker places and the rest is zero or false. The point has no Ixx, which makes
  // it a point mass although useflex is true. The arm's velocities are sent whether or not their
  // flags are set.
  Traverse(
      {Entity("B_Ground", "Body", 1,
              R"("Ixx": 5, "mass": 5, "use_vx": true, "cm": {"id": 10}, "im": {"id": 11})"),
       Entity("point", "Body", 3,
              R"("useflex": true, "mass": 4, "vy": 2, "use_vy": true, "cm": {"id": 30})"),
       Entity("arm", "Body", 2,
              R"("$label": "Arm", "mass": 7, "cm": {"id": 20}, "im": {"id": 21}, "lprf": {"id": 22},
                "Ixx": 1, "Iyy": 2, "Izz": 3, "Ixy": 4, "Iyz": 5, "Ixz": 6,
                "vx": 11, "vy": 12, "vz": 13, "wx": 14, "wy": 15, "wz": 16, "use_vy": true, "use_wz": true)")});
  // Without "useim" the arm's centre of mass stands for its inertia marker, which is no marker.
  EXPECT_THAT(
      writer.calls,
      HasLines(
          {R"(SendOffRigidBody(2, 0, 1, "B_Ground", "B_Ground", true, 10, 10, 10, 0, 0, 0, 0, 0, 0, 0, )"
           "0, 0, 0, 0, 0, 0, false, false, false, false, false, false, 0)",
           R"(SendOffRigidBody(2, 1, 2, "arm", "Arm", false, 20, 20, 22, 7, 1, 2, 3, 4, 5, 6, )"
           "11, 12, 13, 14, 15, 16, false, true, false, false, false, true, 0)",
           R"(SendOffPointMass(3, "point", "point", 30, 4, 0, 2, 0, false, true, false))",
           "EndSendOffBodies()"}));
}

TEST_F(BodySenders, AFrameThatItsBodyDoesNotUseIsGlobalOrDropped) {
  const std::string away = Xyz("origin", 1, 2, 3);
  const std::string frames =
      Concat(R"("Ixx": 1, )", Marker("cm", 20, "arm", away), ", ", Marker("im", 21, "arm", away),
             ", ", Marker("lprf", 22, "arm", away));
  Traverse({Entity("arm", "Body", 2, frames)});
  // The im marker 21 gets no call and is not counted, so the first number is 2. The cm and lprf
  // markers are sent, but their origin 1, 2, 3 gives way to the global one. In the rigid body, 20
  // then stands in the place of 21.
  EXPECT_THAT(
      writer.Calls("SendOffMarker"),
      ElementsAre(R"(SendOffMarker(2, 0, 20, "arm.cm", "arm.cm", 2, 0, 0, )" + kGlobalFrame,
                  R"(SendOffMarker(2, 1, 22, "arm.lprf", "arm.lprf", 2, 0, 0, )" + kGlobalFrame));
  EXPECT_THAT(writer.Calls("SendOffRigidBody"), ElementsAre(HasSubstr("false, 20, 20, 22,")));

  // The same markers with all three flags set. The expectations below cover this traversal alone,
  // so they rely on Traverse starting a new record of calls.
  Traverse(
      {Entity("arm", "Body", 2, frames + R"(, "usecm": true, "useim": true, "uselprf": true)")});
  // Body 2, nothing special under the marker, no node, then the origin 1, 2, 3 as the model gives
  // it and the first component of the x axis.
  const auto asRead = HasSubstr(", 2, 0, 0, 1, 2, 3, 1,");
  EXPECT_THAT(writer.Calls("SendOffMarker"), ElementsAre(asRead, asRead, asRead));
  EXPECT_THAT(writer.Calls("SendOffRigidBody"), ElementsAre(HasSubstr("false, 20, 21, 22,")));
}

TEST_F(BodySenders, ASideOfAPairTakesItsUseFlagsFromThePair) {
  Traverse({R"("p": {"$type": "BodyPair", "usecm": true,
      "l": {"$type": "Body", "id": 2, "Ixx": 1, "usecm": false, "cm": "@p.cm.l"},
      "cm": {"$type": "MarkerPair", "l": {"$type": "Marker", "id": 20, "body": "@p.l", "origin": {"y": -5}}}})"});
  // The origin 0, -5, 0 survives only if the marker counts as used. The side says usecm false and
  // the pair says true, so the pair's flag decides.
  EXPECT_THAT(writer.Calls("SendOffMarker"),
              ElementsAre(HasSubstr(R"("p.cm.l", 2, 0, 0, 0, -5, 0,)")));
}

TEST_F(BodySenders, AMarkerSaysWhatItSitsOn) {
  Traverse(
      {Entity("point", "Body", 3),
       Body("link", 4, R"("useflex": true, "flex": {"$type": "Flexbody"})"),
       Marker("onPoint", 31, "point", R"("node_id": 7, "xaxis": {"y": 1}, "yaxis": {"x": -1})"),
       Marker("onLink", 41, "link", R"("node_id": 7)"), Entity("free", "Marker", 5)});
  // After the names come the body's id, a code for what the marker sits on, and a node. The code
  // is 2 on a point mass, 1 on a flexible body and 0 for the marker without a body. Node 7 is
  // passed on for the flexible body only; on the point mass it becomes 0.
  EXPECT_THAT(
      writer.Calls("SendOffMarker"),  // without the flexible body's cm
      ElementsAre(
          R"(SendOffMarker(3, 0, 31, "onPoint", "onPoint", 3, 2, 0, 0, 0, 0, 0, 1, 0, -1, 0, 0, 0, 0, 1))",
          StartsWith(R"(SendOffMarker(3, 1, 41, "onLink", "onLink", 4, 1, 7,)"),
          StartsWith(R"(SendOffMarker(3, 2, 5, "free", "free", 0, 0, 0,)")));
}

// Whether it is a side of a pair, its kind, and then its names, flags and markers.
TEST_F(BodySenders, ABodyIsAskedForItsKindFirst) {
  Load({Ground(), Entity("point", "Body", 3),
        Body("link", 4, R"("useflex": true, "flex": {"$type": "Flexbody"})"), Body("arm", 2)});
  // The questions stop as soon as the kind is settled. A body without Ixx is a point mass, so
  // useflex and the im marker are not read for it; flex is read only after useflex has come back
  // true.
  EXPECT_THAT(AskedForBy(CollectBody, "link"),
              ElementsAre("GetVarname(link)", "Ixx", "useflex", "flex", "GetFullLocalVarname(link)",
                          "id", "usecm", "uselprf", "useim", "cm.id", "im.id", "lprf.id"));
  EXPECT_THAT(AskedForBy(CollectBody, "arm"),
              ElementsAre("GetVarname(arm)", "Ixx", "useflex", "GetFullLocalVarname(arm)", "id",
                          "usecm", "uselprf", "useim", "cm.id", "im.id", "lprf.id"));
  EXPECT_THAT(AskedForBy(CollectBody, "point"),
              ElementsAre("GetVarname(point)", "Ixx", "GetFullLocalVarname(point)", "id", "usecm",
                          "uselprf", "cm.id", "lprf.id"));
  // The ground's markers are all its cm marker, the only one it is asked for.
  EXPECT_THAT(AskedForBy(CollectBody, "B_Ground"),
              ElementsAre("GetVarname(B_Ground)", "Ixx", "useflex", "GetFullLocalVarname(B_Ground)",
                          "id", "usecm", "uselprf", "useim", "cm.id"));
}

// Its id and names, then what its body is and the body's id, then its frame. A marker that its
// body drops is asked for the body's id too.
TEST_F(BodySenders, AMarkerIsAskedForItselfThenForItsBody) {
  Load({Entity("point", "Body", 3),
        Body("link", 4, R"("useflex": true, "flex": {"$type": "Flexbody"})"),
        Marker("onPoint", 31, "point"), Marker("onLink", 41, "link", R"("node_id": 7)"),
        Entity("free", "Marker", 5)});
  const auto asked = [](std::string_view marker, const Lines& body, bool framed = true) {
    Lines members = {"id", Concat("GetFullLocalVarname(", marker, ')'),
                     Concat("GetFullLocalLabel(", marker, ')'), "body"};
    members.insert(members.end(), body.begin(), body.end());
    // A dropped marker has no use for a frame, so its reads end with those of the body.
    if (framed) members.insert(members.end(), {"origin", "xaxis", "yaxis", "zaxis"});
    return members;
  };
  // Of the bodies here, only the flexible one makes the collector read node_id. On the point mass
  // the missing Ixx answers the question, and the body's id follows directly.
  const Lines onFlexBody = {"Ixx", "useflex", "flex", "node_id", "id"};
  EXPECT_EQ(AskedForMarker("onLink", {"link"}), asked("onLink", onFlexBody));
  EXPECT_EQ(AskedForMarker("link.cm", {"link"}), asked("cm", onFlexBody, false));
  EXPECT_EQ(AskedForMarker("onPoint", {"point"}), asked("onPoint", {"Ixx", "id"}));
  EXPECT_EQ(AskedForMarker("free", {}), asked("free", {}));
}

}  // namespace
}  // namespace pks2inp
