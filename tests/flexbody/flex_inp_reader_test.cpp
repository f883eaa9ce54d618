#include "flexbody/flex_inp_reader.h"

#include "tests/support/host_test.h"
#include "text/text.h"

namespace pks2inp {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class InpReader : public HostTest {
 protected:
  static FlexInpReader Parse(std::string_view text, bool isCMS = true) {
    WriteFile("body.inp", text);
    FlexInpReader reader("body.inp");
    EXPECT_TRUE(reader.ParseInpFile(isCMS)) << reader.errorText;
    return reader;
  }
};

auto IsNode(std::uint32_t id, float x, float y, float z) {
  return FieldsAre(id, ElementsAre(x, y, z));
}

std::string MissingSet(std::string_view name) {
  return Concat("NSET \"", name,
                "\" specified to contain interface nodes, but it does not exist in INP file. NSET "
                "will be ignored.");
}

TEST_F(InpReader, NodeLinesAreReadUnderTheNodeKeywordOnly) {
  const FlexInpReader reader = Parse(
      "99, 0, 0, 0\r\n"
      " \t*Node, NSET=all\r\n"
      "  7 ,\t+1.5 , -2e1,.25\r\n"
      "  ** a comment ends no block\r\n"
      " \t\r\n"
      "-1, 1.5, 2\n"
      "3000000000, 1,, x=3, 4\n"
      "*NODE OUTPUT\n"
      "98, 0, 0, 0\n"
      "*node\n"
      "1, inf, 1e-999, 3\n"
      "2, 4, 5, 6");
  EXPECT_THAT(reader.nodes,
              ElementsAre(IsNode(7, 1.5, -20, 0.25), IsNode(4294967295, 1.5, 2, 0),
                          IsNode(3000000000, 1, 0, 0), IsNode(1, 0, 0, 3), IsNode(2, 4, 5, 6)));
  EXPECT_THAT(reader.warnings,
              ElementsAre("Too few values specified for a node on line 6. Zero will be specified "
                          "for any coordinates missing.",
                          "Too many values specified for a node on line 7."));
}

TEST_F(InpReader, LinesAreWholeWhateverTheirLengthAndPlaceInTheFile) {
  std::string text = "*NODE\n";
  for (int id = 1; id <= 20000; ++id) text += Concat(id, ", ", id, ", 0, -", id, "\r\n");
  text += "*RETAINED NODAL DOFS\nlong\n*NSET, NSET=long\n";
  for (int id = 1; id <= 50000; ++id) text += Concat(id, ", ");
  const FlexInpReader reader = Parse(text + "\n*END STEP");
  ASSERT_EQ(reader.nodes.size(), 20000U);
  for (int id = 1; id <= 20000; ++id) {
    const auto x = static_cast<float>(id);
    ASSERT_THAT(reader.nodes[id - 1], IsNode(id, x, 0, -x));
  }
  EXPECT_EQ(reader.interfaceNodes.size(), 50000U);
  EXPECT_THAT(reader.warnings, IsEmpty());
}

TEST_F(InpReader, InterfaceNodesOfASubstructureAreItsRetainedNodes) {
  const struct {
    const char* text;
    std::vector<std::uint32_t> ids;
    Lines warnings;
  } cases[] = {
      {"9, 1, 6\nA, 1, 3\n*Nset, nset = A\n5, 9", {5, 9}},
      {"5, 1, 6\na, 1, 3\n*NSET, NSET=A\n9", {5}, {MissingSet("a")}},
      {"A\n*NODE, NSET=A\n9, 0, 0, 0", {}, {MissingSet("A")}},
      {"A\nC\n*NSET, NSET=A\n1e5, B\n*NSET, NSET=B\nD, 2",
       {2},
       {MissingSet("1e5"), MissingSet("D"), MissingSet("C")}},
      {"\n, 1, 6\nA\n\n*NSET, NSET=A\n3,, 4,\n\n", {3, 4}},
      {"A\n*NSET, NSET=A\n1\n*NSET, NSET=B\n2\n*NSET, NSET=A\n3", {1, 3}},
      {"A\n*NSET, NSET=A\n1, A, B\n*NSET, NSET=B\n2, A", {1, 2}},
      {"A\n*NSET, generate, NSET=A\n1, 3\n10, 15, 2,\n20, 21,\n*NSET, NSET=A\n30, 33",
       {1, 2, 3, 10, 12, 14, 20, 21, 30, 33}},
      {"A\n*NSET, NSET=A, GENERATE\n4294967290, 4294967295, 4", {4294967290, 4294967294}},
  };
  for (const auto& [text, ids, warnings] : cases) {
    const FlexInpReader reader = Parse(Concat("*Retained Nodal Dofs\n", text));
    EXPECT_EQ(reader.interfaceNodes, ids) << text;
    EXPECT_EQ(reader.warnings, warnings) << text;
  }
}

TEST_F(InpReader, ABadRangeIsSkippedWithAWarningThatGivesItsLine) {
  const FlexInpReader reader = Parse(
      "*NSET, NSET=A, GENERATE\n5, 4\n1, 5, 0\n1, 5, -1\n0, 10000000\n, 5\n7, 7\n"
      "*NSET, NSET=unused, GENERATE\n1, 10000000\n*RETAINED NODAL DOFS\nA\n");
  EXPECT_THAT(reader.interfaceNodes, ElementsAre(7));
  const auto skipped = [](std::string_view why) {
    return Concat("The GENERATE range on line ", why, ". The range will be ignored.");
  };
  EXPECT_THAT(
      reader.warnings,
      ElementsAre(skipped("2 runs backwards"), skipped("3 has a step below 1"),
                  skipped("4 has a step below 1"), skipped("5 holds more than 10000000 nodes"),
                  skipped("6 lacks its first or last node")));
}

TEST_F(InpReader, OverlappingRangesCostNoMoreThanTheirDistinctIds) {
  const std::string head = "*RETAINED NODAL DOFS\nA\n*NSET, NSET=A, GENERATE\n";
  EXPECT_THAT(Parse(head + "5, 11, 3\n2, 8, 3\n3, 6, 3\n2, 3\n5, 5, 3\n").interfaceNodes,
              ElementsAre(2, 3, 5, 6, 8, 11));
  std::string text = head;
  for (int first = 1; first <= 1000; ++first) text += Concat(first, ", 20000\n");
  EXPECT_LT(Parse(text).interfaceNodes.capacity(), 40000U);
}

TEST_F(InpReader, ADeepChainOfSetsThatNameEachOtherTwiceEnds) {
  constexpr int kDepth = 50000;
  std::string text = "*RETAINED NODAL DOFS\nS0\n";
  for (int i = 0; i < kDepth; ++i)
    text += Concat("*NSET,NSET=S", i, "\nS", i + 1, ",S", i + 1, '\n');
  EXPECT_THAT(Parse(Concat(text, "*NSET,NSET=S", kDepth, "\n8\n")).interfaceNodes, ElementsAre(8));
}

TEST_F(InpReader, OnlyAMeshFileUsesTheAttachmentSet) {
  const char* const text =
      "*RETAINED NODAL DOFS\n1\n*NSET, NSET=pelorin_attachment_nodes\n2, B\n*NSET, NSET=B\n3\n";
  EXPECT_THAT(Parse(text, true).interfaceNodes, ElementsAre(1));
  EXPECT_THAT(Parse(text, false).interfaceNodes, ElementsAre(2, 3));
  EXPECT_FALSE(Parse("*NSET, NSET=PELORIN_ATTACHMENT_NODES\n2\n", false).attachmentSetFound);
}

TEST_F(InpReader, TheTypeNumberFollowsTheFirstCharacterOfTheLastType) {
  const std::pair<const char*, int> cases[] = {
      {"type = Z12", 12}, {"TYPE=3", 0}, {"TYPE", 0}, {"TYPE=Z1, TYPE=Z2", 2}};
  for (const auto& [parameters, number] : cases) {
    const FlexInpReader reader = Parse(Concat("*Substructure Generate, ", parameters));
    EXPECT_TRUE(reader.hasType) << parameters;
    EXPECT_EQ(reader.typeNumber, number) << parameters;
  }
}

}  // namespace
}  // namespace pks2inp
