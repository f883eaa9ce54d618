/*
 * Checks that a log stream passes its text to a callback at each flush, splits long text, and that
 * a log outliving its stream stays usable.
 */
#include "api/log_stream.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace pks2inp {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using Lines = std::vector<std::string>;

int Collect(void* lines, std::string_view text) {
  static_cast<Lines*>(lines)->emplace_back(text);
  return 1;  // a failure, which must change nothing
}

TEST(LogStream, EveryFlushPostsOneLineAndTheRestIsDropped) {
  Lines lines;
  {
    SendOffOStream stream(&lines, Collect);
    // The second flush has nothing new and still posts an empty line.
    stream << "a[" << 12 << "]\nb" << std::flush << std::flush << "lost";
  }
  EXPECT_THAT(lines, ElementsAre("a[12]\nb", ""));
}

TEST(LogStream, ALongTextIsBrokenIntoLines) {
  Lines lines;
  SendOffOStream stream(&lines, Collect);
  stream << std::string(5000, 'x') << std::flush;
  // The pieces add up to the whole text: 2047 + 2046 + 907 = 5000.
  EXPECT_THAT(lines, ElementsAre(SizeIs(2047), SizeIs(2046), SizeIs(907)));
}

TEST(LogStream, AMessageAfterItsStreamHasGoneIsDropped) {
  Lines lines;
  // Takes the function, not a stream, as none exists yet.
  const Log log(GetLogStream);
  {
    SendOffOStream stream(&lines, Collect);
    stream.MakeCurrent();
    log.Line("during ", 1);
  }
  log.Line("after");
  EXPECT_THAT(lines, ElementsAre("during 1"));
}

}  // namespace
}  // namespace pks2inp
