#include "text/output_file.h"

#include <cerrno>
#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace pks2inp {
namespace {

std::error_code SystemError() {
  return errno != 0 ? std::error_code(errno, std::generic_category())
                    : std::make_error_code(std::errc::io_error);
}

// Paths are given to the system as the bytes they are, as the file streams give them.
#ifdef _WIN32

bool IsPlainFileOrNothing(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return GetLastError() == ERROR_FILE_NOT_FOUND;
  constexpr DWORD kNotPlain =
      FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_REPARSE_POINT;
  return (attributes & kNotPlain) == 0;
}

std::error_code MoveIntoPlace(const std::string& from, const std::string& to) {
  if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)) return {};
  return {static_cast<int>(GetLastError()), std::system_category()};
}

#else

bool IsPlainFileOrNothing(const std::string& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) return errno == ENOENT;
  return S_ISREG(status.st_mode);
}

// Replaces the file at the path, as one step.
std::error_code MoveIntoPlace(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) == 0) return {};
  return SystemError();
}

#endif

}  // namespace

ReplacingFile::~ReplacingFile() {
  if (temporaryPath.empty()) return;
  stream.close();
  static_cast<void>(std::remove(temporaryPath.c_str()));
}

std::error_code ReplacingFile::Open(const std::string& filePath) {
  path = filePath;
  // The system would end the path at a zero byte, and so open another file.
  if (IsOneOf('\0', path)) return error = std::make_error_code(std::errc::invalid_argument);
  errno = 0;
  if (!path.empty() && IsPlainFileOrNothing(path)) {
    temporaryPath = path + ".tmp";
    stream.open(temporaryPath);
    if (stream.is_open()) return error;
    temporaryPath.clear();
    // Any other failure would fail in place too, or there lose the earlier file.
    if (errno != EACCES) return error = SystemError();
    errno = 0;
  }
  stream.open(path);
  if (!stream.is_open()) error = SystemError();
  return error;
}

void ReplacingFile::Write(std::string_view text) {
  stream.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (!stream && !error) error = SystemError();
}

std::error_code ReplacingFile::Close() {
  if (!stream.is_open()) return error;
  errno = 0;
  stream.close();
  if (stream.fail() && !error) error = SystemError();
  if (temporaryPath.empty()) return error;
  if (!error) error = MoveIntoPlace(temporaryPath, path);
  if (error) static_cast<void>(std::remove(temporaryPath.c_str()));
  temporaryPath.clear();
  return error;
}

}  // namespace pks2inp
