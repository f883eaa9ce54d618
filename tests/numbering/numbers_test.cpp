/*
 * Checks the numbers that a run gives to entities, and through the IDs how system, side and number
 * combine. Entities are counted from 1 for each type within a system, and the tests vary what the
 * count passes over: numbers set by the user, avoid ranges, inactive entities and types that are
 * not known. The model has number 1, so its own entities have IDs such as 301002 and the first
 * system inside it is 2.
 */
#include "tests/numbering/numbering_test.h"

namespace pks2inp {
namespace {

using EntityNumbers = NumberingTest;

// An Analysis counts as a system, so it takes 3 between s and t and starts new counts for its own
// markers. Systems and data sets get a number but the ID 0.
TEST_F(EntityNumbers, CountPerTypeAndSystemWhileSystemsShareOneSequence) {
  Number({Entity("s", "System",
                 {Entity("inner", "Analysis", {Entity("a", "Marker")}), Entity("a", "Marker"),
                  Entity("b", "Marker")}),
          Entity("a", "Marker"), Entity("p", "Point"), Entity("b", "Marker"), Entity("t", "System"),
          Entity("d", "DataSet")});
  EXPECT_EQ(Values("num", "a b p d s.a s.b s.inner.a"), "1 2 1 1 1 2 1");
  EXPECT_EQ(Values("num", "s s.inner t"), "2 3 4");
  EXPECT_EQ(Values("id", "b s.b s.inner.a s d"), "301002 302002 303001 0 0");
}

// The user's numbers are kept even when two are the same. Numbers 2 and 3 are set here, so b gets
// 4, while system s is not affected and counts 1, 2.
TEST_F(EntityNumbers, PassOverThoseThatTheUserSetInTheSameSystem) {
  Number({Entity("a", "Point"), Entity("b", "Point"), Fixed("c", "Point", "2", "null"),
          Fixed("d", "Point", "2", "null"), Fixed("e", "Point", "3", "null"),
          Entity("s", "System", {Entity("a", "Point"), Entity("b", "Point")})});
  EXPECT_EQ(Values("num", "a b c d e s.a s.b"), "1 4 2 2 3 1 2");
}

// The overlapping ranges leave out 2 to 12, and another one leaves out 14, which gives 1, 13 and
// 15. The range from 20 to 1 is empty; read backwards it would have taken 1 away. A user's 3 stays
// although it is avoided. Type names must match in case, and ID ranges do not touch numbers.
TEST_F(EntityNumbers, PassOverTheAvoidRangesOfTheirTypeOnly) {
  Number({Avoid("Num", "Point", 10, 12), Avoid("Num", "Point", 2, 4), Avoid("Num", "Point", 6, 7),
          Avoid("Num", "Point", 3, 9), Avoid("Num", "Point", 14, 14), Avoid("Num", "Point", 20, 1),
          Avoid("Num", "vector", 1, 5), Avoid("Id", "Vector", 1, 5), Entity("a", "Point"),
          Entity("b", "Point"), Entity("c", "Point"), Fixed("d", "Point", "3", "null"),
          Entity("v", "Vector")});
  EXPECT_EQ(Values("num", "a b c d v"), "1 13 15 3 1");
}

// An end of -1 means 4294967295, the last number there is.
TEST_F(EntityNumbers, AreZeroWhenAnAvoidRangeLeavesNone) {
  Number({Avoid("Num", "Point", 2, -1), Avoid("Num", "Vector", 0, -1), Entity("a", "Point"),
          Entity("b", "Point"), Entity("c", "Point"), Entity("v", "Vector"),
          Fixed("w", "Vector", "0", "null")});
  EXPECT_EQ(Values("num", "a b c v"), "1 0 0 0");
}

// Point q.l has its 7 from the user, so q.r is counted on its own and gets 2. The first digit of
// the ID tells the sides apart: 1 left, 2 right, 3 single.
TEST_F(EntityNumbers, TheRightSideOfAPairSharesAComputedLeftNumber) {
  Number({Object("p", "PointPair", {Entity("l", "Point"), Entity("r", "Point")}),
          Object("q", "PointPair", {Fixed("l", "Point", "7", "null"), Entity("r", "Point")}),
          Entity("c", "Point")});
  EXPECT_EQ(Values("num", "p.l p.r q.l q.r c"), "1 1 7 2 3");
  EXPECT_EQ(Values("id", "p.l p.r q.l q.r c"), "101001 201001 101007 201002 301003");
}

// An inactive entity does not block its number or ID either: b.cm gets 1 and 301001 although set
// holds both. The frame exception needs a body or a body pair as parent, so j.cm gets 0. Entities
// in an inactive system get nothing, and t takes the 2 that s would have had.
TEST_F(EntityNumbers, InactiveEntitiesAreLeftOutExceptTheFramesOfABody) {
  const std::string frames = Object(
      "im", "MarkerPair", {Entity("l", "Marker", {kInactive}), Entity("r", "Marker", {kInactive})});
  Number({Entity("off", "Marker", {kInactive}), Fixed("set", "Marker", "1", "301001", {kInactive}),
          Entity("b", "Body", {Entity("cm", "Marker", {kInactive})}),
          Object("p", "BodyPair", {Entity("l", "Body"), Entity("r", "Body"), frames}),
          Entity("j", "Joint", {Entity("cm", "Marker", {kInactive})}),
          Entity("s", "System", {kInactive, Entity("m", "Marker")}), Entity("t", "System")});
  EXPECT_EQ(Values("num", "off set b.cm p.im.l p.im.r j.cm s s.m t"), "0 1 1 2 2 0 0 0 2");
  EXPECT_EQ(Values("id", "off set b.cm s.m"), "0 301001 301001 0");
}

// The file is found by replacing the last extension of the writer's path, with either kind of
// slash. Text after # is ignored, so Note stays unknown. Naming PolyBeam and System in it changes
// nothing: beams still use the scheme spelled "Polybeam", and s still gets 2.
TEST_F(EntityNumbers, TemplatesBesideTheWriterAddTypesButReplaceNone) {
  const JsonMembers model = {Entity("g", "Gadget"),    Scheme("Gadget", "8EE"),
                             Entity("n", "Note"),      Entity("s", "System"),
                             Entity("b", "PolyBeam"),  Scheme("Polybeam", "5EE"),
                             Scheme("PolyBeam", "6EE")};
  Number(model, "./my.writer.dll");
  EXPECT_EQ(Values("id", "g n b"), "0 0 501");

  WriteFile("my.writer.dqv", "Gadget # Note\nPolyBeam System\n");
  Number(model, ".\\my.writer.dll");
  EXPECT_EQ(Values("id", "g n b"), "801 0 501");
  EXPECT_EQ(Values("num", "s"), "2");
}

}  // namespace
}  // namespace pks2inp
