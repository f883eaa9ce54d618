#include "senders/core/forces.h"

#include <algorithm>
#include <initializer_list>

#include "senders/core/conventions.h"

namespace pks2inp {

bool IsConstantForce(const Members& force, std::string_view type) {
  const auto allLinear = [&force](std::initializer_list<std::string_view> components) {
    return std::ranges::all_of(components,
                               [&](auto name) { return IsLinearProperty(force, name); });
  };
  if (type == "FORCE") return allLinear({"fx", "fy", "fz"});
  if (type == "TORQUE") return allLinear({"tx", "ty", "tz"});
  if (type == "FORCE_AND_TORQUE") return allLinear({"fx", "fy", "fz", "tx", "ty", "tz"});
  if (type == "LOA_FORCE") return allLinear({"f"});
  if (type == "SC_TORQUE") return allLinear({"t"});
  return true;
}

}  // namespace pks2inp
