#pragma once
// A scenario script: one command per line, '#' starts a comment, texts with spaces are
// double-quoted. A leading UTF-8 byte order mark is skipped. $NAME in a word stands for the
// value the command line defines for NAME, so one script serves several cases.
#include <cstddef>
#include <map>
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

using ScriptDefines = std::map<std::string, std::string, std::less<>>;

/// Splits a script into lines of words, each $NAME replaced by its value in defines. A line
/// with an unclosed quote, a NUL byte or a $NAME not defined is an error naming the line.
bool parseScript(const std::string& source, std::vector<ScriptLine>& out, std::string& error,
                 const ScriptDefines& defines = {});

}  // namespace fb
