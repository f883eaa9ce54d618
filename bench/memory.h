// Measures the peak memory of a call and of a program, in MiB.
#pragma once

#include <functional>
#include <string>

namespace pks2inp::bench {

// The most that the call holds at one time of what it gets from operator new, with the allocator's
// overhead. The handles and texts that the host makes for it count too.
double PeakHeap(const std::function<void()>& call);

// The peak resident set of a shell command, which must succeed. A child's peak starts at that of
// its parent, so ask while this process is still small.
double PeakResidentSet(const std::string& command);

}  // namespace pks2inp::bench
