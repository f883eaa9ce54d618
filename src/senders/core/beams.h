// Beams: elastic elements with a cross section.
#pragma once

#include <string_view>

#include "access/members.h"
#include "collection/model_traversal.h"

namespace pks2inp {

// A writer that takes sections by their kind gets no call for a kind that is not known.
void EmitBeam(ModelTraversal& traversal, int index, int count, pksIObject& beam);

// Tells the user that the beam is not sent, and why.
void WarnOfLeftOutBeam(const Members& beam, std::string_view reason);

}  // namespace pks2inp
