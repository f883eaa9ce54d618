// The host's file-name utility. Both kinds of slash separate folders, on every platform.

#include <algorithm>

#include "host/utilities.h"

qzFilename::qzFilename(std::string_view path) {
  const std::size_t nameStart = path.find_last_of("/\\") + 1;
  setDirectory(path.substr(0, nameStart));
  name = path.substr(nameStart);
}

qzString qzFilename::getPlatformNeutralBasename() const {
  return qzString(directory + name.substr(0, name.rfind('.')));
}

void qzFilename::setDirectory(std::string_view newDirectory) {
  directory = newDirectory;
  std::ranges::replace(directory, '\\', '/');
  if (!directory.empty() && !directory.ends_with('/')) directory += '/';
}
