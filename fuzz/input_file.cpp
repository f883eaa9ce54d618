// Fuzzes the reader of a flexible body's input file: no file may crash it, hang it or exhaust
// memory.

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>

#include "flexbody/flex_inp_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const int file = memfd_create("input", 0);
  if (ftruncate(file, 0) != 0 || pwrite(file, data, size, 0) < 0) std::abort();
  for (const bool isCMS : {false, true}) {
    pks2inp::FlexInpReader reader("/proc/self/fd/" + std::to_string(file));
    if (!reader.ParseInpFile(isCMS)) continue;
    const auto& nodes = reader.interfaceNodes;
    if (std::ranges::adjacent_find(nodes, std::greater_equal()) != nodes.end()) std::abort();
  }
  return 0;
}
