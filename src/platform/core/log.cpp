/*
 * Log's calls share one state: a written line is stored first and only then tested against the
 * quiet flag and the level, so searches also see lines that were never printed.
 */
#include "platform/core/log.hpp"

#include <cstdio>

namespace fb {
namespace {

struct LogState {
  std::deque<std::string> lines;
  std::function<void(LogLevel, std::string_view)> sink;
  LogLevel level = LogLevel::info;
  bool quiet = false;
};

// Built on first use, so static initialisers in other files can already log.
LogState& state() {
  static LogState s;
  return s;
}

void keep(LogState& s, std::string_view text) {
  if (s.lines.size() >= Log::kKeptLines) s.lines.pop_front();
  s.lines.emplace_back(text.substr(0, Log::kKeptLineBytes));
}

}  // namespace

std::optional<LogLevel> logLevelNamed(std::string_view name) {
  if (name == "error") return LogLevel::error;
  if (name == "info") return LogLevel::info;
  if (name == "debug") return LogLevel::debug;
  return std::nullopt;
}

void Log::write(LogLevel level, std::string_view text) {
  auto& s = state();
  keep(s, text);
  // Higher values matter less: at info (1), debug (2) stops here while error (0) passes.
  if (s.quiet || level > s.level) return;
  if (s.sink) {
    s.sink(level, text);
  } else {
    // The precision bounds the read, as a string_view need not end in a zero byte.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  }
}

const std::deque<std::string>& Log::lines() { return state().lines; }

// Searches the kept, cut text, so a match beyond kKeptLineBytes is not found.
bool Log::contains(std::string_view text) {
  for (const auto& l : state().lines) {
    if (l.find(text) != std::string::npos) return true;
  }
  return false;
}

void Log::clear() { state().lines.clear(); }
void Log::setLevel(LogLevel level) { state().level = level; }
LogLevel Log::level() { return state().level; }
void Log::setSink(std::function<void(LogLevel, std::string_view)> sink) {
  state().sink = std::move(sink);
}
void Log::setQuiet(bool quiet) { state().quiet = quiet; }

}  // namespace fb
