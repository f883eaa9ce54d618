/*
 * Feeds small INP texts to FlexInpReader and checks the nodes, interface nodes and warnings it
 * gathers. Parse and ParseError write the text to a file, read it back and return the reader or
 * its error. The flag passed to ParseInpFile decides where interface nodes come from: the retained
 * nodes of a substructure, or the attachment set of a mesh. Many tests compare what the reader
 * takes with what the solver would take, and expect a warning with a line number where the two
 * differ, so a line added to a text shifts the numbers expected below it.
 */
#include "flexbody/flex_inp_reader.h"

#include <limits>

#include "tests/support/host_test.h"
#include "text/text.h"

namespace pks2inp {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class InpReader : public HostTest {
 protected:
  // Overwrites the same file on each call. The returned reader carries its own results, so several
  // of them can be compared in one test. A failed parse is reported with its error text but does
  // not stop the test.
  static FlexInpReader Parse(std::string_view text, bool isCMS = true) {
    WriteFile("body.inp", text);
    FlexInpReader reader("body.inp");
    EXPECT_TRUE(reader.ParseInpFile(isCMS)) << reader.errorText;
    return reader;
  }

  // Expects the parse to fail, and reads the text as a substructure. The input is printed if the
  // parse succeeds after all.
  static std::string ParseError(std::string_view text) {
    WriteFile("body.inp", text);
    FlexInpReader reader("body.inp");
    EXPECT_FALSE(reader.ParseInpFile(true)) << text;
    return reader.errorText;
  }
};

// Relies on a node having exactly two members, the id and its three coordinates, and compares the
// floats exactly.
auto IsNode(std::uint32_t id, float x, float y, float z) {
  return FieldsAre(id, ElementsAre(x, y, z));
}

std::string MissingSet(std::string_view name) {
  return Concat("NSET \"", name,
                "\" specified to contain interface nodes, but it does not exist in INP file. NSET "
                "will be ignored.");
}

TEST_F(InpReader, NodeLinesAreReadUnderTheNodeKeywordOnly) {
  // The lines of 99 and 98 stand before any keyword and under *NODE OUTPUT, so neither is a node.
  // Blank lines and comments leave the block open, and the last line counts without a line break.
  // An empty field, the text x=3 and the tiny 1e-999 all read as 0.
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
      "1, 0, 1e-999, 3\n"
      "2, 4, 5, 6");
  // The id -1 wraps around to the largest 32-bit number, 4294967295, and 3000000000 must not be
  // cut to a signed range.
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
  // Line lengths grow with the id, so line ends fall at ever different places of whatever block
  // the file is read in.
  for (int id = 1; id <= 20000; ++id) text += Concat(id, ", ", id, ", 0, -", id, "\r\n");
  text += "*RETAINED NODAL DOFS\nlong\n*NSET, NSET=long\n";
  // All 50000 members stand in one line of more than 300000 characters. A line cut anywhere would
  // split an id or lose the rest.
  for (int id = 1; id <= 50000; ++id) text += Concat(id, ", ");
  const FlexInpReader reader = Parse(text + "\n*END STEP");
  // Has to stop the test on a wrong count, because the loop below indexes the nodes by id.
  ASSERT_EQ(reader.nodes.size(), 20000U);
  for (int id = 1; id <= 20000; ++id) {
    // A float holds integers up to 2^24 exactly, so these coordinates can be compared without a
    // tolerance.
    const auto x = static_cast<float>(id);
    ASSERT_THAT(reader.nodes[id - 1], IsNode(id, x, 0, -x));
  }
  EXPECT_EQ(reader.interfaceNodes.size(), 50000U);
  EXPECT_THAT(reader.warnings, IsEmpty());
}

TEST_F(InpReader, InterfaceNodesOfASubstructureAreItsRetainedNodes) {
  // Each retained line starts with a node or a set name, and the numbers after it are not nodes.
  // The result is ascending and free of duplicates: 9 and the set of 5 and 9 give 5, 9. A name
  // within a set is followed at once, so D is reported before C. The text 1e5 is a name and not a
  // number. In a range, 10 to 15 by 2 ends at 14. From 4294967294 a further step of 4 would wrap
  // around to 2, so the range must end before it.
  const struct {
    const char* text;
    std::vector<std::uint32_t> ids;
    Lines warnings;
  } cases[] = {
      {"9, 1, 6\nA, 1, 3\n*Nset, nset = A\n5, 9", {5, 9}},
      {"5, 1, 6\nb, 1, 3\n*NSET, NSET=A\n9", {5}, {MissingSet("b")}},
      {"A\nC\n*NSET, NSET=A\n1e5, B\n*NSET, NSET=B\nD, 2",
       {2},
       {MissingSet("1e5"), MissingSet("D"), MissingSet("C")}},
      {"\n, 1, 6\nA\n\n*NSET, NSET=A\n3,, 4,\n\n", {3, 4}},
      {"A\n*NSET, NSET=A\n1\n*NSET, NSET=B\n2\n*NSET, NSET=A\n3", {1, 3}},
      {"A\n*NSET, NSET=A\n1, A, B\n*NSET, NSET=B\n2, A", {1, 2}},
      {"A\n*NSET, generate, NSET=A\n1, 3\n10, 15, 2,\n20, 21,\n*NSET, NSET=A\n30, 33",
       {1, 2, 3, 10, 12, 14, 20, 21, 30, 33}},
      {"A\n*NSET, NSET=A, GENERATE\n4294967290, 4294967295, 4", {4294967290, 4294967294}},
      // A step of as much as the largest id leaves the first node alone.
      {"A\n*NSET, NSET=A, GENERATE\n1, 4294967295, 4294967295\n7, 9, 99999999999", {1, 7}},
  };
  for (const auto& [text, ids, warnings] : cases) {
    const FlexInpReader reader = Parse(Concat("*Retained Nodal Dofs\n", text));
    EXPECT_EQ(reader.interfaceNodes, ids) << text;
    EXPECT_EQ(reader.warnings, warnings) << text;
  }
}

