#include "writer/warning_writer.h"

namespace pks2inp {

void WarningWriter::LogCount(ListPrefix list, std::string_view what) const {
  if (list.IsFirst()) log.Line(" Sending off ", PadLeft(list.count, 3), ' ', what, " ...");
}

void WarningWriter::Warn(std::string_view operation) const {
  log.Line("WARNING: ", operation, " unused for the selected solver.");
}

void WarningWriter::WarnOnce(ListPrefix list, std::string_view operation,
                             std::string_view what) const {
  if (!what.empty()) LogCount(list, what);
  if (list.IsFirst()) Warn(operation);
}

void WarningWriter::WarnOfMarkerMotions(ListPrefix list, std::string_view kind) const {
  if (!list.IsFirst()) return;
  LogCount(list, Concat(kind, " marker motion constraints"));
  log.Line();
  Warn("SendOffConstantMarkerMotion");  // for all three kinds, on purpose
}

}  // namespace pks2inp
