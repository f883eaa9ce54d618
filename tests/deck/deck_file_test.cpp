/*
 * Checks how text turns into the lines of a deck: where a list breaks, which bytes are replaced,
 * and when a long or non-ASCII path is warned of. Two tests write straight to a DeckFile through
 * Written and compare the lines read back. The others translate a small model and look at the deck
 * and the warnings that Translate leaves in the fixture.
 */
#include "deck/deck_file.h"

#include <filesystem>
#include <functional>

#include "tests/support/translation_test.h"
#include "text/text.h"

namespace pks2inp {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

using DeckLines = TranslationTest;

const std::string kUmlaut = "\xC3\x9C";  // a capital U with two dots, in UTF-8

// Runs write between Open and Close and returns what reached the disk. The file is read only after
// Close, so the result holds the complete output. The checks are EXPECT, so a failed Open is
// reported but write still runs.
Lines Written(const std::function<void(DeckFile&)>& write) {
  DeckFile file;
  EXPECT_EQ(file.Open("lines.inp"), std::error_code());
  write(file);
  EXPECT_EQ(file.Close(), std::error_code());
  return SplitLines(ReadFile("lines.inp"));
}

std::string Text(char c, std::size_t size) { return std::string(size, c); }

// A line takes up to four items and 256 characters, and what ends it counts too: 100 + 2 + 100 + 2
// + 51 and the closing blank make 256, while an item of 52 moves to the next line. A line that is
// full and has a successor ends with endOfFullLine, a last line of two or more items with nothing,
// and an item alone on its line with the separator, even if it is 300 characters long.
TEST_F(DeckLines, ItemsGoFourToALineOrFewerWhereFourWouldNotFit) {
  const std::string a = Text('a', 100);
  const std::string b = Text('b', 100);
  const struct {
    Lines items;
    std::string_view separator;
    std::string_view endOfFullLine;
    Lines lines;
  } cases[] = {
      {{"1", "2", "3", "4", "5"}, ", ", " ", {"1, 2, 3, 4 ", "5, "}},
      {{"1", "2", "3", "4", "5"}, ",  ", "", {"1,  2,  3,  4", "5,  "}},
      // 256 characters fit; the third item alone ends the set.
      {{a, b, Text('c', 50)}, ",  ", "", {a + ",  " + b + ",  " + Text('c', 50)}},
      {{a, b, Text('c', 51)}, ",  ", "", {a + ",  " + b, Text('c', 51) + ",  "}},
      {{a, b, Text('c', 51), "d"}, ", ", " ", {a + ", " + b + ", " + Text('c', 51) + ' ', "d, "}},
      {{a, b, Text('c', 52), "d"}, ", ", " ", {a + ", " + b + ' ', Text('c', 52) + ", d"}},
      {{Text('x', 300), "y"}, ",  ", "", {Text('x', 300) + ",  ", "y,  "}},
  };
  for (const auto& [items, separator, endOfFullLine, lines] : cases) {
    EXPECT_EQ(Written([&](DeckFile& file) { file.Items(items, separator, endOfFullLine); }), lines);
  }
}

// Each byte outside printable ASCII becomes one underscore in keyword and data lines, so the
// two-byte umlaut gives two. The line break inside the quoted name must go as well, or "*END STEP"
// would start a line of its own. Comments and paths keep their UTF-8 bytes but get a blank for a
// tab or carriage return. The umlaut after the path shows that the exemption covers the Path
// argument and not its whole line.
TEST_F(DeckLines, KeywordAndDataLinesHoldOnlySevenBitAsciiButCommentsPathsAndTemplatesAsGiven) {
  const Lines lines = Written([](DeckFile& file) {
    file.Line("*ELSET, ELSET=", Quoted("Lenkgetriebe ", kUmlaut, "bersetzung\t"));
    file.Line(Quoted("a\x7f", "b\n*END STEP"), ", 1,", 2.0);
    file.Line("**   Part Lenkgetriebe ", kUmlaut, "bersetzung\t/2");
    file.Line("*INCLUDE, INPUT = ", Path{Concat(kUmlaut, "/mesh\r.inp")}, ' ', kUmlaut);
    file.Verbatim(Concat("*HEADING\t", kUmlaut, '\n'));
  });
  EXPECT_THAT(
      lines, ElementsAre(R"(*ELSET, ELSET="Lenkgetriebe __bersetzung_")",
                         R"("a_b_*END STEP", 1,          2.)",
                         "**   Part Lenkgetriebe " + kUmlaut + "bersetzung /2",
                         "*INCLUDE, INPUT = " + kUmlaut + "/mesh .inp __", "*HEADING\t" + kUmlaut));
}

TEST_F(DeckLines, ALabelOutsideSevenBitAsciiKeepsItsLettersInCommentsOnly) {
  const std::string label = Concat("Lenkgetriebe ", kUmlaut, "bersetzung");
  Translate({Ground(), Body("arm", 2, Concat(R"("$label": ")", label, '"')),
             Marker("mi", 21, "arm"), Marker("mj", 11, "B_Ground"),
             Output("o", 5, "DISP", "TWO_POINTS",
                    Concat(R"("i_or_j": "I_MARKER", )", Between("mi", "mj"), R"(, "$label": ")",
                           label, '"'))});
  EXPECT_THAT(deck, Contains("**   Part " + label + "/2"));
  EXPECT_THAT(deck, HasLines({R"(*ELEMENT, TYPE=CONN3D2, ELSET="Lenkgetriebe __bersetzung/5")"}));
  EXPECT_THAT(deck, HasLines({R"(*ELSET, ELSET="GENERAL_DISPLACEMENT_OUTPUTS")",
                              R"("Lenkgetriebe __bersetzung/5",  )"}));
}

// A quoted title with its id has 70 + 2 + 2 = 74 characters. Three of them with two separators
// make 228, but four would make 305, so the five outputs split into three and two.
TEST_F(DeckLines, LongTitlesPutFewerOutputsOnALine) {
  JsonMembers model = {ArmOnGround()};
  Lines items;
  for (int id = 1; id <= 5; ++id) {
    const std::string title = Text(static_cast<char>('a' + id), 70);
    model.push_back(Output(
        Concat('o', id), id, "DISP", "TWO_POINTS",
        Concat(R"("i_or_j": "I_MARKER", )", Between("mi", "mj"), R"(, "$label": ")", title, '"')));
    items.push_back(Quoted(title, '/', id));
  }
  Translate(model);
  EXPECT_THAT(deck, HasLines({R"(*ELSET, ELSET="GENERAL_DISPLACEMENT_OUTPUTS")",
                              Concat(items[0], ",  ", items[1], ",  ", items[2]),
                              Concat(items[3], ",  ", items[4])}));
}

// The 301 characters of the path are split over a directory and a file name because common file
// systems limit a single name to 255 bytes.
TEST_F(DeckLines, APathThatMakesALineTooLongIsWarnedOf) {
  const std::string path = Concat(Text('p', 150), '/', Text('q', 150));
  std::filesystem::create_directory(Text('p', 150));
  WriteFile(path + ".inp", "");  // which the deck checker reads
  const struct {
    std::string_view kind;
    std::string abaqus;
    std::string line;
    std::size_t length;
  } cases[] = {
      {"substructure",
       Concat(R"("input_type": "CMS", "z_num": 1, "func_sup": {"global_value": ")", path,
              R"(.sup"})"),
       Concat(R"(*ELEMENT, TYPE=z1, ELSET="arm", FILE=)", path, ' '), 339},
      {"FEA body",
       Concat(R"("input_type": "FEA", "func_inp": {"global_value": ")", path, R"(.inp"})"),
       Concat("*INCLUDE, INPUT = ", path, ".inp "), 324},
  };
  for (const auto& c : cases) {
    // Guards the numbers of the table: 37 + 301 + 1 = 339 for the substructure, whose path loses
    // its extension, and 18 + 301 + 5 = 324 for the mesh.
    ASSERT_EQ(c.line.size(), c.length);
    Translate({Ground(), Entity("arm", "Body", 2,
                                Concat(R"("Ixx": 0, "useflex": true, "uselprf": true, )",
                                       Marker("lprf", 20, "arm"), R"(, "flex": {"ABAQUS": {)",
                                       c.abaqus, "}}"))},
              {"line too long: " + c.line});
    EXPECT_THAT(Warnings(), ElementsAre(Concat("WARNING: The path of ", c.kind,
                                               " [arm] (id 2) makes a line of ", c.length,
                                               " characters, longer than the solver reads!")))
        << c.kind;
  }
}

// The path has to reach the deck byte for byte, since a replaced letter would name another file.
// The two bytes of the accented letter give a single warning.
TEST_F(DeckLines, APathOutside7BitAsciiIsWarnedOfAndKept) {
  const std::string mesh = "m\xc3\xa9sh.inp";
  WriteFile(mesh, "");  // which the deck checker reads
  Translate({Ground(), Entity("arm", "Body", 2,
                              Concat(R"("Ixx": 0, "useflex": true, "uselprf": true, )",
                                     Marker("lprf", 20, "arm"),
                                     R"(, "flex": {"ABAQUS": {"input_type": "FEA", "func_inp": )",
                                     R"({"global_value": ")", mesh, R"("}}})"))},
            {Concat("not 7-bit ASCII: *INCLUDE, INPUT = ", mesh, ' ')});
  EXPECT_THAT(Warnings(), ElementsAre("WARNING: The path of FEA body [arm] (id 2) holds a byte "
                                      "outside 7-bit ASCII, which the solver does not read!"));
}

}  // namespace
}  // namespace pks2inp
