/*
 * Builds the deck line by line: the Put overloads append pieces to one buffer, and EndLine makes
 * the text fit, writes it, counts the line and empties the buffer for the next. Verbatim bypasses
 * the buffer, so it keeps the count itself. From that count comes the number of the first line
 * with a non-finite value.
 */
#include "deck/deck_file.h"

#include <algorithm>
#include <cmath>

#include "text/numbers.h"

namespace pks2inp {

std::error_code DeckFile::Open(const std::string& path) { return file.Open(path); }

std::error_code DeckFile::Close() { return file.Close(); }

void DeckFile::WriteValueList(std::span<const double> values) {
  if (!file.IsOpen()) return;
  // Counting from 1 makes ten values a line of eight and one of two, neither ending in a comma. An
  // empty list writes nothing.
  for (std::size_t count = 1; const double value : values) {
    Put(FormatWideReal(Noted(value)));
    if (count % 8 == 0 || count == values.size()) {
      EndLine();
    } else {
      Put(',');
    }
    ++count;
  }
}

void DeckFile::Items(std::span<const std::string> items, std::string_view separator,
                     std::string_view endOfFullLine) {
  constexpr std::size_t kPerLine = 4;
  while (!items.empty()) {
    std::string text = items.front();
    std::size_t count = 1;
    for (; count < std::min(items.size(), kPerLine); ++count) {
      // Room for the ending is kept unless this item is the last and leaves the line short of
      // four, since such a line gets no ending.
      const bool takesTheRest = count + 1 == items.size() && count + 1 < kPerLine;
      const std::size_t end = takesTheRest ? 0 : endOfFullLine.size();
      if (text.size() + separator.size() + items[count].size() + end > kMaxLineLength) break;
      text += Concat(separator, items[count]);
    }
    const bool isFull = count == kPerLine || count < items.size();
    // An item alone on its line keeps its separator.
    Line(text, count == 1 ? separator : isFull ? endOfFullLine : "");
    items = items.subspan(count);
  }
}

void DeckFile::Verbatim(std::string_view text) {
  if (!file.IsOpen() || text.empty()) return;
  if (text.ends_with('\n')) text.remove_suffix(1);
  file.Write(text);
  file.Write("\n");
  // Two lines of text hold one break once the last is removed, so 1 + 1 is added. Without this,
  // later line numbers would be too low.
  linesWritten += std::ranges::count(text, '\n') + 1;
}

void DeckFile::Box(std::string_view title, std::optional<std::size_t> width) {
  const std::string asterisks(width.value_or(title.size()), '*');
  Line(asterisks);
  Line(title);
  Line(asterisks);
}

void DeckFile::Banner(std::string_view title, std::optional<std::size_t> width) {
  Line("**");
  Box(title, width);
  Line("**");
}

void DeckFile::Comment(std::string_view text) {
  Line("**");
  Line("**  ", text);
  Line("**");
}

void DeckFile::Separator() { Line("**", std::string(80, '-'), "**"); }

void DeckFile::Put(Parameter parameter) { line += FormatGeneral(Noted(parameter.value), 8); }

void DeckFile::Put(Path path) {
  pathsInLine.emplace_back(line.size(), line.size() + path.text.size());
  line += path.text;
}

void DeckFile::PutField(Point3 point) {
  Put(point.x);
  Put(',');
  Put(point.y);
  Put(',');
  Put(point.z);
}

void DeckFile::EndLine() {
  // Most lines hold printable 7-bit ASCII alone, which every kind of line keeps.
  if (!std::ranges::all_of(line, [](char c) { return IsAscii(c) && !IsControl(c); })) CleanLine();
  lastLineLength = line.size();
  line += '\n';
  file.Write(line);
  line.clear();
  pathsInLine.clear();
  ++linesWritten;
}

void DeckFile::CleanLine() {
  const bool isComment = line.starts_with("**");
  // Paths are noted from left to right, so an index that only moves forward finds the one at k.
  // One character replaces one, which keeps the offsets true.
  for (std::size_t k = 0, path = 0; k < line.size(); ++k) {
    while (path < pathsInLine.size() && pathsInLine[path].second <= k) ++path;
    const bool isInPath = path < pathsInLine.size() && pathsInLine[path].first <= k;
    char& c = line[k];
    if (!isComment && !isInPath) {
      c = InKeywordLine(c);
    } else if (IsControl(c)) {
      c = ' ';
    }
  }
}

double DeckFile::Noted(double value) {
  // The line being built is not counted yet: after 41 finished lines the number is 42. Later finds
  // leave it alone.
  if (!std::isfinite(value) && !firstNonFiniteLine) firstNonFiniteLine = linesWritten + 1;
  return value;
}

}  // namespace pks2inp
