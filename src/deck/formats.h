// How numbers, names and dates look in the deck.
#pragma once

#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>

#include "text/text.h"

namespace pks2inp {

// 12 characters with a decimal point, or more if eight significant digits need them. A negative
// zero keeps its sign.
std::string FormatReal(double value);
// 16 characters, in exponent form.
std::string FormatWideReal(double value);
// DD-MON-YYYY HH:MM:SS
std::string FormatDateStamp(const std::tm& time);

// Of a set or an orientation that belongs to a rigid or flexible body.
inline std::string PartName(int bodyId, std::string_view suffix) {
  return Concat("PART/", bodyId, suffix);
}

// The longest name that the solver takes, of a set, an orientation, a behaviour, an amplitude, a
// material or a section.
inline constexpr std::size_t kNameLength = 80;

// A name of model text and a tail that keeps it apart from others, such as "/id". Where the two are
// too long together, the text is cut, by bytes, and the tail stays whole.
std::string FittedName(std::string_view text, std::string_view tail);

// A name in double quotes. One inside it would end the name, and becomes a single quote.
template <class... Pieces>
std::string Quoted(const Pieces&... pieces) {
  return Concat('"', ReplaceAll(Concat(pieces...), '"', '\''), '"');
}

}  // namespace pks2inp
