// What the benchmarks run. Each workload throws if its work was not done.
#pragma once

#include <functional>
#include <string>

namespace pks2inp::bench {

// Holds its model, and may be run again and again.
using Workload = std::function<void()>;

Workload Translation(int bodies);
Workload Numbering(int entities, int entitiesPerSystem);

// Both read the file that WriteMesh wrote. The bare pass only converts its numbers: it keeps none,
// checks nothing and relies on the layout.
Workload MeshReading(const std::string& file, int nodes);
Workload BareMeshPass(const std::string& file, int nodes);

}  // namespace pks2inp::bench