// The solver takes a label in quotes as written, and any other in upper case. The warnings print a
// name in quotes without them.
TEST_F(InpReader, ASetThatOnlyTheSolverWouldFindIsNamedWithBothSpellings) {
  // Takes the name as it was asked for with its line, then the set that the solver would find with
  // the line of its keyword.
  const auto solverTakes = [](std::string_view asked, int line, std::string_view set, int setLine) {
    return Concat("NSET \"", asked, "\" specified on line ", line,
                  " to contain interface nodes does not exist in INP file as written; the solver "
                  "would take NSET \"",
                  set, "\" of line ", setLine, " for it. NSET will be ignored.");
  };
  // In the second case the solver reads the quoted A and the plain A as one name, and turns the
  // plain b into B, which matches the quoted B. The quoted a stays in lower case and matches
  // nothing, so it gets the ordinary message, quotes included. The reader itself compares the
  // spelling as written.
  const std::pair<const char*, Lines> cases[] = {
      {"*NSET, NSET=Ret\n1\n*RETAINED NODAL DOFS\nRET, 1, 6\n", {solverTakes("RET", 4, "Ret", 1)}},
      {"*RETAINED NODAL DOFS\n\"A\"\n\"a\"\nb\n*NSET, NSET=A\n1\n*NSET, NSET=\"B\"\n2\n",
       {solverTakes("A", 2, "A", 5), MissingSet("\"a\""), solverTakes("b", 4, "B", 7)}},
      // Of the sets that are one to the solver, the first in the file is named.
      {"*NSET, NSET=top\nHUB\n*NODE, NSET=hub\n1, 0, 0, 0\n*NSET, NSET=Hub\n2\n*NSET, NSET=hub\n3\n"
       "*RETAINED NODAL DOFS\ntop\n",
       {solverTakes("HUB", 2, "hub", 3)}},
  };
  for (const auto& [text, warnings] : cases) {
    const FlexInpReader reader = Parse(text);
    // Although the solver would find these sets, the reader takes no node from them.
    EXPECT_THAT(reader.interfaceNodes, IsEmpty()) << text;
    EXPECT_EQ(reader.warnings, warnings) << text;
  }
}

// The solver adds up the sets that it reads as one name; the reader takes the one of that spelling.
TEST_F(InpReader, ASetThatTwoSpellingsMakeIsNamedWhereOneIsTaken) {
  const FlexInpReader reader = Parse(
      "*NSET, NSET=Ret\n1\n*NSET, NSET=RET\n2\n*NSET, NSET=rEt\n*NSET, NSET=\"Ret\"\n3\n"
      "*RETAINED NODAL DOFS\nRET\nRET\n");
  EXPECT_THAT(reader.interfaceNodes, ElementsAre(2));
  EXPECT_THAT(reader.warnings,
              ElementsAre("NSET \"RET\" specified on line 9 to contain interface nodes will be "
                          "taken as written; the solver would add NSET \"Ret\" of line 1 to it. "
                          "NSET \"Ret\" will be ignored."));
  // Where each spelling is asked for, even through another set, the solver's nodes are all taken.
  const FlexInpReader both = Parse(
      "*NSET, NSET=Ret\n1\n*NSET, NSET=RET\n2\nmore\n*NSET, NSET=more\nRet\n"
      "*RETAINED NODAL DOFS\nRET\n");
  EXPECT_THAT(both.interfaceNodes, ElementsAre(1, 2));
  EXPECT_THAT(both.warnings, IsEmpty());
}

TEST_F(InpReader, TheNodeKeywordPutsItsNodesIntoItsSet) {
  // Node 3 stands under a *NODE without a set and stays out. The later *NODE with the same set
  // name adds node 4 to the earlier two.
  const FlexInpReader reader = Parse(
      "*RETAINED NODAL DOFS\nretained\n*NODE, NSET=retained\n1, 0, 0, 0\n2, 0, 0, 0\n"
      "*NODE\n3, 0, 0, 0\n*Node, nset=retained\n4, 1, 1, 1\n");
  EXPECT_THAT(reader.interfaceNodes, ElementsAre(1, 2, 4));
  EXPECT_THAT(reader.warnings, IsEmpty());
  // In a mesh the attachment set may come from *NODE as well as from *NSET.
  EXPECT_TRUE(
      Parse("*NODE, NSET=pelorin_attachment_nodes\n5, 0, 0, 0\n", false).attachmentSetFound);
}

