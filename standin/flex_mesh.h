// The nodes of a flexible body.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace standin {

// Whether a number of a model file can be a node's id or position.
bool IsUnsigned(double value);

struct FlexMesh {
  struct Point {
    std::uint32_t id;
    std::array<float, 3> position;
  };

  std::vector<Point> nodes;
  std::vector<std::uint32_t> interfaceIds;

  // Puts both lists in the order of the ids. Of nodes with one id the first stays.
  void Sort();
  // In a sorted mesh; null when there is no such node.
  const Point* Find(std::uint32_t id) const;

  // From the arrays of a model file. False when one is malformed.
  bool ReadNodes(std::span<const double> idsAndPositions);
  bool ReadInterfaceIds(std::span<const double> ids);
};

}  // namespace standin
