// Keeps exceptions inside the library: the host's process is not ours to end.
#pragma once

namespace pks2inp {

// The result of work, or 0, false or nothing when it throws.
template <class Work>
auto Guarded(Work work) noexcept -> decltype(work()) {
  try {
    return work();
  } catch (...) {
    return decltype(work())();
  }
}

}  // namespace pks2inp
