/*
 * Edits copies of its text arguments; Split instead returns views into the caller's text, which
 * must outlive them.
 */
#include "text/text.h"

#include <algorithm>

namespace pks2inp {

std::string ToUpper(std::string text) {
  for (char& c : text) c = ToUpper(c);
  return text;
}

std::string ReplaceAll(std::string text, char from, char to) {
  std::ranges::replace(text, from, to);
  return text;
}

std::string WithoutExtension(std::string path) {
  // The last of the three characters decides: "a.b/c" stops at the slash and stays whole.
  const std::size_t last = path.find_last_of("/\\.");
  if (last != path.npos && path[last] == '.') path.resize(last);
  return path;
}

std::string PadLeft(std::string text, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string PadLeft(int value, std::size_t width) { return PadLeft(std::to_string(value), width); }

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  // The rest is a piece even when empty, so "a," gives two pieces and an empty text one.
  pieces.push_back(text);
  return pieces;
}

}  // namespace pks2inp
