// The values of the members that the host evaluates with the library's help, in or outside a run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/model_access.h"

namespace pks2inp {

// Outside a run nothing is computed, and every value is valid.
std::uint32_t ComputedNumber(pksIDataMember& member);
std::uint32_t ComputedId(pksIDataMember& member);
std::uint32_t ValidNumber(pksIDataMember& member, std::uint32_t value);
std::uint32_t ValidId(pksIDataMember& member, std::uint32_t value);

// A force output on a body has no second ID, but takes one ID for each force element on the body.
std::uint32_t ComputedOutputId2(pksIDataMember& member);
std::uint32_t ValidOutputId(pksIDataMember& member, std::uint32_t value);
// None outside a run.
std::optional<std::uint32_t> ValidOutputId2(pksIDataMember& member, std::uint32_t value);

// The IDs that the member's entity stands for, joined by commas.
std::string IdString(pksIDataMember& member);
std::string GraphicIdString(pksIDataMember& member);
std::string OutputIdString(pksIDataMember& member);

}  // namespace pks2inp