TEST_F(InpReader, AKeywordLineThatEndsWithACommaGoesOnInTheNextLine) {
  const FlexInpReader reader = Parse(
      "*SUBSTRUCTURE GENERATE, TYPE=Z1, \n"
      "** a comment between\n"
      " LIBRARY=arm,\n"
      "OVERWRITE\n"
      "*RETAINED NODAL DOFS\nA\n"
      "*NSET,\nNSET=A,\nGENERATE\n1, 5, 2\n"
      "*NODE,\n"
      "*NSET, NSET=B\n7, 0, 0, 0\n"
      "*NODE,\n NSET=C\n8, 1, 2\n");
  // The type, the library and the range parameter each stand at a different place of a continued
  // line, so these results show that no part was dropped. The range 1, 5, 2 gives 1, 3 and 5.
  EXPECT_EQ(reader.typeNumber, 1);
  EXPECT_TRUE(reader.hasLibrary);
  EXPECT_EQ(reader.library, "arm");
  EXPECT_THAT(reader.interfaceNodes, ElementsAre(1, 3, 5));
  // A keyword line goes on no other keyword line: 7 is a member of B, not a node.
  EXPECT_THAT(reader.nodes, ElementsAre(IsNode(8, 1, 2, 0)));
  EXPECT_THAT(reader.warnings,
              ElementsAre("Too few values specified for a node on line 16. Zero will be specified "
                          "for any coordinates missing."));
}

TEST_F(InpReader, EachKeywordThatTheSolverAppliesAndTheReaderDoesNotIsWarnedOf) {
  // Some lines are there to show what stays quiet: SYSTEM=R is rectangular already, an *INSTANCE
  // without data lines moves nothing, and *NODE OUTPUT and *NSETS are other keywords. The solver
  // ignores blanks in a keyword, so *N FILL is warned of as *NFILL.
  const std::pair<const char*, Lines> cases[] = {
      {"*NODE, SYSTEM=C\n1, 10., 90., 5.\n*Node, system = s\n2, 1., 0., 0.\n*NODE, SYSTEM=R\n",
       {"The *NODE on line 1 gives cylindrical coordinates, which will be read as x, y and z.",
        "The *NODE on line 3 gives spherical coordinates, which will be read as x, y and z."}},
      {"*SYSTEM\n0., 0., 0., 0., 1., 0.\n-1., 0., 0.\n*NODE\n1, 0, 0, 0\n",
       {"The *SYSTEM on line 1 will be ignored: the nodes after it will be read as if given in "
        "global coordinates."}},
      // A keyword line that goes on in the next lines is named by its first.
      {"** note\n*NODE,\n** note\nSYSTEM=C\n1, 10., 90., 5.\n*NSET, NSET=ends,\nELSET=rod\n",
       {"The *NODE on line 2 gives cylindrical coordinates, which will be read as x, y and z.",
        "The *NSET on line 6 will lack the nodes of the elements that it names: elements are not "
        "read."}},
      {"*NODE, NSET=all, INPUT=\"all nodes.inp\"\n*INCLUDE, INPUT=\"more nodes.inp\"\n",
       {"The *NODE on line 1 takes its nodes from \"all nodes.inp\", which is not read.",
        "The *INCLUDE on line 2 will be ignored: \"more nodes.inp\" is not read."}},
      {"*NGEN, NSET=arc\n1, 9\n*NCOPY, CHANGE NUMBER=100, OLD SET=arc\n*N FILL\nA, B\n*nmap, "
       "NSET=arc\n",
       {"The *NGEN on line 1 will be ignored: the nodes that it makes or moves are not read.",
        "The *NCOPY on line 3 will be ignored: the nodes that it makes or moves are not read.",
        "The *NFILL on line 4 will be ignored: the nodes that it makes or moves are not read.",
        "The *NMAP on line 6 will be ignored: the nodes that it makes or moves are not read."}},
      {"*NSET, NSET=ends, ELSET=rod\n*NSET, NSET=tips, ELSET\nrod\n",
       {"The *NSET on line 1 will lack the nodes of the elements that it names: elements are not "
        "read.",
        "The *NSET on line 2 will lack the nodes of the elements that it names: elements are not "
        "read."}},
      {"*PART, NAME=a\n*NODE\n1, 0, 0, 0\n*END PART\n*PART, NAME=b\n*NODE\n1, 0, 0, 0\n*END PART\n"
       "*ASSEMBLY\n*INSTANCE, NAME=a1, PART=a\n*END INSTANCE\n*INSTANCE, NAME=b1, PART=b\n"
       "10., 0., 0.\n0., 0., 0., 0., 0., 1., 90.\n*END INSTANCE\n*END ASSEMBLY\n",
       {"The *PART on line 5 begins another part: its nodes will be merged by id with those of the "
        "parts before it.",
        "The *INSTANCE on line 12 will be ignored: its part is not translated or rotated."}},
      {"* NODE\n1, 0, 0, 0\n*N SET, NSET=A\n*RETAINED  NODAL DOFS\n*SUBSTRUCTURE\tGENERATE\n"
       "*NODE OUTPUT\n*NSETS\n",
       {"The keyword \"* NODE\" on line 1 will be ignored, although the solver reads it as *NODE.",
        "The keyword \"*N SET\" on line 3 will be ignored, although the solver reads it as *NSET.",
        "The keyword \"*RETAINED  NODAL DOFS\" on line 4 will be ignored, although the solver "
        "reads it as *RETAINED NODAL DOFS.",
        "The keyword \"*SUBSTRUCTURE\tGENERATE\" on line 5 will be ignored, although the solver "
        "reads it as *SUBSTRUCTURE GENERATE."}},
  };
  for (const auto& [text, warnings] : cases) EXPECT_EQ(Parse(text).warnings, warnings) << text;
  // The reader goes on as before.
  EXPECT_THAT(Parse(cases[0].first).nodes, ElementsAre(IsNode(1, 10, 90, 5), IsNode(2, 1, 0, 0)));
}

