// The calendar time of the machine, for date stamps.
#pragma once

#include <ctime>

namespace pks2inp {

inline std::tm LocalTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  return local;
}

}  // namespace pks2inp
