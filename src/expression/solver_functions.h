// The functions of the solver syntax that the host's parser does not know by itself.
#pragma once

#include <span>
#include <string_view>

#include "host/math_parser.h"

namespace pks2inp {

struct SolverFunction {
  std::string_view name;
  // Gives 0 for a wrong number of arguments and for arguments outside the function's range, and
  // notes that it could not use them.
  MathParser::Function callback;
};

// All thirteen, in the order in which they are registered.
std::span<const SolverFunction> SolverFunctions();

// Whether a solver function was given arguments that it could not use since the last call. The
// expression around it then has no value.
bool TakeArgumentError();

}  // namespace pks2inp
