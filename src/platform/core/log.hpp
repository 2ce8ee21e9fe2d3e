#pragma once
// The engine's log: plain lines, each at a level. Every line is kept in memory (the last
// kKeptLines of them, so a long run does not grow without end) for scenarios and tests to
// ask about; lines at or above the printed level also go to the sink (stderr by default).
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace fb {

/// From most to least important. error: something failed or content is wrong; info: what a
/// player or tester would want to know (renderer, store recovered, first frame); debug: the
/// game's own trace lines (menu operations, pressed names, advert requests).
enum class LogLevel : uint8_t { error, info, debug };

/// "error", "info", "debug" to a level; nullopt for anything else.
std::optional<LogLevel> logLevelNamed(std::string_view name);

class Log {
 public:
  /// Lines kept in memory; older ones are dropped first.
  static constexpr size_t kKeptLines = 4000;
  /// Longer lines are kept cut to this many bytes (the sink still gets the whole line).
  static constexpr size_t kKeptLineBytes = 1000;

  static void write(LogLevel level, std::string_view text);
  static void error(std::string_view text) { write(LogLevel::error, text); }
  static void info(std::string_view text) { write(LogLevel::info, text); }
  static void debug(std::string_view text) { write(LogLevel::debug, text); }

  /// The kept lines, oldest first, whatever their level.
  static const std::deque<std::string>& lines();
  /// Whether some kept line contains text.
  static bool contains(std::string_view text);
  static void clear();

  /// Lines less important than level are kept but not printed; info by default.
  static void setLevel(LogLevel level);
  static LogLevel level();
  /// Replaces where printed lines go (each with its level, so a browser console can show it
  /// as such); nullptr restores stderr.
  static void setSink(std::function<void(LogLevel, std::string_view)> sink);
  /// Silences the sink whatever the level (lines are still kept); for tests and benchmarks.
  static void setQuiet(bool quiet);
};

}  // namespace fb