// A node that a system would place elsewhere is one that is read after it, before the next *SYSTEM.
TEST_F(InpReader, ASystemIsNamedOnlyWhereItWouldMoveANodeThatIsRead) {
  const std::string system =
      "The *SYSTEM on line 1 will be ignored: the nodes after it will be read as if given in "
      "global "
      "coordinates.";
  // A shifted origin such as 1e-3 moves nodes, but is named only if a node follows. A second
  // *SYSTEM without data lines goes back to the global axes. Points that give an axis count by
  // their direction: (2, 0, 0) with (5, 3, 0) is the global system, while 1e-9 off the axis is
  // not. Empty fields count as 0.
  const std::pair<const char*, bool> cases[] = {
      // what follows line 1; named
      {"0., 0., 1e-3\n*NODE\n1, 0, 0, 0\n", true},
      {"0., 0., 1e-3\n*NODE\n", false},
      {"0., 0., 1e-3", false},
      {"0., 0., 1e-3\n*SYSTEM\n*NODE\n1, 0, 0, 0\n", false},
      // The global axes, from points at any distance.
      {"0., 0., 0., 2., 0., 0.\n5., 3., 0.\n*NODE\n1, 0, 0, 0\n", false},
      {"0., 0., 0.\n0., 1., 0.\n*NODE\n1, 0, 0, 0\n", false},
      {",,\n*NODE\n1, 0, 0, 0\n", false},
      // Without a point in the x-y plane, the plane is the solver's choice.
      {"0., 0., 0., 1., 0., 0.\n*NODE\n1, 0, 0, 0\n", true},
      {"0., 0., 0., 1., 0., 0.\n0., 1., 1e-9\n*NODE\n1, 0, 0, 0\n", true},
      {"0., 0., 0., 1., 1e-9, 0.\n0., 1., 0.\n*NODE\n1, 0, 0, 0\n", true},
      {"0., 0., 0., -1., 0., 0.\n0., -1., 0.\n*NODE\n1, 0, 0, 0\n", true},
  };
  for (const auto& [text, named] : cases) {
    EXPECT_EQ(Parse(Concat("*SYSTEM\n", text)).warnings, named ? Lines{system} : Lines{}) << text;
  }
  // Once for each system, at its first node, and by any spelling that the solver reads.
  const FlexInpReader reader = Parse(
      "*SYSTEM\n1.\n*NODE\n1, 0, 0, 0\n2, 0, 0, 0\n*NODE\n3, 0, 0, 0\n* System\n, 1.\n*NODE\n"
      "4, 0, 0\n");
  EXPECT_THAT(reader.warnings,
              ElementsAre(system,
                          "The *SYSTEM on line 8 will be ignored: the nodes after it will be read "
                          "as if given in global coordinates.",
                          "Too few values specified for a node on line 11. Zero will be specified "
                          "for any coordinates missing."));
  EXPECT_EQ(reader.nodes.size(), 4U);
}

