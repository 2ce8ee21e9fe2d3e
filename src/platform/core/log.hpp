#pragma once
// The engine's log: plain lines. Every line goes to the sink (stderr by default) and is
// kept in memory so scenarios can ask whether a line was written.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fb {

class Log {
 public:
  /// Writes one line.
  static void line(std::string_view text);
  /// All lines written since the last clear, oldest first.
  static const std::vector<std::string>& lines();
  /// Whether some line so far contains text.
  static bool contains(std::string_view text);
  static void clear();
  /// Replaces where lines go besides memory; nullptr restores stderr.
  static void setSink(std::function<void(std::string_view)> sink);
  /// Silences the sink (lines are still kept in memory); for tests and benchmarks.
  static void setQuiet(bool quiet);
};

}  // namespace fb
