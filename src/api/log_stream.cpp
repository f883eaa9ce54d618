/*
 * Collects streamed text in a fixed buffer and hands it to a sink at each flush, or earlier when
 * the buffer is full.
 */
#include "api/log_stream.h"

#include <locale>

namespace pks2inp {
namespace {

SendOffOStream* currentLogStream = nullptr;

}  // namespace

SendOffStreamBuf::SendOffStreamBuf(void* owner, LogSink sink) : owner(owner), sink(sink) {
  setp(line.data(), line.data() + line.size());
}

SendOffStreamBuf::int_type SendOffStreamBuf::overflow(int_type ch) {
  // Sending the full line empties the buffer, so the sputc below finds room and does not come back
  // here.
  sync();
  if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
  return sputc(traits_type::to_char_type(ch));
}

int SendOffStreamBuf::sync() {
  sink(owner, {pbase(), pptr()});
  // Every line but the first breaks one character earlier.
  setp(line.data(), line.data() + line.size() - 1);
  return 0;
}

// The base is constructed before the member buffer, so it starts with a null buffer; rdbuf then
// attaches the real one and clears the error state.
SendOffOStream::SendOffOStream(void* owner, LogSink sink)
    : std::ostream(nullptr), buffer(owner, sink) {
  rdbuf(&buffer);
  imbue(std::locale::classic());
}

SendOffOStream::~SendOffOStream() {
  if (currentLogStream == this) currentLogStream = nullptr;
}

void SendOffOStream::MakeCurrent() { currentLogStream = this; }

std::ostream& GetLogStream() {
  static std::ostream nowhere(nullptr);
  return currentLogStream ? *currentLogStream : nowhere;
}

}  // namespace pks2inp
