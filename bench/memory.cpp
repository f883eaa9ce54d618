/*
 * Measures heap use by replacing the global operator new and delete, which report each block to
 * Count. Counting is on only while PeakHeap runs its call. PeakResidentSet instead takes the peak
 * of a child process from the kernel.
 */
#include "bench/memory.h"

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <stdexcept>

namespace pks2inp::bench {
namespace {

constexpr double kMiB = 1024.0 * 1024.0;

struct HeapUse {
  std::ptrdiff_t held = 0;
  std::ptrdiff_t peak = 0;
};

HeapUse* measured = nullptr;  // null while time is taken

void Count(void* block, int sign) {
  if (!measured || !block) return;
  // malloc_usable_size gives the same answer when the block is freed, so held falls by what it
  // rose.
  const auto size = static_cast<std::ptrdiff_t>(malloc_usable_size(block) + sizeof(std::size_t));
  measured->held += sign * size;
  measured->peak = std::max(measured->peak, measured->held);
}

}  // namespace

double PeakHeap(const std::function<void()>& call) {
  static HeapUse use;
  use = {};
  measured = &use;
  call();
  measured = nullptr;
  return static_cast<double>(use.peak) / kMiB;
}

double PeakResidentSet(const std::string& command) {
  const pid_t child = fork();
  // If the shell cannot be started, execl returns -1 and the child exits with 255, which the
  // parent sees as a failure.
  if (child == 0) _exit(execl("/bin/sh", "sh", "-c", command.c_str(), nullptr));
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child || status != 0) {
    throw std::runtime_error(command + " failed");
  }
  // Linux gives ru_maxrss in KiB: 65,536 is 64 MiB.
  return static_cast<double>(usage.ru_maxrss) * 1024.0 / kMiB;
}

}  // namespace pks2inp::bench

// The array and nothrow forms call these.

void* operator new(std::size_t size) {
  void* block = std::malloc(size);
  if (!block) throw std::bad_alloc();
  pks2inp::bench::Count(block, +1);
  return block;
}

void operator delete(void* block) noexcept {
  pks2inp::bench::Count(block, -1);
  std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept { operator delete(block); }
