/*
 * Splits the time of one frame among its phases and logs the frame if it ran long. frameStarts
 * sets both marks, then each phaseEnded charges the ticks since the last mark to its phase and
 * moves that mark on. Present closes the frame, so it has to be the last phase to end.
 */
#include "platform/sdl/slow_frame_report.hpp"

#include <SDL.h>

#include <cmath>
#include <string>

#include "platform/core/log.hpp"
#include "platform/engine.hpp"

namespace fb {
namespace {

// Indexed by the Phase value, so the order here must follow that enum.
constexpr const char* kPhaseNames[kPhaseCount] = {"scene change", "start",   "input",   "physics", "update",
                                                  "routines",     "tweens", "destroy", "present"};
// A phase under this share of the frame is left out of the line.
constexpr double kShownShare = 0.05;

double millisecondsSince(uint64_t ticks) {
  return static_cast<double>(SDL_GetPerformanceCounter() - ticks) * 1000.0 /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

void SlowFrameReport::attach(Engine& engine) {
  // The observer keeps this object's address: detach before the report is destroyed.
  engine.setPhaseObserver([this](Phase p) { phaseEnded(p); });
}

void SlowFrameReport::detach(Engine& engine) {
  engine.setPhaseObserver(nullptr);
}

void SlowFrameReport::frameStarts() {
  frameStart_ = phaseStart_ = SDL_GetPerformanceCounter();
  phaseMs_.fill(0);
}

void SlowFrameReport::phaseEnded(Phase phase) {
  if (frameStart_ == 0) return;  // a frame not started through this report
  const uint64_t now = SDL_GetPerformanceCounter();
  phaseMs_[static_cast<size_t>(phase)] = static_cast<double>(now - phaseStart_) * 1000.0 /
                                         static_cast<double>(SDL_GetPerformanceFrequency());
  phaseStart_ = now;
  if (phase != Phase::Present) return;
  const double total = millisecondsSince(frameStart_);
  // Zero means no frame is open, so phases are ignored until the next frameStarts.
  frameStart_ = 0;
  if (total > thresholdMs_) report(total);
}

void SlowFrameReport::report(double totalMs) {
  ++reported_;
  std::string parts;
  for (int p = 0; p < kPhaseCount; ++p) {
    // In a 96 ms frame, phases under 4.8 ms are dropped, so the parts can add up to less than the
    // total.
    if (phaseMs_[p] < totalMs * kShownShare) continue;
    parts += (parts.empty() ? "" : ", ") + std::string(kPhaseNames[p]) + " " + std::to_string(std::lround(phaseMs_[p]));
  }
  Log::info("a slow frame: " + std::to_string(std::lround(totalMs)) + " ms (" + parts + ")");
}

}  // namespace fb
