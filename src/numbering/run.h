// A numbering run: registers the model's number and ID members, then has the host evaluate them.
#pragma once

#include <string_view>

#include "host/model_access.h"

namespace pks2inp {

// writerPath is the file of the writer library for which the model is numbered. While this runs,
// g_activeIdNumGenerator answers the host's callbacks.
void NumberModel(pksIObject& model, std::string_view writerPath);

}  // namespace pks2inp
