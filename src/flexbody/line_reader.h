// Streams a text file line by line, without copying the lines.
#pragma once

#include <cstddef>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pks2inp {

class LineReader {
 public:
  explicit LineReader(const std::string& path);

  bool IsOpen() const { return file.is_open(); }
  // Whether a read error, rather than the end of the file, ended the lines.
  bool Failed() const { return file.bad(); }

  // The next line, of any length, without its LF or CR LF, and the first without a byte-order
  // mark. It is valid until the next call.
  std::optional<std::string_view> Next();
  // Of the line last read, counted from 1.
  std::size_t LineNumber() const { return lineNumber; }

 private:
  void Refill();

  std::ifstream file;
  std::vector<char> buffer;
  std::string_view unread;  // a part of buffer
  std::size_t lineNumber = 0;
};

}  // namespace pks2inp
