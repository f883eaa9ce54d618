/*
 * Hands out lines as views into one buffer, which is refilled only when it holds no further LF; a
 * refill moves or reallocates the bytes, so earlier views die.
 */
#include "flexbody/line_reader.h"

#include <algorithm>
#include <cstring>

namespace pks2inp {
namespace {

constexpr std::size_t kBlockSize = 65536;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";  // of UTF-8, which some editors write

}  // namespace

LineReader::LineReader(const std::string& path)
    : file(path, std::ios::binary), buffer(kBlockSize) {}

std::optional<std::string_view> LineReader::Next() {
  std::size_t end = unread.find('\n');
  while (end == unread.npos && file.good()) {
    Refill();
    end = unread.find('\n');
  }
  if (unread.empty()) return std::nullopt;

  std::string_view line = unread.substr(0, end);
  // A last line without LF has nothing behind it to skip: with 5 characters left, this drops 5,
  // not 6.
  unread.remove_prefix(std::min(line.size() + 1, unread.size()));
  if (line.ends_with('\r')) line.remove_suffix(1);
  ++lineNumber;
  return line;
}

// Moves the unfinished line to the front of the buffer and reads on behind it.
void LineReader::Refill() {
  const std::size_t kept = unread.size();
  if (kept != 0) std::memmove(buffer.data(), unread.data(), kept);
  // Without room behind a line that fills the buffer, the read would ask for 0 bytes and Next
  // would loop forever.
  if (kept == buffer.size()) buffer.resize(2 * kept);
  file.read(buffer.data() + kept, static_cast<std::streamsize>(buffer.size() - kept));
  unread = {buffer.data(), kept + static_cast<std::size_t>(file.gcount())};
  if (lineNumber == 0 && kept == 0 && unread.starts_with(kByteOrderMark)) {
    unread.remove_prefix(kByteOrderMark.size());
  }
}

}  // namespace pks2inp
