/*
 * Exercises UpdateFlexbodyData from end to end: ABAQUS INP text goes to disk, a host model whose
 * body points at that file is loaded, and the update runs on it. The results are then read from
 * three places: the body's mesh, its ABAQUS settings and the message log. The body is loaded with
 * values that the test files do not supply, so an assertion can tell an updated body from an
 * untouched one. Loading has to come before updating, and it also clears the log, which lets one
 * test run many cases in a row.
 */
#include "access/members.h"
#include "exports/exports.h"
#include "tests/support/host_test.h"
#include "text/text.h"

namespace pks2inp {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

constexpr std::string_view kNodes = "*NODE\n9, 1, 2, 3\n5, 4, 5, 6\n7, 0, 0, 1\n";

class FlexbodyUpdate : public HostTest {
 protected:
  // The body starts with node 100, which is an interface node.
  void LoadBody(std::string_view inputType, std::string_view file = "in/body.inp") {
    // Without this, messages from an earlier case in a loop would be compared with the next case's
    // expectations.
    log.clear();
    // The input type and file name are pasted between quotes as they are, so they must not contain
    // a quote or backslash. The values 99 and "old" mark settings that the update has not written.
    Load({Concat(R"("sys": {"$type": "System", "arm": {"$type": "Body", "flex": {
        "$nodes": [100, 0, 0, 0], "$interface_nodes": [100], "ABAQUS": {"z_num": 99,
        "default_func_sup": {"value": "old", "working_path": "", "global_value": ""},
        "input_type": ")",
                 inputType, R"(", "func_inp": {"global_value": ")", file, R"("}}}}})")});
  }

  bool Update() { return UpdateFlexbodyData(Get("sys.arm.flex").As<pksIFlexbody>().Get()); }

  bool Update(std::string_view inputType, std::string_view text) {
    // Repeated calls are fine, since create_directory merely returns false for an existing folder.
    // Using a subfolder shows whether a library name is resolved against the INP file's folder or
    // the current directory.
    std::filesystem::create_directory("in");
    WriteFile("in/body.inp", text);
    LoadBody(inputType);
    return Update();
  }

  // Reads the host model's own mesh, so the tests see what the update stored there. A body must
  // have been loaded first, as the lookup result is dereferenced unchecked.
  const standin::FlexMesh& Mesh() {
    return *hostModel->root.Find("sys.arm.flex")->contents->flexMesh;
  }
  std::string Setting(std::string_view name) {
    return Members(Get("sys.arm.flex.ABAQUS")).Text(name);
  }
  // The model names its file by relative path, but the messages are expected to carry the absolute
  // one in quotes.
  static std::string Quoted(std::string_view file = "in/body.inp") {
    return Concat('"', (std::filesystem::current_path() / file).string(), '"');
  }
};

TEST_F(FlexbodyUpdate, ASubstructureGetsItsNodesAndSettings) {
  // The blanks around sub1 must be trimmed, and the retained nodes, listed as 9 then 5, must come
  // back in ascending order.
  ASSERT_TRUE(Update("CMS", Concat(kNodes, "*SUBSTRUCTURE GENERATE, TYPE=Z2, LIBRARY= sub1 \n",
                                   "*RETAINED NODAL DOFS\n9, 1, 6\n5, 1, 6\n")));
  EXPECT_THAT(Mesh().nodes,
              ElementsAre(FieldsAre(5, ElementsAre(4, 5, 6)), FieldsAre(7, ElementsAre(0, 0, 1)),
                          FieldsAre(9, ElementsAre(1, 2, 3))));
  EXPECT_THAT(Mesh().interfaceIds, ElementsAre(5, 9));
  EXPECT_EQ(Setting("z_num"), "2");
  EXPECT_EQ(Setting("default_func_sup.value"), "sub1");
  // The setting holds the text of a reference to another model value, not a folder path.
  EXPECT_EQ(Setting("default_func_sup.working_path"), "sys.arm.flex.ABAQUS.func_inp.global_path");
  EXPECT_EQ(Setting("default_func_sup.global_value"), std::filesystem::current_path() / "in/sub1");
  EXPECT_THAT(log, IsEmpty());
}

