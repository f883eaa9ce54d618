#include "text/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace pks2inp {
namespace {

// Each name beside the path is tried in turn; a file that has one is never touched.
constexpr int kTemporaryNames = 100;

std::error_code SystemError() {
  return errno != 0 ? std::error_code(errno, std::generic_category())
                    : std::make_error_code(std::errc::io_error);
}

// Where the system's reason, "File exists", would name no file that the user gave.
class AllNamesTakenCategory final : public std::error_category {
 public:
  const char* name() const noexcept override { return "temporary file"; }
  std::string message(int /*condition*/) const override {
    return "All the names for a temporary file beside it are taken";
  }
};

std::error_code AllNamesTaken() {
  static const AllNamesTakenCategory category;
  return {1, category};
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

// False, with errno saying why, when the name is taken or cannot be made. The folder was there, so
// a name that the system calls missing or invalid is taken for one too long for it; were the
// folder gone since, writing in place fails with its own reason.
bool CreateNew(const std::string& name, const std::string& /*earlier*/) {
  const int file = _open(name.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL, _S_IREAD | _S_IWRITE);
  if (file < 0) {
    if (errno == ENOENT || errno == EINVAL) errno = ENAMETOOLONG;
    return false;
  }
  _close(file);
  return true;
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

// False, with errno saying why, when the name is taken or cannot be made. The new file gets the
// permissions of the earlier one, as writing in place would keep them.
bool CreateNew(const std::string& name, const std::string& earlier) {
  const int file = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (file < 0) return false;
  struct stat status {};
  if (stat(earlier.c_str(), &status) == 0) static_cast<void>(fchmod(file, status.st_mode & 0777));
  close(file);
  return true;
}

// Replaces the file at the path, as one step.
std::error_code MoveIntoPlace(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) == 0) return {};
  return SystemError();
}

#endif

// A new, empty file beside the path; none, with errno saying why, when it cannot be made: EEXIST
// when no name is free.
std::string CreateBeside(const std::string& path) {
  for (int attempt = 0; attempt < kTemporaryNames; ++attempt) {
    std::string name = attempt == 0 ? path + ".tmp" : Concat(path, '.', attempt, ".tmp");
    if (CreateNew(name, path)) return name;
    if (errno != EEXIST) break;
  }
  return {};
}

}  // namespace

ReplacingFile::~ReplacingFile() {
  if (temporaryPath.empty()) return;
  stream.close();
  Discard();
}

void ReplacingFile::Discard() {
  static_cast<void>(std::remove(temporaryPath.c_str()));
  temporaryPath.clear();
}

std::error_code ReplacingFile::Open(const std::string& filePath) {
  path = filePath;
  // The system would end the path at a zero byte, and so open another file.
  if (IsOneOf('\0', path)) return error = std::make_error_code(std::errc::invalid_argument);
  errno = 0;
  if (!path.empty() && IsPlainFileOrNothing(path)) {
    temporaryPath = CreateBeside(path);
    if (!temporaryPath.empty()) {
      stream.open(temporaryPath);
      if (!stream.is_open()) {
        error = SystemError();
        Discard();
      }
      return error;
    }
    if (errno == EEXIST) return error = AllNamesTaken();
    // Any other failure would fail in place too, or there lose the earlier file.
    if (errno != EACCES && errno != ENAMETOOLONG) return error = SystemError();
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
  if (error) Discard();
  temporaryPath.clear();
  return error;
}

}  // namespace pks2inp
