/*
 * Checks how members are read from a loaded model and how child objects are collected from it, by
 * index, by type and by the body they act on. The last two tests share one model of connectors,
 * whose order differs from the type order they ask for, so that sorted and unsorted results can be
 * told apart.
 */
#include "access/members.h"

#include "access/children.h"
#include "access/objects.h"
#include "tests/support/host_test.h"

namespace pks2inp {
namespace {

using testing::ElementsAre;

using Access = HostTest;

template <class Objects>
Lines Names(const Objects& objects) {
  Lines names;
  for (const auto& object : objects) names.push_back(object->GetFullLocalVarname());
  return names;
}

TEST_F(Access, MembersAreReadByKindAndMissingOnesAreEmpty) {
  const Members m(Load({R"("b": {"$type": "Body", "$label": "Arm", "id": 7}, "ref": "@b",
      "third": 0.33333333333333331, "on": true, "shout": "TRUE", "p": {"x": 1, "y": 2})"}));
  EXPECT_EQ(m.Int("ref.id"), 7);
  // Reals are read at 15 significant digits, so the exact comparison is with fifteen threes.
  EXPECT_EQ(m.Real("third"), 0.333333333333333);
  EXPECT_TRUE(m.Flag("on"));
  EXPECT_FALSE(m.Flag("shout"));
  EXPECT_EQ(m.Text("b"), "");
  EXPECT_EQ(m.Child("nothing").Child("below").Text("id"), "");
  // A point that exists takes 0 for its missing z, not the default's 1; the default serves only
  // where the whole point is missing.
  EXPECT_EQ(m.Point("p", kUnitZ), (Point3{1, 2, 0}));
  EXPECT_EQ(m.Point("q", kUnitZ), kUnitZ);
  EXPECT_EQ(GetChildLabel(*root, "ref"), "Arm");
  EXPECT_EQ(GetPairDataMemberString(*root, "on", true, "%d"), "1");
}

TEST_F(Access, OnlyASideOfAPairReadsSharedMembersFromItsParent) {
  Load({R"("pair": {"$type": "BodyPair", "v": 1, "l": {"$type": "Body", "v": 2}, "L": {"v": 3}},
           "plain": {"$type": "Joint", "v": 4, "r": {"v": 5}})"});
  // l is a side of a BodyPair, so the parent's 1 wins over its own 2. L is no side, and r below a
  // plain Joint has no pair above it: both keep their own values.
  EXPECT_EQ(Members(Get("pair.l")).Shared().Int("v"), 1);
  EXPECT_EQ(Members(Get("pair.L")).Shared().Int("v"), 3);
  EXPECT_EQ(Members(Get("plain.r")).Shared().Int("v"), 5);
}

TEST_F(Access, IndexedChildrenEndAtTheFirstGap) {
  Load({R"("m1_a": {"id": 10, "z": 3}, "m2_a": {"id": 20}, "m4_a": {"id": 40})"});
  // m3_a is missing, so m4_a is not reached.
  EXPECT_THAT(CollectIndexedChildIds(*root, "m", "_a", 1), ElementsAre(10, 20));
  EXPECT_THAT(CollectIndexedChildPoints(*root, "m", "_a", 1),
              ElementsAre(Point3{0, 0, 3}, Point3{}));
}

const char* const kConnectors = R"(
    "a": {"$type": "Body"}, "b": {"$type": "Body"},
    "force": {"$type": "Force", "b2": "@a"},
    "joint": {"$type": "Joint", "b1": "@a", "b2": "@a", "$active": false},
    "sys": {"$type": "System", "beam": {"$type": "Beam", "b1": "@b"},
            "joint": {"$type": "Joint", "b1": "@a", "b2": "@b"}})";

TEST_F(Access, ChildrenAreGroupedByTypeAndSelectedByBody) {
  HandleList all;
  ASSERT_TRUE(CollectChildrenByTypeOrder(Load({kConnectors}), "Joint|Bush|Beam|Force", all));
  // Sorted by the order in the type string, with the inactive joint included.
  EXPECT_THAT(Names(all), ElementsAre("joint", "sys.joint", "sys.beam", "force"));
  // joint names a as both bodies but is listed once; the beam is on b alone.
  EXPECT_THAT(Names(CollectEntitiesOnBody(*Get("a"), all)),
              ElementsAre("joint", "sys.joint", "force"));
}

TEST_F(Access, ARefusedChildEndsTheCollectionUnsorted) {
  Load({kConnectors});
  standin::TheHost().failingCall = standin::TheHost().calls + 4;  // begin, two children, the third
  HandleList all;
  EXPECT_FALSE(CollectChildrenByTypeOrder(*root, "Joint|Beam|Force", all));
  // What was collected before the refusal stays in the list, in model order: force still precedes
  // joint.
  EXPECT_THAT(Names(all), ElementsAre("force", "joint"));
}

}  // namespace
}  // namespace pks2inp
