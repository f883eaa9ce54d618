/*
 * Checks how a JSON model file is read and how the host reports files and command lines it cannot
 * use. The first tests load models in memory through the fixture and look at values, references,
 * names and lookup. The others run the host as a command and check that each problem gives status
 * 2 and a message that names it.
 */
#include "access/members.h"
#include "tests/support/host_test.h"
#include "text/text.h"

namespace pks2inp {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

using ModelFile = HostTest;

// A name after @ is looked up from where the reference is written. sys.near.r finds the v of sys,
// which is 2. sys.far leads to later.r, whose own @v stands outside sys and finds the 1 at the
// root. A doubled @ gives a plain text that begins with one @.
TEST_F(ModelFile, ValuesAndReferencesEvaluateAsDocumented) {
  const Members m(Load({R"(
      "v": 1, "list": [1, 0.5, 100000], "at": "@@x", "file": {"global_value": "in/a.inp"},
      "sys": {"$type": "System", "v": 2, "near": {"r": "@v"}, "far": "@later.r"},
      "later": {"r": "@v"})"}));
  EXPECT_EQ(m.Text("list"), "1, 0.5, 100000");
  EXPECT_EQ(m.Text("at"), "@x");
  EXPECT_EQ(m.Text("file.global_value"), std::filesystem::current_path() / "in/a.inp");
  EXPECT_EQ(m.Int("sys.near.r"), 2);
  EXPECT_EQ(m.Int("sys.far"), 1);
}

// The three names of an object differ in two ways: only the full one begins with MODEL, and the
// label form puts Front in place of sys. Objects without a label appear there under their names.
TEST_F(ModelFile, FullNamesJoinTheNamesBelowTheRoot) {
  pksIObject& model = Load({R"("sys": {"$type": "System", "$label": "Front",
      "arm": {"$type": "Body", "id": 1}, "": {"x": 2}}, "": {"y": 3})"});
  struct Case {
    std::string_view path;
    std::string full, local, label;
  };
  // An empty name still gets its dot, as in sys..x; without it the path would read sys.x and mean
  // another member.
  const Case cases[] = {
      {"sys.arm.id", "MODEL.sys.arm.id", "sys.arm.id", "Front.arm.id"},
      {"sys.arm", "MODEL.sys.arm", "sys.arm", "Front.arm"},
      {"sys..x", "MODEL.sys..x", "sys..x", "Front..x"},  // a group with the empty name
      {".y", "MODEL..y", ".y", ".y"},
  };
  for (const Case& c : cases) {
    const ObjectHandle object = Get(c.path);
    // A missing object ends the test here, before the calls below go through an empty handle.
    ASSERT_TRUE(object) << c.path;
    EXPECT_EQ(object->GetFullVarname(false), c.full);
    EXPECT_EQ(object->GetFullVarname(true), c.local);
    EXPECT_EQ(object->GetFullLocalLabel(), c.label);
  }
  EXPECT_EQ(model.GetFullVarname(false), "MODEL");
  EXPECT_EQ(model.GetFullLocalVarname(), "");
}

// Every size from 1 to 40 is tried with every position in it, so a lookup that fails only at
// certain sizes or at the ends shows up. Names such as m1 and m10 begin alike and must not be
// confused, and m0 must stay unfound.
TEST_F(ModelFile, AChildIsFoundAmongAnyNumberOfSiblings) {
  JsonMembers members;
  for (int count = 1; count <= 40; ++count) {
    members.push_back(Concat("\"m", count, "\": ", count));
    const Members m(Load(members));
    for (int n = 1; n <= count; ++n) EXPECT_EQ(m.Int(Concat('m', n)), n) << "of " << count;
    EXPECT_FALSE(m.Child("m0"));
  }
}

TEST_F(ModelFile, ABadFileGetsOneMessageWithItsPlaceAndStatus2) {
  // None of these 100000 objects is closed, so the depth has to be refused on the way down, before
  // the missing braces are noticed.
  std::string deep;
  for (int level = 0; level < 100000; ++level) deep += R"({"a":)";
  // Each text breaks one rule, and the message must begin with the path to the place. In the
  // reference case a asks for b.x and b leads back to a, which would never end if it were
  // followed.
  const std::pair<std::string, const char*> cases[] = {
      {"{\"a\": {\n\"b\": oops}}", "a: parse error at line 2"},
      {"[1]", "top level: a model is a JSON object"},
      {R"({"a": {"$colour": 1}})", "a.$colour: unknown key"},
      {R"({"a": {"$active": "no"}})", "a.$active: the value has the wrong type"},
      {R"({"a": {"b": 1, "b": 2}})", "a.b: repeated key"},
      {R"({"a": {"$label": "x", "$label": "y"}})", "a.$label: repeated key"},
      {R"({"a": {"b": ["x"]}})", "a.b: an array holds numbers only"},
      {R"({"a": {"mass": null}})", "a.mass: only num, id, id2 and idstring can be computed"},
      {R"({"a": {"$triangles": [0, 1, -2]}})", "a.$triangles: the array holds node positions only"},
      {R"({"a": {"$coordinates": []}})", "a: only a Graphic can have the arrays of a mesh"},
      {R"({"a": {"b": "@c"}})", R"(a.b: "@c" refers to nothing)"},
      {R"({"a": "@b.x", "b": "@a"})", "a: the reference leads back to itself"},
      {deep, "a.a: objects are nested too deeply"},
  };
  for (const auto& [text, message] : cases) {
    WriteFile("bad.json", text);
    const HostRun run = RunPksHost("translate bad.json -o deck.inp");
    EXPECT_EQ(run.status, 2) << message;
    // ElementsAre with a single matcher also demands that there is exactly one line, so a second
    // message about the same file would fail.
    EXPECT_THAT(SplitLines(run.err), testing::ElementsAre(AllOf(StartsWith("pks-host: bad.json: "),
                                                                HasSubstr(message))));
    // Nothing on standard output and no deck show that a bad file is refused before any result is
    // written.
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(std::filesystem::exists("deck.inp"));
  }
}

TEST_F(ModelFile, BadUsageAndUnreadableFilesGiveStatus2) {
  WriteFile("m.json", "{}");
  // The second argument is a directory: it exists but cannot be read as a model.
  for (const char* arguments : {"translate missing.json", "translate ."}) {
    const HostRun run = RunPksHost(arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_THAT(run.err, StartsWith("pks-host: ")) << arguments;
  }
  // Usage that was asked for goes to standard output, whereas the usage after a mistake is
  // expected on standard error.
  EXPECT_THAT(RunPksHost("--help").out, StartsWith("usage: pks-host translate"));
}

TEST_F(ModelFile, BadUsageSaysWhatIsWrongBeforeTheUsage) {
  // The file exists and holds a valid empty model, so the command line is the only thing left to
  // complain about.
  WriteFile("m.json", "{}");
  const std::pair<const char*, const char*> cases[] = {
      {"", "no command"},
      {"solve m.json", "unknown command solve"},
      {"translate m.json --x", "unknown option --x"},
      {"--x translate m.json", "unknown option --x"},
      {"-o d.inp translate m.json", "-o comes after the command"},
      {"translate", "no model file"},
      {"translate m.json n.json", "more than one model file: n.json"},
      {"translate m.json -o", "-o needs a value"},
      {"translate m.json -o a.inp -o b.inp", "-o given twice"},
      {"number m.json -o d.inp", "only translate takes -o"},
  };
  for (const auto& [arguments, problem] : cases) {
    const HostRun run = RunPksHost(arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    const Lines err = SplitLines(run.err);
    // The two lines read below must exist; otherwise indexing would run past the end of err.
    ASSERT_THAT(err, testing::SizeIs(testing::Gt(1U))) << arguments;
    EXPECT_EQ(err[0], Concat("pks-host: ", problem));
    EXPECT_THAT(err[1], StartsWith("usage: pks-host translate"));
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace pks2inp
