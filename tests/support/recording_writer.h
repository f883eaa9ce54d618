// A writer that records the calls it gets, and answers the queries as a test chooses.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "api/model_api.h"

namespace pks2inp {

// A call is recorded as text, such as: SendOffGear(5, "gear", "Gear", 1, 2, 30)
// Reals have 12 significant digits; call_text.h has the other rules.
class RecordingWriter {
 public:
  RecordingWriter();
  ~RecordingWriter();

  Model_API& Api();

  // The calls whose text starts with prefix.
  std::vector<std::string> Calls(std::string_view prefix = "") const;
  // The names of all operations called, in order.
  std::vector<std::string> Operations() const;

  std::vector<std::string> calls;

  // The answers start as those of MBS_Writer.
  bool wantsSpanningTree = false;
  int reportLevel = 0;
  FlexBodyFormat flexBodyFormat = FlexBodyFormat::Abaqus;
  WriterKind writerKind = WriterKind::WithoutForceRequests;
  EntityFormat entityFormat = EntityFormat::ByEntity;
  bool wantsMetaFile = false;

  // The operation of this name throws, once it is recorded.
  std::string throwingOperation;

 private:
  class Recorder;
  std::unique_ptr<Recorder> recorder;
};

}  // namespace pks2inp
