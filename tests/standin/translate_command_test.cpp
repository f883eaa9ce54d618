#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>

#include "tests/support/host_test.h"
#include "text/text.h"

namespace pks2inp {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using TranslateCommand = HostTest;

struct LimitedRun {
  int waitStatus = 0;
  std::string output;  // standard output and standard error
};

// Runs pks-host as a shell would start it under a limit on the size of every file that it
// writes: the limit's signal at its default, which ends the process. Its output goes through a
// pipe, which the limit does not reach.
LimitedRun RunPksHostWithFileSizeLimit(rlim_t bytes, std::vector<std::string> arguments) {
  std::vector<char*> argv;
  std::string program = PKS_HOST;
  argv.push_back(program.data());
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = bytes;

  int ends[2];
  if (pipe(ends) != 0) return {.output = "no pipe"};
  const pid_t child = fork();
  if (child == 0) {
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_DFL);
    dup2(ends[1], STDOUT_FILENO);
    dup2(ends[1], STDERR_FILENO);
    close(ends[0]);
    close(ends[1]);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(ends[1]);
  LimitedRun run;
  char buffer[4096];
  for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;) {
    run.output.append(buffer, static_cast<std::size_t>(n));
  }
  close(ends[0]);
  waitpid(child, &run.waitStatus, 0);
  return run;
}

TEST_F(TranslateCommand, ADeckBeyondTheFileSizeLimitFailsWithItsReasonAndLeavesTheEarlierOne) {
  const std::string earlier = "** the deck of an earlier run\n";
  WriteFile("deck.inp", earlier);
  WriteFile("m.json", "{}");
  const LimitedRun run =
      RunPksHostWithFileSizeLimit(500, {"translate", "m.json", "-o", "deck.inp"});
  ASSERT_TRUE(WIFEXITED(run.waitStatus)) << "ended by signal " << WTERMSIG(run.waitStatus);
  EXPECT_EQ(WEXITSTATUS(run.waitStatus), 1);
  const Lines log = SplitLines(run.output);
  EXPECT_THAT(log, HasLines({"",
                             Concat("ERROR: The deck [deck.inp] cannot be written: ",
                                    std::make_error_code(std::errc::file_too_large).message(), '!'),
                             "Error encountered in translation!"}));
  EXPECT_EQ(ReadFile("deck.inp"), earlier);
  EXPECT_THAT(FilesHere(), ElementsAre("deck.inp", "m.json"));

  // Within the limit, it takes the earlier one's place.
  const LimitedRun whole =
      RunPksHostWithFileSizeLimit(1 << 20, {"translate", "m.json", "-o", "deck.inp"});
  EXPECT_EQ(whole.waitStatus, 0) << whole.output;
  EXPECT_THAT(ReadFile("deck.inp"), HasSubstr("*END STEP"));
}

}  // namespace
}  // namespace pks2inp
