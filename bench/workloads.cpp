#include "bench/workloads.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <utility>

#include "bench/models.h"
#include "exports/exports.h"
#include "flexbody/flex_inp_reader.h"
#include "standin/host.h"
#include "tests/support/numbering_run.h"
#include "text/text.h"

namespace pks2inp::bench {
namespace {

// The loads are line forces, whose connectors no force output reads, and the connectors report
// their forces in their own axes, so the chain's force output warns of both. Any other warning
// means that the model has gone wrong.
bool IsExpected(std::string_view warning) {
  return warning.starts_with("WARNING: The force output [forces]") &&
         (warning.find(" and finds none for load") != std::string_view::npos ||
          warning.find(" asks for ") != std::string_view::npos);
}

void Translate(standin::Model& model) {
  bool completed = false;
  std::string warning;
  standin::TheHost().log = [&](std::string_view line) {
    completed = completed || line == "TRANSLATION COMPLETED";
    if (line.starts_with("WARNING") && !IsExpected(line)) warning = line;
  };
  WriteModel(standin::OpenModel(model).Get());
  standin::TheHost().log = nullptr;
  if (!completed) throw std::runtime_error("the translation failed");
  if (!warning.empty()) throw std::runtime_error(warning);
}

int CountNodeLines(std::string_view text) {
  const char* const end = text.data() + text.size();
  int lines = 0;
  for (const char* next = text.data() + text.find('\n') + 1; next < end; ++next, ++lines) {
    std::uint32_t id = 0;
    next = std::from_chars(next, end, id).ptr;
    benchmark::DoNotOptimize(id);
    for (int axis = 0; axis < 3; ++axis) {
      double coordinate = 0.0;
      next = std::from_chars(next + 2, end, coordinate).ptr;
      benchmark::DoNotOptimize(coordinate);
    }
  }
  return lines;
}

}  // namespace

Workload Translation(int bodies) {
  return [model = std::shared_ptr(Chain(bodies))] { Translate(*model); };
}

Workload Numbering(int entities, int entitiesPerSystem) {
  const std::shared_ptr model = UnnumberedModel(entities, entitiesPerSystem);
  const standin::Node* lastId = model->root.Find(
      Concat("system", entities / entitiesPerSystem, ".joint", entitiesPerSystem / 5, ".id"));
  return [model, lastId] {
    RunNumbering(*model);
    if (ValueText(*model, *lastId) == "0") throw std::runtime_error("the numbering failed");
  };
}

Workload MeshReading(const std::string& file, int nodes) {
  return [file, nodes] {
    FlexInpReader reader(file);
    if (!reader.ParseInpFile(/*isCMS=*/false) || std::ssize(reader.nodes) != nodes) {
      throw std::runtime_error("the reader lost nodes");
    }
  };
}

// Its buffer is made once: faulting in fresh pages would slow the pass and flatter the reader.
Workload BareMeshPass(const std::string& file, int nodes) {
  return [file, nodes, text = std::string(std::filesystem::file_size(file), '\0')]() mutable {
    std::ifstream(file, std::ios::binary).read(text.data(), std::ssize(text));
    if (CountNodeLines(text) != nodes) throw std::runtime_error("the bare pass lost nodes");
  };
}

}  // namespace pks2inp::bench
