#include "platform/core/log.hpp"

#include <cstdio>

namespace fb {
namespace {

struct LogState {
  std::vector<std::string> lines;
  std::function<void(std::string_view)> sink;
  bool quiet = false;
};

LogState& state() {
  static LogState s;
  return s;
}

}  // namespace

void Log::line(std::string_view text) {
  auto& s = state();
  s.lines.emplace_back(text);
  if (s.quiet) return;
  if (s.sink) {
    s.sink(text);
  } else {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  }
}

const std::vector<std::string>& Log::lines() { return state().lines; }

bool Log::contains(std::string_view text) {
  for (const auto& l : state().lines) {
    if (l.find(text) != std::string::npos) return true;
  }
  return false;
}

void Log::clear() { state().lines.clear(); }
void Log::setSink(std::function<void(std::string_view)> sink) { state().sink = std::move(sink); }
void Log::setQuiet(bool quiet) { state().quiet = quiet; }

}  // namespace fb

