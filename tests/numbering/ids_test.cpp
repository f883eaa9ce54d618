/*
 * Checks how an entity's ID is made from its type's scheme, and when it comes from the pool that
 * starts at 70000000 instead. The tests write a model with the builders of NumberingTest, run the
 * numbering once and compare the IDs in the order that Values lists them. The later ones are about
 * order: IDs follow the hierarchy even where the host asks for them in another, so evaluating one
 * ID can first evaluate those before it.
 */
#include "tests/numbering/numbering_test.h"

namespace pks2inp {
namespace {

using EntityIds = NumberingTest;

// Entity e has number 15 and lies in system 2, as the model itself is 1. So "112EExxS" gives 112,
// 15, 00 and 2. B is the body's number and b its ID, so "BbbP" gives 7, 77 and the point's 6. P is
// 9 where there is no point and 0 where the origin is an object that is not one. A scheme value
// above 4294967295 goes to the pool and does not wrap: 18446744073709551617 is 2^64 + 1 and must
// not become 1.
TEST_F(EntityIds, EachSchemeFieldHoldsItsProperty) {
  const struct {
    const char* type;
    const char* members;
    const char* scheme;
    const char* id;
  } cases[] = {
      {"Curve", "", "", "302015"},
      {"Curve", "", "112EEExxSE", "70000000"},  // 15 is too long for the last field
      {"Curve", "", "112EExxS", "11215002"},
      {"Curve", "", "USE_POOL", "70000000"},
      {"Curve", "", "USE_GRAPHICS_POOL", "70000000"},
      {"Curve", "", "4294967295", "4294967295"},
      {"Curve", "", "4294967296", "70000000"},
      {"Curve", "", "18446744073709551617", "70000000"},
      {"Curve", "", "00000000001III", "1000"},
      {"Curve", "", "1IIIIIIIII", "1000000000"},
      {"Curve", R"("b1": "@body", "i": "@marker")", "1BbPmm", "100944"},
      {"Point", "", "1PP", "115"},
      {"Body", "", "1BB", "115"},
      {"Marker", R"("body": "@body", "origin": "@point")", "BbbP", "7776"},
      {"Marker", R"("origin": {"x": 0, "num": 3})", "1BP", "100"},
      {"Joint", R"("b1": "@body", "origin": "@point", "i": {"id": 8})", "BPm", "768"},
      {"Joint", R"("b1": "text", "origin": 5)", "1BPm", "1090"},
      {"Output", R"("b1": "@body", "p1": "@point")", "bbP", "776"},
      {"Motion", R"("jt": "@motion")", "1B", "17"},
      {"Motion", R"("jt": "@e")", "1Bb", "100"},
      {"Motion", R"("jt": "@ring1")", "1Bb", "100"},
  };
  // A motion finds its body through jt, which may lead to another motion, so @motion reaches body
  // 7 by way of the joint. The rings never reach a joint: ring1 leads into a loop of ring2 and
  // ring3 that does not come back to ring1, so comparing with the start alone would not end the
  // search. Both B and b are then 0.
  for (const auto& c : cases) {
    Number({Scheme(c.type, c.scheme), Fixed("body", "Body", "7", "77"),
            Fixed("point", "Point", "6", "66"), Fixed("marker", "Marker", "4", "44"),
            Object("joint", "Joint", {R"("b1": "@body")"}),
            Object("motion", "Motion", {R"("jt": "@joint")"}),
            Object("ring1", "Motion", {R"("jt": "@ring2")"}),
            Object("ring2", "Motion", {R"("jt": "@ring3")"}),
            Object("ring3", "Motion", {R"("jt": "@ring2")"}),
            Entity("s", "System", {Fixed("e", c.type, "15", "null", {c.members})})});
    EXPECT_EQ(Values("id", "s.e"), c.id) << c.type << ' ' << c.scheme << ' ' << c.members;
  }
}

// Both markers name the same point. The one in the pair gets its number, 1, as the last digit, and
// the one in the joint gets 9.
TEST_F(EntityIds, AMarkerThatIsOnlyNamedLikeASideHasNoPoint) {
  const JsonMembers sides = {Entity("l", "Marker", {R"("origin": "@point")"})};
  Number({Scheme("Marker", "EP"), Entity("point", "Point"), Object("p", "MarkerPair", sides),
          Entity("j", "Joint", sides)});
  EXPECT_EQ(Values("id", "p.l j.l"), "11 29");
}

TEST_F(EntityIds, FreeDigitsTakeTheFirstValueThatIsNeitherUsedNorAvoided) {
  JsonMembers model = {Scheme("Point", "EIIEI"), Avoid("Id", "Point", 50200, 50700),
                       Fixed("set", "Point", "9", "50151"), Fixed("other", "Point", "6", "null")};
  for (const char* name : {"a", "b", "c", "d", "e"}) {
    model.push_back(Fixed(name, "Point", "5", "null"));
  }
  Number(model);
  EXPECT_EQ(Values("id", "other a b c d e"), "60060 50050 50757 50858 50959 70000000");

  // As an unsigned number -2 is 4294967294, so 4294967295 is the one point ID left. Point a takes
  // it, and b finds nothing in the pool either.
  Number({Scheme("Point", "4IIIIIIIII"), Avoid("Id", "Point", 1, -2), Entity("a", "Point"),
          Entity("b", "Point"), Scheme("Curve", "IIIIIIIIII"), Avoid("Id", "Curve", 0, 0),
          Entity("c", "Curve")});
  EXPECT_EQ(Values("id", "a b c"), "4294967295 0 70000000");
}

// The marker comes last but one in the model and still gets the first pool ID. The pool then skips
// 70000002 to 70000009 as avoided and 70000010 as taken by early, so avoided gets 70000011. Two
// types may share the ID 8, two joints may not. A type that is not known keeps its 0.
TEST_F(EntityIds, RefusedIdsComeFromOnePoolMarkersFirst) {
  Number({Avoid("Id", "Point", 70000002, 70000009), Avoid("Id", "Point", 5, 5),
          Fixed("a", "Joint", "1", "8"), Fixed("twin", "Joint", "2", "8"),
          Fixed("early", "Point", "1", "70000010"), Fixed("avoided", "Point", "2", "5"),
          Fixed("otherType", "Point", "3", "8"), Fixed("long", "Joint", "1000", "null"),
          Fixed("zero", "Marker", "1", "0"), Fixed("unknown", "Gadget", "1", "0")});
  EXPECT_EQ(Values("id", "zero a twin early avoided otherType long unknown"),
            "70000000 8 70000001 70000010 70000011 8 70000012 0");
}

// The range from 3 to the last ID covers the start of the pool, so the search goes on from the
// bottom, leaves out 0 and finds 1 and 2. The marker that got nothing has not used up 70000000,
// which goes to the joint.
TEST_F(EntityIds, ThePoolJumpsOverARangeToTheEndAndGivesZeroWhenNothingIsLeft) {
  Number({Avoid("Id", "Marker", 0, -1), Avoid("Id", "Point", 3, -1), Entity("m", "Marker"),
          Fixed("j", "Joint", "1", "0"), Entity("a", "Point"), Entity("b", "Point"),
          Entity("c", "Point"), Entity("d", "Point")});
  EXPECT_EQ(Values("id", "m j a b c d"), "0 70000000 1 2 0 0");
}

// The host starts at the top of the file, which here is the end of the hierarchy.
TEST_F(EntityIds, AreGivenInHierarchyOrderHoweverLongTheWayBack) {
  // Point s.p is asked for first but stands last, so its ID depends on 20000 others that have none
  // yet.
  JsonMembers model = {Scheme("Point", "USE_POOL"), Entity("s", "System", {Entity("p", "Point")})};
  for (int i = 0; i < 20000; ++i)
    model.push_back(Object(Concat('p', i), "Point", {R"("id": null)"}));
  Number(model);
  EXPECT_EQ(Values("id", "p0 p1 p19999 s.p"), "70000000 70000001 70019999 70020000");
}

// The hierarchy order is a, b, s.o. The way back from s.o passes b and stops at a, so b draws
// first and a, though it stands first, draws last.
TEST_F(EntityIds, TheWayBackEndsAtTheSecondIdOfABodyForceOutput) {
  const char* bodyForce =
      R"("id2": null, "type": "FORCE", "subtype": "ENTITY", "ent_type": "BODY")";
  Number({Scheme("Output", "USE_POOL"), Entity("s", "System", {Entity("o", "Output")}),
          Entity("a", "Output", {bodyForce}), Entity("b", "Output")});
  EXPECT_EQ(Values("id", "b s.o a"), "70000000 70000001 70000002");
}

// The ID of a is 1, its number 1 and then the eight digits of b's ID. Since b would have to wait
// for a, which is not finished, it gets 70000000 from the pool.
TEST_F(EntityIds, AnIdWhosePredecessorIsInErrorComesFromThePool) {
  // While a is evaluated, it asks for the ID of b, which comes after it.
  Number({Scheme("Joint", "1Emmmmmmmm"), Entity("a", "Joint", {R"("i": "@b")"}),
          Entity("b", "Joint")});
  EXPECT_EQ(Values("id", "a b"), "1170000000 70000000");
}

}  // namespace
}  // namespace pks2inp
