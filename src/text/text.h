// Building and comparing ASCII text without the process's locale and without format strings.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace pks2inp {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool IsControl(char c) { return static_cast<unsigned char>(c) < ' ' || c == '\x7f'; }
constexpr bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }
constexpr bool IsOneOf(char c, std::string_view set) { return set.find(c) != set.npos; }
constexpr char ToUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return std::ranges::equal(text.substr(0, prefix.size()), prefix,
                            [](char a, char b) { return ToUpper(a) == ToUpper(b); });
}

constexpr bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && StartsWithIgnoringCase(a, b);
}

constexpr std::string_view TrimLeft(std::string_view text, bool (*isBlank)(char) = IsSpace) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  return text;
}

constexpr std::string_view Trim(std::string_view text, bool (*isBlank)(char) = IsSpace) {
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return TrimLeft(text, isBlank);
}

std::string ToUpper(std::string text);
std::string ReplaceAll(std::string text, char from, char to);
// A dot in the name of a folder begins no extension.
std::string WithoutExtension(std::string path);

// Right-aligns a text in a field; a longer text stays whole.
std::string PadLeft(std::string text, std::size_t width);
std::string PadLeft(int value, std::size_t width);

// The pieces between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

inline void Append(std::string& text, std::string_view piece) { text += piece; }

template <std::integral Integer>
void Append(std::string& text, Integer value) {
  if constexpr (std::same_as<Integer, char>) {
    text += value;
  } else {
    text += std::to_string(value);
  }
}

// Joins texts, characters and integers. A real has no one right form, so the caller formats it.
template <class... Pieces>
std::string Concat(const Pieces&... pieces) {
  std::string text;
  (Append(text, pieces), ...);
  return text;
}

}  // namespace pks2inp
