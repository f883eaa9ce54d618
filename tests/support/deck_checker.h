// Checks a deck for what would stop the solver from reading it.
#pragma once

#include <string>
#include <vector>

namespace pks2inp {

// A text for each problem, such as "node 9000003 is not defined": whatever is named is defined;
// no node, element, element set, orientation, behaviour, amplitude or material is defined twice,
// nor the section of an element set given twice; no set that the step names is empty; no keyword
// or data line has over 256 characters, a character outside 7-bit ASCII or a control character; no
// data line has over 16 entries; no label has over 80 characters; and no number is INF or NAN. A
// node set may be given in several blocks. An included file, looked for from the current folder,
// counts as part of the deck.
std::vector<std::string> CheckDeck(const std::vector<std::string>& deck);

}  // namespace pks2inp
