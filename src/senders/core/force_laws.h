// The force law of a spring-damper, or of one direction of a bushing, in the forms it is sent in.
#pragma once

#include <string_view>

#include "access/members.h"
#include "api/arguments.h"
#include "senders/core/conventions.h"

namespace pks2inp {

// Where an element keeps a force law, and what the law acts on.
struct ForceLaw {
  std::string_view stiffness;  // a property
  std::string_view damping;    // a property
  std::string_view preload;
  bool rotational = false;
  char direction = 'X';         // an axis, or 'R': along the line between the markers
  int velocityMarkerCount = 1;  // how often the native velocity function names marker J
  std::string_view freeLength;  // empty when the law has none
};

// Whether the law's stiffness and damping are linear.
struct LawLinearity {
  bool stiffness = false;
  bool damping = false;
};

// The type of the stiffness, then that of the damping.
LawLinearity ReadLawLinearity(const Members& m, const ForceLaw& law);

// An element with mixed properties is sent in a linear and in a general form. Each form carries a
// property of its own kind, and a zero for one of the other kind. With linear, the property's type
// has been read already.
double ReadLinearShare(const Members& m, std::string_view property, bool linear);
PropertyValueGroup ReadGeneralShare(const Members& m, std::string_view property);
PropertyValueGroup ReadGeneralShare(const Members& m, std::string_view property, bool linear);

// The whole law as one expression for the native solver. The members' texts go in unchanged.
PropertyValueGroup BuildForceExpression(const Members& m, const MarkerTexts& markers,
                                        const ForceLaw& law);

}  // namespace pks2inp