// Lines 1 to 5 define part a with a node and begin the assembly; line 6 places it.
TEST_F(InpReader, AnInstanceIsNamedOnlyWhereItWouldMoveANodeThatIsRead) {
  const std::string moved =
      "The *INSTANCE on line 6 will be ignored: its part is not translated or rotated.";
  // The first data line is a translation and the second a rotation about an axis, with the angle
  // as its last value. An angle of 0 therefore moves nothing, while 90 does. The last case has no
  // *END INSTANCE, so the end of the file must settle it too.
  const std::pair<const char*, bool> cases[] = {
      // the instance's data lines, and more; named
      {"0., 0., 0.\n*END INSTANCE\n", false},
      {"0., 0., 1e-3\n*END INSTANCE\n", true},
      {"*END INSTANCE\n", false},
      {"0., 0., 0.\n0., 0., 0., 0., 0., 1., 0.\n*END INSTANCE\n", false},
      {"0., 0., 0.\n0., 0., 0., 0., 0., 1., 90.\n*END INSTANCE\n", true},
      {"0., 0., 1e-3\n", true},
  };
  for (const auto& [text, named] : cases) {
    // The part is defined as a and placed as A, so the two names have to match without regard to
    // case.
    const std::string file =
        Concat("*PART, NAME=a\n*NODE\n1, 0, 0, 0\n*END PART\n*ASSEMBLY\n*INSTANCE, PART=A\n", text);
    EXPECT_EQ(Parse(file).warnings, named ? Lines{moved} : Lines{}) << text;
  }
  // Nodes of the instance's own are placed by it.
  EXPECT_THAT(Parse("*ASSEMBLY\n*INSTANCE, NAME=i, PART=c\n0., 0., 1.\n*NODE\n1, 0, 0, 0\n"
                    "*END INSTANCE\n")
                  .warnings,
              ElementsAre("The *INSTANCE on line 2 will be ignored: its part is not translated or "
                          "rotated."));
  // A part without a node, or one that the file lacks, places nothing that is read.
  EXPECT_THAT(Parse("*PART, NAME=b\n*END PART\n*ASSEMBLY\n*INSTANCE, PART=b\n0., 0., 1.\n"
                    "*END INSTANCE\n*INSTANCE, PART=c\n0., 0., 1.\n*END INSTANCE\n")
                  .warnings,
              IsEmpty());
}

TEST_F(InpReader, NodesThatTheAssemblyAddsOrCopiesAreNamed) {
  const FlexInpReader reader = Parse(
      "*PART, NAME=arm\n*NODE\n1, 0, 0, 0\n*END PART\n*PART, NAME=empty\n*END PART\n*ASSEMBLY\n"
      "*INSTANCE, NAME=a1, PART=arm\n*END INSTANCE\n*INSTANCE, NAME=a2, PART=ARM\n*END INSTANCE\n"
      "*INSTANCE, NAME=e1, PART=empty\n*END INSTANCE\n*INSTANCE, NAME=e2, PART=empty\n"
      "*END INSTANCE\n*NODE\n100, 0, 0, 0\n*END ASSEMBLY\n*NODE\n101, 0, 0, 0\n");
  // The warnings take nothing away: the nodes of the part, of the assembly and after it are all
  // read, each once.
  EXPECT_THAT(reader.nodes,
              ElementsAre(IsNode(1, 0, 0, 0), IsNode(100, 0, 0, 0), IsNode(101, 0, 0, 0)));
  EXPECT_THAT(reader.warnings,
              ElementsAre("The *PART on line 5 begins another part: its nodes will be merged by id "
                          "with those of the parts before it.",
                          "The *INSTANCE on line 10 places part \"ARM\" again: the solver makes "
                          "another copy of its nodes, which will be read once.",
                          "The *NODE on line 16 belongs to the assembly: the solver numbers its "
                          "nodes apart from those of the parts, but they will be merged by id with "
                          "them."));
  // An assembly's *NODE without a node merges none.
  EXPECT_THAT(Parse("*ASSEMBLY\n*NODE, NSET=ref\n*NSET, NSET=ref\n*END ASSEMBLY\n").warnings,
              IsEmpty());
}

TEST_F(InpReader, ParametersAndFilesThatTheSolverReadsAreNamed) {
  // Builds the message for a continuation line whose first word is no parameter of the keyword.
  // The name is printed without quotes, as with "tips" below.
  const auto taken = [](int keywordLine, int line, std::string_view name,
                        std::string_view keyword) {
    return Concat("The keyword line on line ", keywordLine, " ends with a comma, so line ", line,
                  " will be read as a part of it, although \"", name, "\" is not a parameter of ",
                  keyword, '.');
  };
  // Builds the message for a parameter that the solver would recognize after dropping the blanks
  // within it. A tab counts as a blank.
  const auto blank = [](std::string_view name, int line, std::string_view read) {
    return Concat("The parameter \"", name, "\" on line ", line,
                  " will be ignored, although the solver reads it as ", read, '.');
  };
  // In the third case GENERATE and UNSORTED are known parameters of *NSET and cause no message, in
  // any case of letters. The words after *ELEMENT cause none either, neither rods nor TY PE, as
  // the reader does not use that keyword.
  const std::pair<const char*, Lines> cases[] = {
      {"*PARAMETER\nL = 10.\n*NODE\n1, <L>, 0, 0\n",
       {"The *PARAMETER on line 1 will be ignored: a value written as a parameter's name in angle "
        "brackets will not be replaced by the parameter's value."}},
      {"*NSET, NSET=ends, INPUT=\"ends.inp\"\n*NSET, NSET=tips, INPUT\n",
       {"The *NSET on line 1 takes its members from \"ends.inp\", which is not read.",
        "The *NSET on line 2 takes its members from \"\", which is not read."}},
      {"*NSET, NSET=pelorin_attachment_nodes,\nENDS\n*RETAINED NODAL DOFS,\nhub\n"
       "*NSET, NSET=A,\ngenerate, Unsorted\n1, 2\n*NODE,\nNSET=B\n*ELEMENT, TYPE=B31,\nrods\n"
       "*NODE,\n\"tips\"\n",
       {taken(1, 2, "ENDS", "*NSET"), taken(3, 4, "hub", "*RETAINED NODAL DOFS"),
        taken(12, 13, "tips", "*NODE")}},
      {"*NODE, N SET=ENDS\n1, 0, 0, 0\n*Node, NSET = B, SY STEM=C\n*NSET, NSET=C, GEN\tERATE\n"
       "1, 3\n*ELEMENT, TY PE=B31\n",
       {blank("N SET", 1, "NSET"), blank("SY STEM", 3, "SYSTEM"),
        blank("GEN\tERATE", 4, "GENERATE")}},
  };
  for (const auto& [text, warnings] : cases) EXPECT_EQ(Parse(text).warnings, warnings) << text;
}

