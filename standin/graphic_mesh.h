// The nodes and faces of a mesh graphic, and the handle through which they are read.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

class pksIObject;

namespace standin {

class Model;
struct Node;

struct GraphicMesh {
  std::vector<float> coordinates;
  std::vector<std::uint32_t> triangles;
  std::vector<std::uint32_t> quadrilaterals;

  static bool IsArrayKey(std::string_view key);
  // From the array of that key in a model file. False when a face holds what is no position.
  bool ReadArray(std::string_view key, std::span<const double> values);
};

// A pksIGMesh, for a node that has a mesh.
pksIObject* NewMeshHandle(Model& model, Node& node);

}  // namespace standin
