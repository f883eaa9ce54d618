// The fixture of every test that runs on the stand-in host.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/handle.h"
#include "standin/host.h"

namespace pks2inp {

// Members of a JSON object, each written as "name": value. One text may hold several.
using JsonMembers = std::vector<std::string>;
using Lines = std::vector<std::string>;

std::string JsonObject(const JsonMembers& members);
std::string ReadFile(const std::filesystem::path& path);
Lines SplitLines(std::string_view text);
// The names of the files in the current folder, in order.
Lines FilesHere();

// Works in a new, empty current folder. Ends by checking that no handle is left and no iteration
// is open.
class HostTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Replaces the model, and returns its root.
  pksIObject& Load(const JsonMembers& members);
  pksIObject& LoadExample(std::string_view fileName);
  pksIObject& Open(std::unique_ptr<standin::Model> model);
  ObjectHandle Get(std::string_view path) const;

  static void WriteFile(const std::filesystem::path& path, std::string_view text);

  struct HostRun {
    int status;
    std::string out;
    std::string err;
  };
  // Runs the program pks-host. The arguments go through the shell.
  static HostRun RunPksHost(const std::string& arguments);

  std::unique_ptr<standin::Model> hostModel;
  ObjectHandle root;
  Lines log;  // the session log and the model client's messages

 private:
  std::filesystem::path previousFolder;
  std::filesystem::path folder;
};

// While it lives, hears the paths of the children that are asked for and the calls for names, with
// the varname of the object asked ("GetFullLocalLabel(arm)"), in the order in which they come.
class AskedFor {
 public:
  AskedFor();
  ~AskedFor();
  AskedFor(const AskedFor&) = delete;
  AskedFor& operator=(const AskedFor&) = delete;

  Lines heard;
};

// Matches lines among which these stand, one right after the other.
testing::Matcher<const Lines&> HasLines(Lines run);

}  // namespace pks2inp
