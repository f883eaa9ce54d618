// ID schemes such as "LSSEEE": each run of a letter is a decimal field that holds a property of the
// entity, digits stand for themselves, and runs of "I" are free digits.
#pragma once

#include <cstdint>
#include <string_view>

#include "host/model_access.h"

namespace pks2inp {

inline constexpr std::string_view kDefaultScheme = "LSSEEE";
inline constexpr std::string_view kPoolScheme = "USE_POOL";
inline constexpr std::string_view kGraphicsPoolScheme = "USE_GRAPHICS_POOL";

// The IDs first, first + step, and so on: one for each value of the free digits. They may exceed
// 32 bits.
struct IdCandidates {
  std::uint64_t first = 0;
  std::uint64_t step = 1;
  std::uint64_t count = 0;
};

// None for a pooled scheme, or when a value is too long for its field.
IdCandidates SchemeCandidates(std::string_view scheme, pksIObject& entity);

}  // namespace pks2inp
