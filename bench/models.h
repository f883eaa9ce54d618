// The models and the input file of the benchmarks.
#pragma once

#include <filesystem>
#include <memory>

#include "standin/tree.h"

namespace pks2inp::bench {

// A chain in which each body has five markers, a joint, a bushing and a spring, and every tenth a
// time-varying force. One force output covers all bodies. The deck goes to chain.inp.
std::unique_ptr<standin::Model> Chain(int bodies);

// Bodies, markers, joints and body force outputs whose numbers and IDs are all computed. Both
// counts are multiples of five.
std::unique_ptr<standin::Model> UnnumberedModel(int entities, int entitiesPerSystem);

// An input file of nodes, some 41 bytes to each.
void WriteMesh(const std::filesystem::path& file, int nodes);
// A model file with one "FEA" body, all of whose nodes are interface nodes.
void WriteMeshModel(const std::filesystem::path& file, const std::filesystem::path& mesh);

}  // namespace pks2inp::bench
