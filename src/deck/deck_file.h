// The deck file, and the few words in which the sections write it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "base/geometry.h"
#include "deck/formats.h"
#include "text/output_file.h"
#include "text/text.h"

namespace pks2inp {

// The solver reads no more of a keyword or data line.
inline constexpr std::size_t kMaxLineLength = 256;

// A character of model text as a keyword or data line holds it: the solver reads 7-bit ASCII
// without control characters.
constexpr char InKeywordLine(char c) { return IsControl(c) || !IsAscii(c) ? '_' : c; }

// A real as the value of a keyword's parameter: eight significant digits, no padding.
struct Parameter {
  double value;
};

// A file's path, which the solver must be given as it is.
struct Path {
  std::string_view text;
};

// Until it is opened, it takes everything and writes nothing. The deck at the path stays as it was
// until this one is whole.
class DeckFile {
 public:
  // Each answers why the deck cannot be written whole, if it cannot.
  std::error_code Open(const std::string& path);
  std::error_code Close();

  // One line of texts, plain integers, reals as FormatReal fields, Parameters and Paths. A keyword
  // or data line holds its texts InKeywordLine. A comment or a path keeps its text, but for control
  // characters, which become blanks. So no text of the model can start a line.
  template <class... Pieces>
  void Line(const Pieces&... pieces) {
    if (!file.IsOpen()) return;
    (Put(pieces), ...);
    EndLine();
  }

  // One line of 12-character fields between commas. A Point3 is three of them.
  template <class First, class... Rest>
  void Data(const First& first, const Rest&... rest) {
    if (!file.IsOpen()) return;
    PutField(first);
    ((Put(','), PutField(rest)), ...);
    EndLine();
  }

  // FormatWideReal fields, eight to a line.
  void WriteValueList(std::span<const double> values);
  // The members of a set, four to a line, or fewer where four would make the line too long.
  void Items(std::span<const std::string> items, std::string_view separator = ",  ",
             std::string_view endOfFullLine = "");
  // The user's own lines, unchanged but for a missing last line break.
  void Verbatim(std::string_view text);

  // A title between two rows of asterisks, as wide as the title unless a width is given.
  void Box(std::string_view title, std::optional<std::size_t> width = std::nullopt);
  // A Box between two empty comment lines.
  void Banner(std::string_view title, std::optional<std::size_t> width = std::nullopt);
  // A remark between two empty comment lines.
  void Comment(std::string_view text);
  void Separator();

  // Of the line last written, without its line break; 0 until the file is opened.
  std::size_t LastLineLength() const { return lastLineLength; }
  // The number of the first line that holds an infinity or a NAN.
  std::optional<std::int64_t> FirstNonFiniteLine() const { return firstNonFiniteLine; }

 private:
  void Put(std::string_view text) { line += text; }
  void Put(char character) { line += character; }
  void Put(int value) { Append(line, value); }
  void Put(double value) { line += FormatReal(Noted(value)); }
  void Put(Parameter parameter);
  void Put(Path path);
  void PutField(int value) { line += PadLeft(value, 12); }
  void PutField(double value) { Put(value); }
  void PutField(std::string_view text) { Put(text); }
  void PutField(Point3 point);
  void EndLine();
  // Makes a line's model text fit for its kind of line.
  void CleanLine();
  double Noted(double value);

  ReplacingFile file;
  std::string line;
  std::vector<std::pair<std::size_t, std::size_t>> pathsInLine;  // where each begins and ends
  std::size_t lastLineLength = 0;
  std::int64_t linesWritten = 0;
  std::optional<std::int64_t> firstNonFiniteLine;
};

}  // namespace pks2inp
