// Turns the arguments of a call into text: groups are flattened into their values, arrays stand in
// brackets, texts in double quotes, letter codes in single quotes, and what is absent is null.
#pragma once

#include <array>
#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "text/text.h"

namespace pks2inp {

// Declared ahead because GroupText calls it, while its definition at the end needs ValueText.
template <class... Values>
std::string ValuesText(const Values&... values);

namespace call_text {

// Stands in for a field of whatever type is wanted. The conversion has no body, so it can serve
// only where nothing is evaluated, as in the requires expression of FieldCount.
struct AnyField {
  template <class T>
  operator T() const;
};

template <class Group, class... Fields>
constexpr std::size_t FieldCount() {
  // Adds one AnyField at a time until the braces take no more. A struct of three fields accepts
  // one, two and three, refuses the fourth, and so counts 3.
  if constexpr (requires { Group{Fields{}..., AnyField{}}; }) {
    return FieldCount<Group, Fields..., AnyField>();
  } else {
    return sizeof...(Fields);
  }
}

template <class Group>
std::string GroupText(const Group& group) {
// A structured binding needs exactly as many names as there are fields, so each size from 2 to 7
// has its own branch, and if constexpr keeps the others from being instantiated.
#define GROUP_OF(count, ...)                    \
  if constexpr (FieldCount<Group>() == count) { \
    const auto& [__VA_ARGS__] = group;          \
    return ValuesText(__VA_ARGS__);             \
  }
  GROUP_OF(2, a, b)
  GROUP_OF(3, a, b, c)
  GROUP_OF(4, a, b, c, d)
  GROUP_OF(5, a, b, c, d, e)
  GROUP_OF(6, a, b, c, d, e, f)
  GROUP_OF(7, a, b, c, d, e, f, g)
#undef GROUP_OF
}

template <class Range>
std::string ElementsText(const Range& range) {
  std::string text;
  for (const auto& element : range) text += Concat(text.empty() ? "" : ", ", ValuesText(element));
  return text;
}

inline std::string RealText(double value) {
  std::array<char, 32> buffer{};
  // Twelve significant digits hide rounding noise: 0.1 + 0.2 gives 0.3. The longest result has 19
  // characters, and to_chars writes no terminator, so the zeros of the buffer end the text.
  std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::general, 12);
  return buffer.data();
}

template <class T>
std::string ValueText(const T& value) {
  // The order of the branches matters. bool and char are integral too, a const char* would also
  // convert to a string_view, and a std::string also has begin(), so the narrower case stands
  // first.
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "true" : "false";
  } else if constexpr (std::is_same_v<T, char>) {
    return value ? Concat('\'', value, '\'') : "0";
  } else if constexpr (std::is_integral_v<T>) {
    return std::to_string(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return RealText(value);
  } else if constexpr (std::is_enum_v<T>) {
    // Goes round again with the underlying value, so an enum over char comes out as a quoted
    // letter.
    return ValueText(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_pointer_v<T>) {
    return value ? "pointer" : "null";
  } else if constexpr (std::is_convertible_v<T, std::string_view>) {
    return Concat('"', value, '"');
  } else if constexpr (requires { value.has_value(); }) {
    return value ? ValueText(*value) : "null";
  } else if constexpr (requires { value.index(); }) {
    return std::visit([](const auto& held) { return ValueText(held); }, value);
  } else if constexpr (requires { T::extent; }) {
    // A span has a static extent. Its brackets keep an empty one visible as [], whereas the other
    // ranges below leave no trace when empty.
    return Concat('[', ElementsText(value), ']');
  } else if constexpr (requires { value.begin(); }) {
    return ElementsText(value);
  } else {
    return GroupText(value);
  }
}

}  // namespace call_text

template <class... Values>
std::string ValuesText(const Values&... values) {
  std::string text;
  ((text += Concat(text.empty() ? "" : ", ", call_text::ValueText(values))), ...);
  return text;
}

}  // namespace pks2inp
