#include "senders/core/bushings.h"

#include <array>

#include "senders/core/conventions.h"

namespace pks2inp {
namespace {

// The members of one direction.
struct Direction {
  std::string_view stiffness;
  std::string_view damping;
};

constexpr std::array<Direction, 6> kDirections = {
    {{"kx", "cx"}, {"ky", "cy"}, {"kz", "cz"}, {"ktx", "ctx"}, {"kty", "cty"}, {"ktz", "ctz"}}};

}  // namespace

int CountLinearProperties(const Members& bushing) {
  int count = 0;
  for (const Direction& direction : kDirections) {
    count += IsLinearProperty(bushing, direction.stiffness) ? 1 : 0;
    count += IsLinearProperty(bushing, direction.damping) ? 1 : 0;
  }
  return count;
}

bool IsLinearBushing(const Members& bushing) {
  return CountLinearProperties(bushing) == kBushingProperties;
}

}  // namespace pks2inp
