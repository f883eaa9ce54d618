#include "writer/warning_writer.h"

namespace pks2inp {

void WarningWriter::LogCount(ListPrefix list, std::string_view what) const {
  if (list.IsFirst()) LogCount(list.count, what);
}

void WarningWriter::LogCount(int count, std::string_view what) const {
  log.Line(" Sending off ", PadLeft(count, 3), ' ', what, " ...");
}

void WarningWriter::Warn(std::string_view operation) const {
  log.Line("WARNING: ", operation, " unused for the selected solver.");
}

void WarningWriter::WarnOnce(std::string_view operation) {
  if (warnedOperations.insert(operation).second) Warn(operation);
}

// A list of one kind warns at its first call, also when an earlier list of that kind has warned.
void WarningWriter::WarnOfList(ListPrefix list, std::string_view operation, std::string_view name,
                               std::string_view what) {
  if (!what.empty()) LogCount(list, what);
  if (warnedOperations.insert(operation).second || list.IsFirst()) Warn(name);
}

void WarningWriter::WarnOfMarkerMotions(ListPrefix list, std::string_view kind) const {
  if (!list.IsFirst()) return;
  LogCount(list, Concat(kind, " marker motion constraints"));
  log.Line();
  Warn("SendOffConstantMarkerMotion");  // for all three kinds, on purpose
}

}  // namespace pks2inp
