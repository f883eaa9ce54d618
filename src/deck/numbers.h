// The node and element numbers that the deck defines, each with its first owner, so that a number
// that the model makes the deck define twice can be named.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "model/records.h"

namespace pks2inp {

// What defines a number. It is named only where two meet.
struct NumberOwner {
  enum class Role : std::uint8_t {
    None,
    GlobalOrigin,
    PartNode,  // the part's reference node
    PartMass,
    PartInertia,
    EulerConnector,
    MarkerOfPart,
    MarkerOfFlexBody,
    Substructure,
    UnusedNode,  // an attachment node without a marker
    MeshNode,
    Weld,
    Connector,
  };

  Role role = Role::None;
  int body = 0;    // the position of the part or the flexible body in its table
  int detail = 0;  // the marker's index; the id of a node of the body
  const MBS_Connector* connector = nullptr;

  bool operator==(const NumberOwner&) const = default;
};

// The numbers of one kind. It keeps only those that can meet: the numbers of its row, which is
// dense, and those made known with Fix. Any other number is one that the deck counts out itself,
// and which meets nothing else of that count.
class NumberBook {
 public:
  NumberBook() = default;
  NumberBook(int rowStart, int rowSize) : rowStart(rowStart), row(rowSize) {}

  void Fix(int number) {
    if (!InRow(number)) fixed.try_emplace(number);
  }

  // Answers the first owner where another has defined the number already.
  std::optional<NumberOwner> Define(int number, const NumberOwner& owner) {
    NumberOwner* const first = Find(number);
    if (!first) return std::nullopt;
    if (first->role == NumberOwner::Role::None) {
      *first = owner;
      return std::nullopt;
    }
    if (*first == owner) return std::nullopt;
    return *first;
  }

 private:
  bool InRow(int number) const {
    const std::int64_t k = std::int64_t{number} - rowStart;
    return k >= 0 && k < static_cast<std::int64_t>(row.size());
  }
  NumberOwner* Find(int number) {
    if (InRow(number)) return &row[static_cast<std::size_t>(std::int64_t{number} - rowStart)];
    const auto found = fixed.find(number);
    return found == fixed.end() ? nullptr : &found->second;
  }

  int rowStart = 0;
  std::vector<NumberOwner> row;
  std::unordered_map<int, NumberOwner> fixed;
};

}  // namespace pks2inp
