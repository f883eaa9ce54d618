/*
 * Builds the hierarchy index over small JSON models and checks which objects it lists, in what
 * order and below which owner. Most tests go through the fixture's query, which loads a model,
 * builds an index and turns the collected objects into names. Where the tree itself or its dump
 * matters, a test builds a second index on root, the model that the preceding query loaded, so the
 * query has to come first.
 */
#include "access/hierarchy.h"

#include "tests/support/host_test.h"
#include "text/text.h"

namespace pks2inp {
namespace {

using testing::ElementsAre;

class Hierarchy : public HostTest {
 protected:
  Lines Query(const JsonMembers& model, TypeNames types) {
    OldPreModelHierarchyGenerator index(Load(model));
    index.BuildHierarchy();
    Lines names;
    for (const auto& object : index.CollectByTypes(types)) {
      names.push_back(object->GetFullLocalVarname());
    }
    return names;
  }
};

TEST_F(Hierarchy, GroupsALevelByTypeAndPutsItsSystemsLast) {
  const char* const model = R"(
      "sys": {"$type": "System", "m": {"$type": "Marker"}},
      "m1": {"$type": "Marker"},
      "b": {"$type": "Body", "lprf": {"$type": "Marker"}, "cm": {"$type": "Marker"}, "im": "@m1",
            "other": {"$type": "Marker"}},
      "j": {"$type": "Joint", "i": {"$type": "Marker"}, "in": {"$type": "System", "m": {"$type": "Marker"}}},
      "m2": {"$type": "Marker"})";
  // The order of the types asked for has no effect. The markers b.cm, b.lprf and j.i stand among
  // the model's own, where b and j stand between m1 and m2, and cm precedes lprf although the
  // model has them the other way round. b.other and the marker in j.in are not listed, and b.im
  // does not list m1 twice.
  EXPECT_THAT(Query({model}, {"Joint", "Body", "Marker"}),
              ElementsAre("m1", "b.cm", "b.lprf", "j.i", "m2", "b", "j", "sys.m"));
}

TEST_F(Hierarchy, APairIsListedByItsSides) {
  const char* const model = R"(
      "b": {"$type": "BodyPair", "r": {"$type": "Body"}, "l": {"$type": "Body"}, "im": "@b.cm",
            "cm": {"$type": "MarkerPair", "l": {"$type": "Marker"}, "r": {"$type": "Marker"}}},
      "j": {"$type": "JointPair", "l": {"$type": "Joint"}, "r": {"$type": "Joint"}})";
  // Neither b, b.cm nor j appears itself, though the pair types are asked for. The left side comes
  // first even where the model names r first, and the reference b.im adds no second entry for the
  // markers.
  EXPECT_THAT(Query({model}, {"Body", "BodyPair", "Marker", "Joint", "JointPair"}),
              ElementsAre("b.l", "b.r", "b.cm.l", "b.cm.r", "j.l", "j.r"));
}

TEST_F(Hierarchy, AnInactiveNodeHidesItsSubtreeFromQueriesButNotFromTheSearch) {
  const char* const model = R"(
      "off": {"$type": "Body", "$active": false}, "g": {"$type": "Graphic", "body": "@off"},
      "sys": {"$type": "System", "$active": false, "b": {"$type": "Body"}}, "on": {"$type": "Body"})";
  // g is active itself, but hangs below the inactive body off and is hidden with it.
  EXPECT_THAT(Query({model}, {"Body", "Graphic"}), ElementsAre("on"));

  OldPreModelHierarchyGenerator index(*root);
  index.BuildHierarchy();
  EXPECT_EQ(index.rootNode.FindHierarchyNode(*root), &index.rootNode);
  // The root's children are off, on and sys: the system comes last although the model has it
  // before on.
  EXPECT_EQ(index.rootNode.FindHierarchyNode(*Get("sys.b")),
            &index.rootNode.children[2].children[0]);
  EXPECT_EQ(index.rootNode.FindHierarchyNode(*Get("g.body")), &index.rootNode.children[0]);
}