// The solver keeps them in the order of the file, the deck lists them ascending.
TEST_F(InpReader, RetainedNodesInTheOrderOfTheFileAreNamedWhereThatIsNotAscending) {
  // The order is judged over all the *RETAINED NODAL DOFS blocks together, so 5 in one and 4 in
  // the next is named. A repeated 5 does not disturb it. A set's name is enough for the warning,
  // even though the one node of ends, 6, would come after 5.
  const std::pair<const char*, bool> cases[] = {
      // what follows line 1; named
      {"5, 1, 6\n5, 4, 6\n9, 1\n*RETAINED NODAL DOFS\n12, 1\n", false},
      {"9, 1\n5, 1\n", true},
      {"5, 1\n*RETAINED NODAL DOFS\n4, 1\n", true},
      {"5, 1\nends, 1\n*NSET, NSET=ends\n6\n", true},
  };
  const std::string unsorted =
      "The *RETAINED NODAL DOFS on line 1 has SORTED=NO: the solver keeps the retained nodes in "
      "the "
      "order of the file, but the deck lists them ascending, so its connections may go to other "
      "nodes.";
  for (const auto& [text, named] : cases) {
    const std::string file = Concat("*RETAINED NODAL DOFS, SORTED=no\n", text);
    EXPECT_EQ(Parse(file).warnings, named ? Lines{unsorted} : Lines{}) << text;
    // Retained nodes in a mesh's file are not its interface nodes.
    EXPECT_THAT(Parse(file, false).warnings, IsEmpty()) << text;
  }
  // The same descending nodes cause no warning if the parameter says YES.
  EXPECT_THAT(Parse("*RETAINED NODAL DOFS, SORTED=YES\n9, 1\n5, 1\n").warnings, IsEmpty());
}

TEST_F(InpReader, ADataLineTakenIntoAKeywordLineIsWarnedOf) {
  // Three keyword lines end with a comma and swallow the next line that is neither blank nor a
  // comment. A digit, a minus sign or a point at its start tells that it was probably meant as
  // data, as with 1, -3 and .5.
  const FlexInpReader reader = Parse(
      "*NODE, NSET=all,\n1, 0., 0., 0.\n2, 0., 0., 0.\n"
      "*NODE,\n** between\n-3, 0., 0., 0.\n4, 0., 0., 0.\n*NODE,\nNSET=B,\n.5\n");
  // Nodes 1 and -3 are lost to the keyword lines. The data lines after them are read as usual.
  EXPECT_THAT(reader.nodes, ElementsAre(IsNode(2, 0, 0, 0), IsNode(4, 0, 0, 0)));
  const auto taken = [](int keywordLine, int line) {
    return Concat("The keyword line on line ", keywordLine, " ends with a comma, so line ", line,
                  " will be read as a part of it, although it starts like a data line.");
  };
  EXPECT_THAT(reader.warnings, ElementsAre(taken(1, 2), taken(4, 6), taken(8, 10)));
}

// Of each kind, ten lines are named and the rest counted.
TEST_F(InpReader, AWarningForEachLineStopsAfterTenOfItsKind) {
  const auto tooFew = [](std::string_view where) {
    return Concat("Too few values specified for a node on ", where,
                  ". Zero will be specified for any coordinates missing.");
  };
  const auto tooMany = [](std::string_view where) {
    return Concat("Too many values specified for a node on ", where, '.');
  };
  const auto moved = [](int id, int line) {
    return Concat("Node ", id, " on line ", line,
                  " was specified before at other coordinates. The first coordinates will be "
                  "used.");
  };
  // Ten lines are all named and need no summary. Eleven leave one and test the singular, twelve
  // leave two and test the plural.
  const std::tuple<int, const char*, const char*> cases[] = {
      {10, nullptr, nullptr},
      {11, "1 more line", "The node on 1 more line was"},
      {12, "2 more lines", "The nodes on 2 more lines were"},
  };
  for (const auto& [count, more, movedMore] : cases) {
    // Line 1 is *NODE; then come `count` lines of each kind: too few, too many, nodes 201 and
    // up, and the same nodes moved.
    std::string text = "*NODE\n";
    for (int i = 1; i <= count; ++i) text += Concat(i, ", 0, 0\n");
    for (int i = 1; i <= count; ++i) text += Concat(100 + i, ", 0, 0, 0, 1\n");
    for (int i = 1; i <= count; ++i) text += Concat(200 + i, ", 0, 0, 0\n");
    for (int i = 1; i <= count; ++i) text += Concat(200 + i, ", 1, 0, 0\n");
    Lines warnings;
    for (int line = 2; line <= 11; ++line) warnings.push_back(tooFew(Concat("line ", line)));
    for (int line = count + 2; line <= count + 11; ++line) {
      warnings.push_back(tooMany(Concat("line ", line)));
    }
    // The two summaries come together after both lists of ten. The warnings about moved nodes
    // follow them, with their own summary last.
    if (more) warnings.insert(warnings.end(), {tooFew(more), tooMany(more)});
    for (int i = 1; i <= 10; ++i) warnings.push_back(moved(200 + i, 3 * count + 1 + i));
    if (movedMore) {
      warnings.push_back(Concat(movedMore,
                                " specified before at other coordinates. The first "
                                "coordinates will be used."));
    }
    const FlexInpReader reader = Parse(text);
    EXPECT_EQ(reader.warnings, warnings) << count;
    // Four lines of each count are kept, so a node given a second time stays in the list along
    // with its first entry.
    EXPECT_EQ(reader.nodes.size(), 4U * count);
  }
  // A node given again at the same place is not counted: line 14 is named in full.
  std::string repeats = "*NODE\n1, 0, 0, 0\n";
  for (int i = 0; i < 11; ++i) repeats += "1, 0, 0, 0\n";
  EXPECT_THAT(Parse(repeats + "1, 1, 0, 0\n").warnings, ElementsAre(moved(1, 14)));
}

