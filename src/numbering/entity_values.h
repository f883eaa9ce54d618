// What the numbering reads from an entity. Whatever is missing reads as 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/model_access.h"

namespace pks2inp {

// The entity's type, with the model and the analyses counted as systems.
std::string NumberingTypeName(pksIObject& entity);

// A member that holds a number, an ID or a bound of them. "-1" reads as 4294967295.
std::uint32_t ReadUnsigned(pksIObject& object, std::string_view path);

// The value that a letter of an ID scheme stands for; 0 for a character without a meaning.
std::uint32_t SchemeFieldValue(char letter, pksIObject& entity);

}  // namespace pks2inp
