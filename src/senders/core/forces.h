// Applied forces and torques.
#pragma once

#include <string_view>

#include "collection/model_traversal.h"

namespace pks2inp {

// Whether every component of a force of this "type" is linear.
bool IsConstantForce(const Members& force, std::string_view type);

}  // namespace pks2inp