TEST_F(InpReader, WhatIsNotUsedIsWarnedOfWithItsLine) {
  const auto moved = [](std::string_view node, int line) {
    return Concat("Node ", node, " on line ", line,
                  " was specified before at other coordinates. The first coordinates will be "
                  "used.");
  };
  const std::pair<const char*, Lines> cases[] = {
      {"*NODE\n1, 0, 0, 0\n*INCLUDE, INPUT=more.inp\n2, 0, 0, 0\n",
       {"The *INCLUDE on line 3 will be ignored: \"more.inp\" is not read."}},
      {"** head\n*Include,\n input = sub/a.inp\n*NODE\n1, 0, 0, 0\n",
       {"The *INCLUDE on line 2 will be ignored: \"sub/a.inp\" is not read."}},
      {"*NODE\n5, 1, 2, 3\n6, 0, 0, 0\n5, 1, 2, 3\n5, 1, 2, 4\n*NODE\n5, 9, 9\n",
       {"Too few values specified for a node on line 7. Zero will be specified for any coordinates "
        "missing.",
        moved("5", 5), moved("5", 7)}},
      {"*NODE\n3, 0, 0, 0\n2, 0, 0, 0\n0, 1, 0, 0\n0, 2, 0, 0\n-1, 0, 0, 0\n4294967295, 0, 0, 1\n",
       {moved("0", 5), moved("-1", 7)}},
  };
  for (const auto& [text, warnings] : cases) EXPECT_EQ(Parse(text).warnings, warnings) << text;
}

// The largest float is (2 - 2^-23) 2^127 = 3.40282347e38; halfway from it to 2^128 lies
// 3.40282357e38. A number below that rounds to the largest float, one above it to infinity.
TEST_F(InpReader, ACoordinateThatNoFloatHoldsFailsTheParseWithItsLine) {
  for (const char* node : {"2, inf, 0, 0", "2, 0, -Infinity, 0", "2, 0, 0, nan", "2, 1e39, 0, 0",
                           "2, 0, -3.5e38, 0", "2,0,0,1e999", "2, 0, 0, +INF, 7", "2, NaN",
                           "2, 3.4028236e38, 0, 0", "2, 0, -3.4028236e38"}) {
    EXPECT_EQ(ParseError(Concat("*NODE\n1, 0, 0, 0\n", node, '\n')),
              "A coordinate of the node on line 3 is infinite, not a number, or too large for "
              "single precision.");
  }
  constexpr float kLargest = std::numeric_limits<float>::max();
  // The value 3.40282356e38 exceeds the largest float but lies below the halfway point, so it
  // rounds down and is accepted. The tiny 1e-999 becomes 0 and is no error.
  EXPECT_THAT(Parse("*NODE\n2, 3.4e38, 1e-999, -0\n3, 3.4028235e38, -3.4028235e38, 0\n"
                    "4, +3.40282356e38\n")
                  .nodes,
              ElementsAre(IsNode(2, 3.4e38F, 0, 0), IsNode(3, kLargest, -kLargest, 0),
                          IsNode(4, kLargest, 0, 0)));
}

TEST_F(InpReader, ABadRangeIsSkippedWithAWarningThatGivesItsLine) {
  const FlexInpReader reader = Parse(
      "*NSET, NSET=A, GENERATE\n5, 4\n1, 5, 0\n1, 5, -1\n0, 10000000\n, 5\n7, 7\n"
      "*NSET, NSET=unused, GENERATE\n1, 10000000\n*RETAINED NODAL DOFS\nA\n"
      "*NSET, NSET=A, GENERATE\n20, 28, 4, 2\n30, 31, 1, , ,\n");
  EXPECT_THAT(reader.interfaceNodes, ElementsAre(7, 20, 24, 28, 30, 31));
  const auto skipped = [](std::string_view why) {
    return Concat("The GENERATE range on line ", why, ". The range will be ignored.");
  };
  EXPECT_THAT(
      reader.warnings,
      ElementsAre(skipped("2 runs backwards"), skipped("3 has a step below 1"),
                  skipped("4 has a step below 1"), skipped("5 holds more than 10000000 nodes"),
                  skipped("6 lacks its first or last node"),
                  "The GENERATE range on line 13 holds more than three values. Those after the "
                  "third will be ignored."));
}

