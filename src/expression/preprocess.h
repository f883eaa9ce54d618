// Rewrites the solver syntax of an expression into the syntax of the host's parser.
#pragma once

#include <string>
#include <string_view>

namespace pks2inp {

// Replaces DTOR, RTOD, PI, "**", line continuations and degree marks such as 30D.
std::string PreprocessExpression(std::string_view text);

}  // namespace pks2inp
