#include "text/output_file.h"

#include <filesystem>

#include "tests/support/host_test.h"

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