TEST_F(InpReader, OverlappingRangesCostNoMoreThanTheirDistinctIds) {
  const std::string head = "*RETAINED NODAL DOFS\nA\n*NSET, NSET=A, GENERATE\n";
  // The ranges mix steps and starting points: 5, 8, 11 and 2, 5, 8 share ids, while 3, 6 runs
  // between them. Each id must come out once and in order.
  EXPECT_THAT(Parse(head + "5, 11, 3\n2, 8, 3\n3, 6, 3\n2, 3\n5, 5, 3\n").interfaceNodes,
              ElementsAre(2, 3, 5, 6, 8, 11));
  std::string text = head;
  // The thousand ranges hold about 19.5 million ids together but only 20000 different ones.
  for (int first = 1; first <= 1000; ++first) text += Concat(first, ", 20000\n");
  // The capacity is checked instead of the size, as it would show a vector that had grown large
  // before its duplicates were removed.
  EXPECT_LT(Parse(text).interfaceNodes.capacity(), 40000U);
}

TEST_F(InpReader, ADeepChainOfSetsThatNameEachOtherTwiceEnds) {
  // Every set names the next one twice, so following each mention would take 2^50000 visits. Each
  // set has to be expanded once. The depth also rules out one nested call for each level, which
  // could exhaust the stack.
  constexpr int kDepth = 50000;
  std::string text = "*RETAINED NODAL DOFS\nS0\n";
  for (int i = 0; i < kDepth; ++i)
    text += Concat("*NSET,NSET=S", i, "\nS", i + 1, ",S", i + 1, '\n');
  EXPECT_THAT(Parse(Concat(text, "*NSET,NSET=S", kDepth, "\n8\n")).interfaceNodes, ElementsAre(8));
}

TEST_F(InpReader, OnlyAMeshFileUsesTheAttachmentSet) {
  const char* const text =
      "*RETAINED NODAL DOFS\n1\n*NSET, NSET=pelorin_attachment_nodes\n2, B\n*NSET, NSET=B\n3\n";
  // The same text gives different nodes by the flag alone. As a mesh it yields the attachment set,
  // including node 3 by way of set B.
  EXPECT_THAT(Parse(text, true).interfaceNodes, ElementsAre(1));
  EXPECT_THAT(Parse(text, false).interfaceNodes, ElementsAre(2, 3));
}

TEST_F(InpReader, ASetNamedLikeTheAttachmentSetIsSaidNotToBeIt) {
  // The first set differs from the attachment set by its quotes and the second by its case. The
  // third lacks the final s, which makes it simply another name, so it is not mentioned.
  const char* const text =
      "*NODE\n1, 0, 0, 0\n2, 0, 0, 0\n*NSET, NSET=\"pelorin_attachment_nodes\"\n1\n"
      "*NSET, NSET=PELORIN_ATTACHMENT_NODES\n2\n*NSET, NSET=pelorin_attachment_node\n1\n";
  const FlexInpReader mesh = Parse(text, false);
  EXPECT_FALSE(mesh.attachmentSetFound);
  // Prints the name without its quotes, so the first warning shows the very name that it says was
  // not taken. The words about case or quotes explain why.
  const auto notTaken = [](std::string_view name, int line) {
    return Concat("NSET \"", name, "\" on line ", line,
                  " will not be taken as the attachment set: its name differs from "
                  "\"pelorin_attachment_nodes\" in case or quotes.");
  };
  EXPECT_THAT(mesh.warnings, ElementsAre(notTaken("pelorin_attachment_nodes", 4),
                                         notTaken("PELORIN_ATTACHMENT_NODES", 6)));
  // Beside the set itself, which is taken.
  const FlexInpReader both = Parse(
      Concat(text,
             "*NSET, NSET=pelorin_attachment_nodes\n2\n*NSET, NSET=PELORIN_attachment_nodes\n"),
      false);
  EXPECT_THAT(both.interfaceNodes, ElementsAre(2));
  EXPECT_THAT(both.warnings, ElementsAre(notTaken("pelorin_attachment_nodes", 4),
                                         notTaken("PELORIN_ATTACHMENT_NODES", 6),
                                         notTaken("PELORIN_attachment_nodes", 12)));
  // A substructure does not use the attachment set, so similar names do not matter there.
  EXPECT_THAT(Parse(text, true).warnings, IsEmpty());
}

TEST_F(InpReader, TheTypeNumberFollowsTheFirstCharacterOfTheLastType) {
  // The first character is skipped whatever it is: Z12 gives 12, and 3 alone leaves nothing and
  // gives 0. TYPE without a value still counts as given. Of two types the last one wins.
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
