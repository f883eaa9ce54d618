// Opens a text file for writing, at a path that comes from the model.
#pragma once

#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "text/text.h"

namespace pks2inp {

// Not open when that fails.
inline std::ofstream OpenOutputFile(const std::string& path) {
  // The system would end the path at a zero byte, and so open another file.
  return IsOneOf('\0', path) ? std::ofstream() : std::ofstream(path);
}

// A text file that takes the place of the one at its path only once it is written whole and
// closed, so that a file that cannot be finished leaves the earlier one as it was. It is written
// beside that path, in the same folder, so that the move is one step, under a name that no other
// file has, so that neither a file of that name nor another run writing the same path is harmed.
// A path that names something other than a plain file (a device, a link) is written in place, and
// so is one in a folder where no other file can be made, or one whose name is as long as names go.
class ReplacingFile {
 public:
  ReplacingFile() = default;
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;
  // Removes what it wrote, unless that was put in place.
  ~ReplacingFile();

  // Each answers the reason of the first failure so far, none while all goes well: the system's,
  // or that every name beside the path is taken.
  std::error_code Open(const std::string& path);
  void Write(std::string_view text);
  std::error_code Close();

  bool IsOpen() const { return stream.is_open(); }

 private:
  void Discard();  // removes the file written beside the path

  std::ofstream stream;
  std::string path;
  std::string temporaryPath;  // empty when the file is written in place
  std::error_code error;
};

}  // namespace pks2inp
