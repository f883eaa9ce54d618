// The commands of pks-host. Each answers whether the plug-in succeeded.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "standin/cli/plugin.h"
#include "standin/host.h"
#include "standin/tree.h"

namespace standin {

bool Translate(const Plugin& plugin, Model& model, const std::optional<std::string>& deckPath);

bool Number(const Plugin& plugin, Model& model);
// Runs the numbering, without printing, when the model has a computed member.
void NumberIfComputed(const Plugin& plugin, Model& model);

bool Flex(const Plugin& plugin, Model& model);
// What Flex does to the model, without its lines about the nodes.
bool PrepareFlexBodies(const Plugin& plugin, Model& model);

// Shows the observer the lines of the log as well, until this scope ends.
class LogWatch {
 public:
  explicit LogWatch(const std::function<void(std::string_view line)>& observer)
      : print(TheHost().log) {
    TheHost().log = [this, observer](std::string_view line) {
      observer(line);
      print(line);
    };
  }
  LogWatch(const LogWatch&) = delete;
  LogWatch& operator=(const LogWatch&) = delete;
  ~LogWatch() { TheHost().log = std::move(print); }

 private:
  std::function<void(std::string_view line)> print;
};

}  // namespace standin
