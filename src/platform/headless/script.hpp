#pragma once
// A scenario script: one command per line, '#' starts a comment, texts with spaces are
// double-quoted.
#include <string>
#include <vector>

namespace fb {

struct ScriptLine {
  int number = 0;
  std::string text;                // the line as written, without comment
  std::vector<std::string> words;  // quotes removed
};

/// Splits a script into lines of words. A line with an unclosed quote is an error.
bool parseScript(const std::string& source, std::vector<ScriptLine>& out, std::string& error);

}  // namespace fb
