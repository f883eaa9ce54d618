/*
 * Gives each test a folder of its own and a freshly set host, and offers helpers to load models,
 * run the program and compare lines. SetUp enters the folder and directs the host's log into the
 * fixture; Load and LoadExample both end in Open, which keeps the model and its root. TearDown
 * lets go of the root before it checks the host's counts, then resets the host and removes the
 * folder.
 */
#include "tests/support/host_test.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "access/objects.h"
#include "standin/loader.h"
#include "text/text.h"

namespace pks2inp {
namespace {

std::string Listing(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += Concat("\n  |", line);
  return text;
}

MATCHER_P(ContainsRun, run, "has the lines" + Listing(run)) {
  // The run must stand unbroken and each line must match in full. An empty run is found in any
  // lines.
  if (std::search(arg.begin(), arg.end(), run.begin(), run.end()) != arg.end()) return true;
  *result_listener << "its lines are" << Listing(arg);
  return false;
}

}  // namespace

std::string JsonObject(const JsonMembers& members) {
  std::string text;
  for (const std::string& member : members) {
    // Skips empty members, so that an optional part passed as "" leaves no stray comma.
    if (!member.empty()) text += Concat(text.empty() ? "" : ",\n", member);
  }
  return Concat('{', text, '}');
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ostringstream text;
  // A file that cannot be opened gives an empty text, just as an empty file does.
  text << std::ifstream(path, std::ios::binary).rdbuf();
  return text.str();
}

Lines SplitLines(std::string_view text) {
  const std::vector<std::string_view> pieces = Split(text, '\n');
  // The newline that ends the text adds no line: "a\nb\n" gives two lines. An empty line before it
  // is kept.
  return Lines(pieces.begin(), pieces.end() - (pieces.back().empty() ? 1 : 0));
}

Lines FilesHere() {
  Lines names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    names.push_back(entry.path().filename().string());
  }
  // The directory iterator promises no order.
  std::ranges::sort(names);
  return names;
}

testing::Matcher<const Lines&> HasLines(Lines run) { return ContainsRun(std::move(run)); }

AskedFor::AskedFor() {
  // The handlers hold this object's address, so the destructor must take them away. A second
  // AskedFor alive at the same time would replace them.
  standin::TheHost().childAskedFor = [this](std::string_view path, bool /*follow*/) {
    heard.emplace_back(path);
  };
  standin::TheHost().nameAskedFor = [this](std::string_view call, std::string_view varname) {
    heard.push_back(Concat(call, '(', varname, ')'));
  };
}

AskedFor::~AskedFor() {
  standin::TheHost().childAskedFor = nullptr;
  standin::TheHost().nameAskedFor = nullptr;
}

void HostTest::SetUp() {
  // mkdtemp writes the final name over the X's, so it needs a string that it can change.
  std::string name = std::filesystem::temp_directory_path() / "pks2inp-XXXXXX";
  ASSERT_NE(mkdtemp(name.data()), nullptr);
  folder = name;
  previousFolder = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  standin::TheHost() = {.log = [this](std::string_view line) { log.emplace_back(line); }};
}

void HostTest::TearDown() {
  // The root is itself a handle and would be counted below.
  root = {};
  EXPECT_EQ(standin::TheHost().liveHandles, 0);
  EXPECT_EQ(standin::TheHost().openIterations, 0);
  standin::TheHost() = {};
  // Leaves the folder before it is removed.
  std::filesystem::current_path(previousFolder);
  std::filesystem::remove_all(folder);
}

pksIObject& HostTest::Load(const JsonMembers& members) {
  std::istringstream text(JsonObject(members));
  return Open(standin::LoadModel(text, "model.json"));
}

pksIObject& HostTest::LoadExample(std::string_view fileName) {
  return Open(standin::LoadModel(std::filesystem::path(PKS_EXAMPLES) / fileName));
}

pksIObject& HostTest::Open(std::unique_ptr<standin::Model> model) {
  // The old root is replaced while its model still lives; the next line then destroys that model.
  root = standin::OpenModel(*model);
  hostModel = std::move(model);
  return *root;
}

ObjectHandle HostTest::Get(std::string_view path) const { return ChildOf(*root, path); }

void HostTest::WriteFile(const std::filesystem::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary) << text;
}

HostTest::HostRun HostTest::RunPksHost(const std::string& arguments) {
  // The output goes to two files in the current folder, which FilesHere lists from then on.
  const int status = std::system(Concat("'" PKS_HOST "' ", arguments, " >stdout 2>stderr").c_str());
  return {WEXITSTATUS(status), ReadFile("stdout"), ReadFile("stderr")};
}

}  // namespace pks2inp
