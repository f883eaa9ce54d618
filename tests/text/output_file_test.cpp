#include "text/output_file.h"

#include <filesystem>

#include "tests/support/host_test.h"
#include "text/text.h"

namespace pks2inp {
namespace {

using testing::ElementsAre;

using OutputFile = HostTest;  // for its folder of its own

const std::string kEarlier = "the earlier file\n";

TEST_F(OutputFile, TakesThePlaceOfTheEarlierOneOnlyWhenClosed) {
  WriteFile("out.txt", kEarlier);
  ReplacingFile file;
  EXPECT_EQ(file.Open("out.txt"), std::error_code());
  file.Write("the new one\n");
  EXPECT_EQ(ReadFile("out.txt"), kEarlier);
  EXPECT_EQ(file.Close(), std::error_code());
  EXPECT_EQ(ReadFile("out.txt"), "the new one\n");
  EXPECT_THAT(FilesHere(), ElementsAre("out.txt"));
}

TEST_F(OutputFile, OneLeftUnclosedLeavesTheEarlierOneAndNothingElse) {
  WriteFile("out.txt", kEarlier);
  {
    ReplacingFile file;
    EXPECT_EQ(file.Open("out.txt"), std::error_code());
    file.Write("half of the new one");
    EXPECT_THAT(FilesHere(), ElementsAre("out.txt", "out.txt.tmp"));
  }
  EXPECT_EQ(ReadFile("out.txt"), kEarlier);
  EXPECT_THAT(FilesHere(), ElementsAre("out.txt"));
}

// Neither a file that has the name tried first nor another file written to the same path at the
// same time is touched; the one closed last takes the place.
TEST_F(OutputFile, IsWrittenUnderANameThatNoOtherFileHas) {
  WriteFile("out.txt.tmp", "a file of its own\n");
  ReplacingFile first;
  ReplacingFile second;
  EXPECT_EQ(first.Open("out.txt"), std::error_code());
  EXPECT_EQ(second.Open("out.txt"), std::error_code());
  first.Write("the first\n");
  second.Write("the second\n");
  EXPECT_EQ(first.Close(), std::error_code());
  EXPECT_EQ(ReadFile("out.txt"), "the first\n");
  EXPECT_EQ(second.Close(), std::error_code());
  EXPECT_EQ(ReadFile("out.txt"), "the second\n");
  EXPECT_EQ(ReadFile("out.txt.tmp"), "a file of its own\n");
  EXPECT_THAT(FilesHere(), ElementsAre("out.txt", "out.txt.tmp"));
}

// "out.txt.tmp", then "out.txt.1.tmp" to "out.txt.99.tmp": the last of them is taken when it is
// the only one free. With none free, the file is not written, and the reason says so.
TEST_F(OutputFile, HasAHundredNamesBesideThePath) {
  WriteFile("out.txt", kEarlier);
  WriteFile("out.txt.tmp", "taken\n");
  for (int n = 1; n < 99; ++n) WriteFile(Concat("out.txt.", n, ".tmp"), "taken\n");
  {
    ReplacingFile file;
    EXPECT_EQ(file.Open("out.txt"), std::error_code());
    EXPECT_TRUE(std::filesystem::exists("out.txt.99.tmp"));
    file.Write("the new one\n");
    EXPECT_EQ(file.Close(), std::error_code());
  }
  EXPECT_EQ(ReadFile("out.txt"), "the new one\n");
  EXPECT_EQ(FilesHere().size(), 100);

  WriteFile("out.txt.99.tmp", "taken\n");
  ReplacingFile file;
  const std::error_code error = file.Open("out.txt");
  EXPECT_EQ(error.message(), "All the names for a temporary file beside it are taken");
  file.Write("another one\n");
  EXPECT_EQ(file.Close(), error);
  EXPECT_EQ(ReadFile("out.txt"), "the new one\n");
  EXPECT_EQ(ReadFile("out.txt.99.tmp"), "taken\n");
  EXPECT_EQ(FilesHere().size(), 101);  // and so no "out.txt.100.tmp"
}

TEST_F(OutputFile, KeepsThePermissionsOfTheEarlierOne) {
  namespace fs = std::filesystem;
  WriteFile("out.txt", kEarlier);
  const auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
  fs::permissions("out.txt", ownerOnly);
  ReplacingFile file;
  EXPECT_EQ(file.Open("out.txt"), std::error_code());
  EXPECT_EQ(file.Close(), std::error_code());
  EXPECT_EQ(ReadFile("out.txt"), "");
  EXPECT_EQ(fs::status("out.txt").permissions(), ownerOnly);
}

TEST_F(OutputFile, ANameThatLeavesNoRoomBesideItIsWrittenInPlace) {
  const std::string name(253, 'n');  // with ".tmp", longer than the 255 bytes that a name may have
  ReplacingFile file;
  EXPECT_EQ(file.Open(name), std::error_code());
  file.Write("in place\n");
  EXPECT_EQ(file.Close(), std::error_code());
  EXPECT_EQ(ReadFile(name), "in place\n");
  EXPECT_THAT(FilesHere(), ElementsAre(name));
}

TEST_F(OutputFile, APathThatNamesNoPlainFileIsWrittenInPlace) {
  WriteFile("target.txt", kEarlier);
  std::filesystem::create_symlink("target.txt", "link.txt");
  ReplacingFile file;
  EXPECT_EQ(file.Open("link.txt"), std::error_code());
  file.Write("through the link\n");
  EXPECT_EQ(file.Close(), std::error_code());
  EXPECT_TRUE(std::filesystem::is_symlink("link.txt"));
  EXPECT_EQ(ReadFile("target.txt"), "through the link\n");
  EXPECT_THAT(FilesHere(), ElementsAre("link.txt", "target.txt"));
}

}  // namespace
}  // namespace pks2inp
