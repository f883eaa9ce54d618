// Fuzzes the expression evaluator: no text may crash it or give a value that is not finite.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "expression/evaluator.h"
#include "standin/host.h"

// The stand-in's parser counts its evaluations in the host, which here is only that.
standin::Host& standin::TheHost() {
  static Host host;
  return host;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pks2inp;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Samples samples = SampleExpression(text, "TIME", {-1.0, 1.0, 2}, 1.0);
  const bool finite =
      std::ranges::all_of(samples.values, [](double v) { return std::isfinite(v); });
  if (!finite || samples.values[1] != EvaluateAtZero(text, "TIME").value.value_or(0.0))
    std::abort();
  return 0;
}
