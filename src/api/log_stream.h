// The log of a translation: a stream on which every flush makes one line of the session log.
#pragma once

#include <array>
#include <ostream>
#include <streambuf>
#include <string_view>

#include "text/text.h"

namespace pks2inp {

// Receives each finished line, with the owner that the stream was made for.
using LogSink = int (*)(void* owner, std::string_view text);

class SendOffStreamBuf final : public std::streambuf {
 public:
  SendOffStreamBuf(void* owner, LogSink sink);

 private:
  int_type overflow(int_type ch) override;
  int sync() override;

  void* owner;
  LogSink sink;
  std::array<char, 2047> line{};
};

// Text that was not flushed is dropped with the stream.
class SendOffOStream final : public std::ostream {
 public:
  SendOffOStream(void* owner, LogSink sink);
  ~SendOffOStream() override;

  // Makes this the stream that GetLogStream returns, for as long as it lives.
  void MakeCurrent();

 private:
  SendOffStreamBuf buffer;
};

// The current log stream; outside a translation, one that drops everything.
std::ostream& GetLogStream();

using LogStreamGetter = std::ostream& (*)();

// Writes whole lines to the stream of a getter. Without a getter it drops them.
class Log {
 public:
  Log() = default;
  explicit Log(LogStreamGetter getLogStream) : getLogStream(getLogStream) {}

  // False when the lines are dropped.
  explicit operator bool() const { return getLogStream != nullptr; }

  // The pieces are those of Concat; none make an empty line.
  template <class... Pieces>
  void Line(const Pieces&... pieces) const {
    if (getLogStream) getLogStream() << Concat(pieces...) << std::flush;
  }

 private:
  LogStreamGetter getLogStream = nullptr;
};

}  // namespace pks2inp
