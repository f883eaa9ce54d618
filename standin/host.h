// The stand-in host as pks-host and the tests see it.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "host/handle.h"
#include "standin/tree.h"

namespace standin {

// The state of the application. There is one for the process.
struct Host {
  // Receives the lines of the session log and the messages of the model client.
  std::function<void(std::string_view line)> log;

  // The entity types of the writer templates that were loaded last.
  qzStlVector<qzString> templateTypes;

  int liveHandles = 0;
  int openIterations = 0;
  // The texts that any MathParser was given to evaluate.
  std::int64_t evaluations = 0;

  // When set, hears every child that is asked for by path, and the flag of the call.
  std::function<void(std::string_view path, bool followReference)> childAskedFor;
  // When set, hears every call for an object's name or label, by the name of the call, and the
  // object's own varname.
  std::function<void(std::string_view call, std::string_view varname)> nameAskedFor;

  // Every call that has a status is counted, and from the one with this number on, this many fail.
  std::int64_t calls = 0;
  std::int64_t failingCall = 0;
  int failingCallCount = 1;

  // Counts a call; true when it is one to fail.
  bool Refuses() {
    ++calls;
    return failingCall > 0 && calls >= failingCall && calls - failingCall < failingCallCount;
  }
};

Host& TheHost();

// A handle of the model's root, which is a pksIModel. The model must outlive its handles.
pks2inp::ObjectHandle OpenModel(Model& model);
pks2inp::ObjectHandle OpenNode(Model& model, Node& node);

}  // namespace standin
