// Opens a text file for writing, at a path that comes from the model.
#pragma once

#include <fstream>
#include <string>

#include "text/text.h"

namespace pks2inp {

// Not open when that fails.
inline std::ofstream OpenOutputFile(const std::string& path) {
  // The system would end the path at a zero byte, and so open another file.
  return IsOneOf('\0', path) ? std::ofstream() : std::ofstream(path);
}

}  // namespace pks2inp