TEST_F(Hierarchy, AGraphicHangsBelowItsOwner) {
  const char* const owners = R"(
      "a": {"$type": "Body"}, "m": {"$type": "Marker", "body": "@a"},
      "j": {"$type": "Joint", "b1": "@a", "bush": {"$type": "Bush", "b1": "@a"},
            "nested": {"$type": "Graphic", "body": "@a"}},
      "jp": {"$type": "JointPair", "b1": "@a", "l": {"$type": "Joint"}, "r": {"$type": "Joint"}},
      "s": {"$type": "SpringDamper"})";
  // Each case has the graphic's type and members, without the closing brace, and the owner
  // expected, null if the graphic is to be left out. The path of a reference decides, not its
  // target: j.b1 refers to a, yet the graphic belongs to j.
  const std::pair<const char*, const char*> cases[] = {
      {R"("Graphic", "body": "@a")", "a"},
      {R"("Graphic", "body": "@j.b1")", "j"},
      {R"("Graphic", "body": "@j.bush.b1")", "j"},
      {R"("Graphic", "type": "Spring", "spdp": "@s", "body": "@a")", "s"},
      {R"("Graphic", "type": "Outline", "itype": "MARKER", "marker_0": "@m")", "a"},
      {R"("Graphic", "type": "Outline", "itype": "OTHER", "body": "@a")", nullptr},
      {R"("Graphic", "body": "@m")", nullptr},
      {R"("Graphic", "$system": true, "on": "@j.b1", "g": {"$type": "Graphic", "body": "@on"})",
       "j"},
      {R"("GraphicPair", "body": "@jp.b1", "l": {"$type": "Graphic"},
          "r": {"$type": "Graphic", "body": "@a"})",
       "jp.r"},
  };
  for (const auto& [graphic, owner] : cases) {
    const Lines found = Query({owners, Concat(R"("g": {"$type": )", graphic, '}')},
                              {"Body", "Joint", "Bush", "SpringDamper", "Graphic"});
    // The owners' model alone yields six names, so a seventh is the graphic. A graphic pair adds
    // just one as well.
    ASSERT_EQ(found.size(), owner ? 7U : 6U) << graphic;
    // A null owner cannot be looked up: comparing a string with a null pointer is undefined.
    if (!owner) continue;
    EXPECT_THAT(*(std::ranges::find(found, owner) + 1), testing::StartsWith("g")) << graphic;
  }
  const char* const inASystem = R"(
      "sys": {"$type": "System", "b": {"$type": "Body"}, "g": {"$type": "Graphic", "body": "@b"}})";
  EXPECT_THAT(Query({inASystem}, {"Body", "Graphic"}), ElementsAre("sys.b", "sys.g"));
}

TEST_F(Hierarchy, FindsTheOwnerOfAnOutlineOnMarkersThroughItsFirstMarker) {
  Lines asked;
  standin::TheHost().childAskedFor = [&asked](std::string_view path, bool followReference) {
    asked.push_back(Concat(path, followReference ? " followed" : ""));
  };
  const Lines found = Query({R"("a": {"$type": "Body"}, "m": {"$type": "Marker", "body": "@a"},
      "g": {"$type": "Graphic", "type": "Outline", "itype": "MARKER", "marker_0": "@m"})"},
                            {"Body", "Graphic"});
  // The host outlives this test and the callback holds a reference to the local list, so it is
  // removed before that list goes.
  standin::TheHost().childAskedFor = nullptr;
  EXPECT_THAT(found, ElementsAre("a", "g"));
  EXPECT_THAT(asked, HasLines({"marker_0 followed", "body"}));
  EXPECT_THAT(asked, testing::Not(testing::Contains(testing::StartsWith("marker_0."))));
}

TEST_F(Hierarchy, DumpsItselfOnlyWhenAsked) {
  // No type is asked for, as the query only has to build an index with the dump off and leave root
  // set.
  Query({R"("sys": {"$type": "System", "b": {"$type": "Body"}})"}, {});
  EXPECT_FALSE(std::filesystem::exists("log.txt"));
  OldPreModelHierarchyGenerator index(*root);
  // Has to be set before the build, which writes the file.
  index.dumpToLogFile = true;
  index.BuildHierarchy();
  EXPECT_EQ(ReadFile("log.txt"), "(Model) MODEL\n  (System) MODEL.sys\n    (Body) MODEL.sys.b\n");
}

}  // namespace
}  // namespace pks2inp
