// The host's text and file-name utilities.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class qzString {
 public:
  explicit qzString(std::string text) : text(std::move(text)) {}
  const char* c_str() const { return text.c_str(); }

 private:
  std::string text;
};

template <class Element>
using qzStlVector = std::vector<Element>;

class qzFilename {
 public:
  explicit qzFilename(std::string_view path);
  // The path without its extension, with forward slashes.
  qzString getPlatformNeutralBasename() const;
  void setDirectory(std::string_view newDirectory);

 private:
  std::string directory;
  std::string name;
};

// One line of a host script, such as: *Range("DIST", -1, 1, 20)
class ScriptLine {
 public:
  explicit ScriptLine(bool flag);
  const char* Keyword() const;
  int NumTokens() const;
  const char* Token(int position) const;  // counted from 0; null when there is none

  // Fails the stream when its next line is not a script line.
  friend std::istream& operator>>(std::istream& stream, ScriptLine& line);

 private:
  std::string keyword;
  std::vector<std::string> tokens;
};

// The path of file relative to directory, or null. The text is the host's, until the next call.
const char* AbsToRelative(const char* directory, const char* file);
