#pragma once
// A scenario script: one command per line, '#' starts a comment, texts with spaces are
// double-quoted. A leading UTF-8 byte order mark is skipped.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fb {

struct ScriptLine {
  int number = 0;
  std::string text;                // the line as written, without comment
  std::vector<std::string> words;  // quotes removed
};

/// Script text quoted in an error is cut to this many bytes (and "..."): a stray binary
/// file or a runaway line must not flood the log.
constexpr size_t kEchoedBytes = 200;

/// text as an error message quotes it: at most kEchoedBytes of it, "..." marking a cut.
std::string echoedText(std::string_view text);

/// Splits a script into lines of words. A line with an unclosed quote or a NUL byte is an
/// error naming the line.
bool parseScript(const std::string& source, std::vector<ScriptLine>& out, std::string& error);

}  // namespace fb
