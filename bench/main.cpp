// Measures the time and memory that large models take. The ratios and the memory are judged against
// their limits; the times alone are not, as on a shared machine they vary from run to run more than
// a ratio of two times taken in one run does. It writes its files into the current folder.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <iomanip>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bench/memory.h"
#include "bench/models.h"
#include "bench/workloads.h"
#include "text/text.h"

namespace pks2inp::bench {
namespace {

constexpr int kMeshNodes = 1'000'000;
constexpr char kMeshFile[] = "mesh.inp";

// Other work on the machine only ever adds time, so the best repetition counts.
class BestTimes final : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& context) override {
    PrintBasicContext(&GetErrorStream(), context);
    return true;
  }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // With repetitions the library also reports aggregates such as the mean, which must not
      // enter the minimum.
      if (run.run_type != Run::RT_Iteration) continue;
      const double time = run.cpu_accumulated_time / static_cast<double>(run.iterations);
      // try_emplace leaves an entry that is already there, so later runs can only lower it: 0.021,
      // 0.019 and 0.020 seconds leave 0.019.
      double& best = seconds.try_emplace(run.run_name.function_name, time).first->second;
      best = std::min(best, time);
    }
  }

  // NaN for a benchmark that was filtered out.
  double Seconds(const std::string& name) const {
    return seconds.contains(name) ? seconds.at(name) : NAN;
  }

 private:
  std::map<std::string, double> seconds;
};

// The workload is made once, outside the timed loop.
template <auto make, auto... arguments>
void Time(benchmark::State& state) {
  // Each instantiation has its own static, made on its first call. The library calls the function
  // again while it looks for an iteration count, and those calls reuse the workload. One that is
  // filtered out is not made.
  static const Workload workload = make(arguments...);
  while (state.KeepRunning()) workload();
}

// Figures looks these names up as text, and growth appends "/small" and "/large" to the part
// before the slash. A name changed only here turns its rows into NaN, and PrintTable then leaves
// them out.
BENCHMARK(Time<Translation, 1'000>)->Name("WriteModel/small");
BENCHMARK(Time<Translation, 10'000>)->Name("WriteModel/large");
BENCHMARK(Time<Numbering, 10'000, 100>)->Name("NumberSystems/small");
BENCHMARK(Time<Numbering, 100'000, 100>)->Name("NumberSystems/large");
BENCHMARK(Time<Numbering, 10'000, 10'000>)->Name("NumberOneSystem/small");
BENCHMARK(Time<Numbering, 100'000, 100'000>)->Name("NumberOneSystem/large");
BENCHMARK(Time<BareMeshPass, kMeshFile, kMeshNodes>)->Name("Mesh/bare");
BENCHMARK(Time<MeshReading, kMeshFile, kMeshNodes>)->Name("Mesh/reader");

struct Figure {
  std::string_view name;
  double value;
  std::string_view unit;
  double limit = INFINITY;
};

std::vector<Figure> Figures(const BestTimes& times, double pluginPeak, double flexPeak) {
  const auto ms = [&](const char* name) { return 1000.0 * times.Seconds(name); };
  // Each large size is ten times its small one, so linear growth gives about 10 and the limit of
  // 12 leaves a fifth above that: 20 ms and 230 ms give 11.5, which is met. If either time is NaN,
  // so is the ratio.
  const auto growth = [&](const std::string& name) {
    return times.Seconds(name + "/large") / times.Seconds(name + "/small");
  };
  return {{"WriteModel, 1,000 bodies", ms("WriteModel/small"), "ms"},
          {"WriteModel, 10,000 bodies", ms("WriteModel/large"), "ms"},
          {"  against 1,000", growth("WriteModel"), "x", 12},
          {"  the plug-in's peak memory", pluginPeak, "MiB", 100},
          {"Numbering, 10,000 entities in systems of 100", ms("NumberSystems/small"), "ms"},
          {"Numbering, 100,000 entities in systems of 100", ms("NumberSystems/large"), "ms"},
          {"  against 10,000", growth("NumberSystems"), "x", 12},
          {"Numbering, 10,000 entities in one system", ms("NumberOneSystem/small"), "ms"},
          {"Numbering, 100,000 entities in one system", ms("NumberOneSystem/large"), "ms"},
          {"  against 10,000", growth("NumberOneSystem"), "x", 12},
          {"Bare from_chars pass, 1,000,000 nodes (41 MB)", ms("Mesh/bare"), "ms"},
          {"Input-file reader, the same file", ms("Mesh/reader"), "ms"},
          {"  against the bare pass", ms("Mesh/reader") / ms("Mesh/bare"), "x", 1.5},
          {"  peak memory of pks-host flex", flexPeak, "MiB", 128}};
}

void PrintTable(const std::vector<Figure>& figures) {
  std::cout << PadLeft("measured", 56) << PadLeft("limit", 12) << '\n';
  for (const auto& [name, value, unit, limit] : figures) {
    if (std::isnan(value)) continue;
    // Name and value fill 56 columns together: the 15 characters of "  against 1,000" leave a
    // width of 41. A name must therefore stay shorter than 56.
    std::cout << name << std::setw(static_cast<int>(56 - name.size())) << std::fixed
              << std::setprecision(unit == "x" ? 2 : 1) << value << ' ' << unit;
    if (std::isfinite(limit)) {
      // The space, the unit and this width come to 12 columns whatever the unit. Without
      // defaultfloat the fixed format from above would still hold and pad the limit with zeros.
      std::cout << std::setw(static_cast<int>(11 - unit.size())) << std::defaultfloat
                << std::setprecision(4) << limit << (value <= limit ? "  met" : "  NOT MET");
    }
    std::cout << '\n';
  }
}

// The order matters: the flex run reads both files, the mesh workloads read the mesh, and the
// resident set is taken before the benchmarks make this process large.
void Measure() {
  WriteMesh(kMeshFile, kMeshNodes);
  WriteMeshModel("mesh.json", kMeshFile);
  const double flexPeak = PeakResidentSet("'" PKS_HOST "' flex mesh.json >/dev/null");

  BestTimes times;
  benchmark::RunSpecifiedBenchmarks(&times);
  // Translation builds its model while the arguments are evaluated, before PeakHeap starts to
  // count, so the figure leaves the model out.
  PrintTable(Figures(times, PeakHeap(Translation(10'000)), flexPeak));
}

}  // namespace
}  // namespace pks2inp::bench

// A missed limit shows only in the table; the exit status stays 0.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  try {
    pks2inp::bench::Measure();
  } catch (const std::exception& error) {
    std::cerr << "pks2inp_bench: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
