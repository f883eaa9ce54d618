// pks-host: loads a model file and the plug-in, and calls the plug-in's exports.

#include <algorithm>
#include <csignal>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "standin/cli/commands.h"
#include "standin/host.h"
#include "standin/loader.h"

namespace standin {
namespace {

// main casts these values to the process's exit code, and kHelp promises the numbers to users, so
// the two change together.
enum class ExitStatus { Success = 0, PluginFailed = 1, BadInput = 2 };

constexpr std::string_view kUsage = R"(usage: pks-host translate MODEL.json [-o DECK.inp]
       pks-host number MODEL.json
       pks-host flex MODEL.json
       pks-host --help
)";

constexpr std::string_view kHelp = R"(
Stands in for Pelorin: loads a model file and the pks2inp plug-in, which lies beside this program.

  translate  Numbers the model if it has computed members, updates and checks its flexible
             bodies, and writes the ABAQUS deck. -o replaces the deck path in SolverMode.
  number     Numbers the model and prints every num, id, id2 and idstring member.
  flex       Reads the input file of every flexible body, checks the markers on it, and prints
             its number of nodes and its interface nodes.

The session log and the model client's messages go to standard output, this program's own errors
to standard error. Exit status: 0 for success, 1 when the plug-in reports a failure, 2 for bad
usage or a bad model file.
)";

struct Options {
  std::string command;
  std::string modelPath;
  std::optional<std::string> deckPath;
};

// When problem is set, the options are left at their defaults and must not be used.
struct ParsedOptions {
  Options options;
  std::string problem;  // empty when the arguments are good
};

// The command has to come first; the model path and -o may follow in either order. The first
// problem found ends the parse.
ParsedOptions ParseOptions(std::span<const std::string> arguments) {
  if (arguments.empty()) return {.problem = "no command"};
  Options options{arguments[0]};
  const bool translates = options.command == "translate";
  // Tested before the command names, so that a leading "-x" is reported as an option and not as an
  // unknown command.
  if (options.command.starts_with('-')) {
    return {.problem = options.command == "-o" ? "-o comes after the command"
                                               : "unknown option " + options.command};
  }
  if (!translates && options.command != "number" && options.command != "flex") {
    return {.problem = "unknown command " + options.command};
  }
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // The increment below consumes the value, so it is never examined as an option or a model
    // file. With "translate m.json -o d.inp", i = 1 sets the model path, i = 2 takes d.inp from
    // index 3, and the loop ends.
    if (argument == "-o" && translates) {
      if (options.deckPath) return {.problem = "-o given twice"};
      if (i + 1 == arguments.size()) return {.problem = "-o needs a value"};
      options.deckPath = arguments[++i];
    } else if (argument.starts_with('-')) {
      // A -o gets here only with number or flex, since translate has handled its own above.
      return {.problem =
                  argument == "-o" ? "only translate takes -o" : "unknown option " + argument};
    } else if (!options.modelPath.empty()) {
      return {.problem = "more than one model file: " + argument};
    } else {
      options.modelPath = argument;
    }
  }
  if (options.modelPath.empty()) return {.problem = "no model file"};
  return {options};
}

// A model file that fails to load throws before the plug-in is constructed. The model is declared
// first and so outlives the plug-in object.
bool RunCommand(const Options& options) {
  const std::unique_ptr<Model> model = LoadModel(options.modelPath);
  const Plugin plugin;
  // Set before any command runs, because LogWatch keeps this function and passes each line on to
  // it.
  TheHost().log = [](std::string_view line) { std::cout << line << '\n'; };
  if (options.command == "number") return Number(plugin, *model);
  if (options.command == "flex") return Flex(plugin, *model);
  // ParseOptions lets only three commands through, so what remains is translate.
  return Translate(plugin, *model, options.deckPath);
}

ExitStatus Run(std::span<const std::string> arguments) {
  // Found anywhere, --help wins over every other argument, even faulty ones.
  if (std::ranges::count(arguments, "--help") != 0) {
    std::cout << kUsage << kHelp;
    return ExitStatus::Success;
  }
  const auto [options, problem] = ParseOptions(arguments);
  if (!problem.empty()) {
    std::cerr << "pks-host: " << problem << '\n' << kUsage;
    return ExitStatus::BadInput;
  }
  try {
    return RunCommand(options) ? ExitStatus::Success : ExitStatus::PluginFailed;
  } catch (const std::exception& error) {
    std::cerr << "pks-host: " << error.what() << '\n';
    // The cast gives null for any other exception, which then counts as a plug-in failure, status
    // 1.
    return dynamic_cast<const BadModelFile*>(&error) ? ExitStatus::BadInput
                                                     : ExitStatus::PluginFailed;
  }
}

}  // namespace
}  // namespace standin

int main(int argc, char** argv) {
#ifdef SIGXFSZ
  // A file that would grow beyond the process's limit is then a write that fails, which the
  // plug-in reports and cleans up after, rather than the end of the process.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  // The temporary vector lives until Run returns, so the span over it stays valid.
  return static_cast<int>(standin::Run(std::vector<std::string>(argv + 1, argv + argc)));
}
