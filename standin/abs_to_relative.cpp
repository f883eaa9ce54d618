#include <filesystem>
#include <string>

#include "host/utilities.h"

// Relative arguments start at the current folder. Links among the folders are followed, so that a
// ".." in the answer leads where it should.
const char* AbsToRelative(const char* directory, const char* file) {
  namespace fs = std::filesystem;
  static std::string answer;
  try {
    const fs::path target = fs::absolute(file);
    const fs::path way = fs::relative(target.parent_path(), fs::absolute(directory));
    if (way.empty() || !fs::path(file).has_filename()) return nullptr;
    answer = (way / target.filename()).lexically_normal().generic_string();
    return answer.c_str();
  } catch (const fs::filesystem_error&) {  // an empty path, or one that cannot be examined
    return nullptr;
  }
}
