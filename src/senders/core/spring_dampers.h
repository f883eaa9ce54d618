// Spring-dampers: coil springs between two markers, and torsion springs about their z axis.
#pragma once

#include <string_view>

#include "collection/model_traversal.h"
#include "senders/core/force_laws.h"

namespace pks2inp {

// What becomes of the spring-dampers of one host "type".
struct SpringFamily {
  std::string_view hostType;
  ForceLaw law;
  ListOfTraversal linear;
  ListOfTraversal general;
  ListOfTraversal user;
};

// Null for a type that is not known.
const SpringFamily* FindSpringFamily(std::string_view hostType);

// The kind of list from which a spring-damper is sent.
enum class SpringForm { Linear, General, User };

void EmitSpringDamper(ModelTraversal& traversal, int index, int count, pksIObject& springDamper,
                      SpringForm form);

}  // namespace pks2inp
