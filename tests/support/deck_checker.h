// Checks a deck for what would stop the solver from reading it.
#pragma once

#include <string>
#include <vector>

namespace pks2inp {

// A text for each problem, such as "node 9000003 is not defined": whatever is named is defined, no
// node or element is defined twice, no line has over 256 characters or over 16 entries, and no
// number is INF or NAN. An included file, looked for from the current folder, counts as part of the
// deck.
std::vector<std::string> CheckDeck(const std::vector<std::string>& deck);

}  // namespace pks2inp