// With input type FEA the statement's type is still taken, so z_num becomes 4, but its library is
// not: the value stays "old".
TEST_F(FlexbodyUpdate, EveryNodeOfAMeshWithoutAttachmentSetIsAnInterfaceNode) {
  ASSERT_TRUE(Update("FEA", Concat("*SUBSTRUCTURE GENERATE, TYPE=Z4, LIBRARY=sub\n", kNodes)));
  EXPECT_THAT(Mesh().interfaceIds, ElementsAre(5, 7, 9));
  EXPECT_EQ(Setting("z_num"), "4");
  EXPECT_EQ(Setting("default_func_sup.value"), "old");
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(FlexbodyUpdate, AnInterfaceNodeWithoutCoordinatesLandsAtTheOrigin) {
  ASSERT_TRUE(Update(
      "FEA", Concat(kNodes, "8, 1, 1, 1, 1\n", "*NSET, NSET=pelorin_attachment_nodes\n9, -12\n")));
  // Ids are stored as unsigned 32-bit numbers, so -12 becomes 4294967296 - 12 = 4294967284 and
  // sorts last, while the warning still prints it as -12.
  EXPECT_THAT(Mesh().interfaceIds, ElementsAre(9, 4294967284));
  EXPECT_THAT(Mesh().nodes.back(), FieldsAre(4294967284, ElementsAre(0, 0, 0)));
  // The file has no substructure statement, so z_num keeps its loaded value.
  EXPECT_EQ(Setting("z_num"), "99");
  EXPECT_THAT(
      log,
      ElementsAre("The following warnings were encountered while parsing the ABAQUS INP File " +
                      Quoted() + ":",
                  "Too many values specified for a node on line 5.",
                  "Coordinates for interface node -12 could not be found in the INP file.  "
                  "Defaulting coordinates to origin."));
}

TEST_F(FlexbodyUpdate, ABodyThatCannotBeUpdatedStaysAsItWas) {
  WriteFile("good.inp", kNodes);
  WriteFile("twice.inp", "*NODE\n1\n*SUBSTRUCTURE GENERATE, TYPE=Z1\n*SUBSTRUCTURE GENERATE");
  WriteFile("no_type.inp", Concat(kNodes, "8, 1, 1, 1, 1\n*SUBSTRUCTURE GENERATE, LIBRARY=sub"));
  // No node is put at the origin, so none is said to be.
  WriteFile("no_library.inp",
            Concat(kNodes, "*SUBSTRUCTURE GENERATE, TYPE=Z2\n*RETAINED NODAL DOFS\n12, 1, 6\n"));
  WriteFile("empty.inp", "");
  // The literal is split after \x7f because a hex escape takes in every hex digit that follows,
  // and the E of ELF is one.
  constexpr char kBinary[] =
      "\x7f"
      "ELF\x02\x01\0\0\n\xff*\0\r\n\x89PNG";
  // The length is passed explicitly because the data contains null bytes, at which a plain C
  // string would end. The minus 1 drops the literal's terminator.
  WriteFile("binary.inp", {kBinary, sizeof kBinary - 1});
  WriteFile("no_node.inp", "*NSET, NSET=pelorin_attachment_nodes\n1\n");
  WriteFile("included.inp", "*INCLUDE, INPUT=mesh.inp\n");
  // The node block has a header but no data lines; the element line after it must not be counted
  // as a node.
  WriteFile("empty_block.inp", "*NODE\n*ELEMENT, TYPE=B31\n1, 1, 2\n");
  // 1e39 is finite in double precision but exceeds the float maximum of about 3.4e38.
  WriteFile("infinite.inp", Concat(kNodes, "8, 1, 1e39, 1\n"));
  std::filesystem::create_directory("folder");
  const auto error = [](std::string_view file, std::string_view text) {
    return Lines{Concat("An error occurred while reading flex data in ABAUQS INP File ",
                        Quoted(file), ": ", text)};
  };
  const auto nothing = [](std::string_view file) {
    return Concat("*NODE statement does not exist or does not contain a node within the INP file ",
                  Quoted(file), ".");
  };
  const auto noType = [](std::string_view file) {
    return Concat("*SUBSTRUCTURE GENERATE statement does not exist or does not contain a proper ",
                  "type within the INP file ", Quoted(file), ".");
  };
  // The file's warnings come before the message that refuses it.
  const auto warned = [](std::string_view file, std::string_view warning, std::string refusal) {
    return Lines{Concat("The following warnings were encountered while parsing the ABAQUS INP ",
                        "File ", Quoted(file), ":"),
                 std::string(warning), std::move(refusal)};
  };
  // An empty list means the update is refused silently, as for the lower-case "fea" and the empty
  // file name. The file empty.inp appears twice because the complaint depends on the input type:
  // FEA misses the nodes, CMS the substructure type.
  const std::tuple<const char*, const char*, Lines> cases[] = {
      {"fea", "good.inp", {}},
      {"FEA", "", {}},
      {"FEA", "none.inp", error("none.inp", "File not found or could not be opened.")},
      {"FEA", "folder", error("folder", "File could not be read to its end.")},
      {"CMS", "twice.inp",
       error("twice.inp",
             "Multiple \"*Substructure Generate\" commands have been found in the file -- this is "
             "not allowed.")},
      {"CMS", "no_type.inp",
       warned("no_type.inp", "Too many values specified for a node on line 5.",
              noType("no_type.inp"))},
      {"CMS",
       "no_library.inp",
       {"*SUBSTRUCTURE GENERATE statement does not contain a proper library within the INP file " +
        Quoted("no_library.inp") + "."}},
      {"FEA", "empty.inp", {nothing("empty.inp")}},
      {"CMS", "empty.inp", {noType("empty.inp")}},
      {"FEA", "binary.inp", {nothing("binary.inp")}},
      {"FEA", "no_node.inp", {nothing("no_node.inp")}},
      {"FEA", "empty_block.inp", {nothing("empty_block.inp")}},
      {"FEA", "included.inp",
       warned("included.inp", "The *INCLUDE on line 1 will be ignored: \"mesh.inp\" is not read.",
              nothing("included.inp"))},
      {"FEA", "infinite.inp",
       error("infinite.inp",
             "A coordinate of the node on line 5 is infinite, not a number, or too large for "
             "single precision.")},
  };
  for (const auto& [inputType, file, lines] : cases) {
    // A fresh body for each case keeps one case's outcome from hiding another's.
    LoadBody(inputType, file);
    EXPECT_FALSE(Update()) << file;
    EXPECT_EQ(log, lines) << file;
    EXPECT_THAT(Mesh().nodes, ElementsAre(FieldsAre(100, ElementsAre(0, 0, 0)))) << file;
    EXPECT_THAT(Mesh().interfaceIds, ElementsAre(100)) << file;
    EXPECT_EQ(Setting("z_num"), "99") << file;
    EXPECT_EQ(Setting("default_func_sup.value"), "old") << file;
    EXPECT_EQ(Setting("default_func_sup.working_path"), "") << file;
  }
}

TEST_F(FlexbodyUpdate, AByteOrderMarkHidesNoKeyword) {
  // The three bytes stand directly before the asterisk, so unless they are skipped the first line
  // does not start with a keyword and node 4 is lost.
  ASSERT_TRUE(Update("FEA", "\xEF\xBB\xBF*NODE\n4, 1, 2, 3\n"));
  EXPECT_THAT(Mesh().nodes, ElementsAre(FieldsAre(4, ElementsAre(1, 2, 3))));
}

TEST_F(FlexbodyUpdate, OnlyTheFirstTenInterfaceNodesWithoutCoordinatesAreNamed) {
  const auto missing = [](int id) {
    return Concat("Coordinates for interface node ", id,
                  " could not be found in the INP file.  Defaulting coordinates to origin.");
  };
  // The file has nodes 1 and 2; the range reaches to the last id.
  const std::pair<int, const char*> cases[] = {
      {12, nullptr},
      {13,
       "Coordinates for 1 more interface node could not be found in the INP file.  "
       "Defaulting coordinates to origin."},
      {30,
       "Coordinates for 18 more interface nodes could not be found in the INP file.  "
       "Defaulting coordinates to origin."},
  };
  for (const auto& [last, more] : cases) {
    ASSERT_TRUE(Update(
        "FEA", Concat("*NODE\n1, 0, 0, 0\n2, 0, 0, 0\n",
                      "*NSET, NSET=pelorin_attachment_nodes, GENERATE\n1, ", last, ", 1\n")));
    Lines lines{"The following warnings were encountered while parsing the ABAQUS INP File " +
                Quoted() + ":"};
    // Nodes 1 and 2 have coordinates, so the missing ids start at 3 and the ten named ones end at
    // 12. With last = 30, 28 are missing and 18 are left for the summary line; with last = 12 none
    // are left, so there is no summary.
    for (int id = 3; id <= 12; ++id) lines.push_back(missing(id));
    if (more) lines.emplace_back(more);
    EXPECT_EQ(log, lines) << last;
    // Missing nodes beyond the tenth are still created, although they are only counted in the log.
    EXPECT_EQ(Mesh().nodes.size(), static_cast<std::size_t>(last));
    EXPECT_EQ(Mesh().interfaceIds.size(), static_cast<std::size_t>(last));
  }
}

TEST_F(FlexbodyUpdate, ALibraryNameCannotBreakOutOfItsQuotes) {
  const std::string statement = Concat(kNodes, "*SUBSTRUCTURE GENERATE, TYPE=Z3, ");
  // Quotes around the whole name are removed and the blank inside it is kept.
  EXPECT_TRUE(Update("CMS", statement + R"(LIBRARY="my lib")"));
  EXPECT_EQ(Setting("default_func_sup.value"), "my lib");

  // In turn: no library at all, quotes inside the name, doubled quotes, a lone quote and a
  // carriage return.
  for (const char* library : {"OVERWRITE", R"(LIBRARY=a"+run()+"b)", R"(LIBRARY=""a"")",
                              R"(LIBRARY=")", "LIBRARY=a\rb"}) {
    EXPECT_FALSE(Update("CMS", statement + library)) << library;
    EXPECT_THAT(log, ElementsAre("*SUBSTRUCTURE GENERATE statement does not contain a proper "
                                 "library within the INP file " +
                                 Quoted() + "."));
    // Each Update call reloads the body, so these are the loaded values again and not the 3 and
    // "my lib" set by the successful update above.
    EXPECT_EQ(Setting("z_num"), "99");
    EXPECT_EQ(Setting("default_func_sup.value"), "old");
  }
}

}  // namespace
}  // namespace pks2inp
