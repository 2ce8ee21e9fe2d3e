#pragma once
// Names where the time of a slow window frame went: one log line for a frame longer than
// the threshold, with the milliseconds of each phase that took a share of it ("a slow
// frame: 96 ms (scene change 71, start 12, present 9)"). It times the phases through the
// engine's phase observer, so it costs two clock reads a phase; a frame within the
// threshold logs nothing.
#include <array>
#include <cstdint>

#include "platform/core/frame_system.hpp"

namespace fb {

class Engine;

class SlowFrameReport {
 public:
  /// threshold: milliseconds of work in one frame beyond which the frame is reported.
  explicit SlowFrameReport(double thresholdMs = 50) : thresholdMs_(thresholdMs) {}
  /// Starts timing the engine's frames; the report stays attached until detach.
  void attach(Engine& engine);
  void detach(Engine& engine);
  /// Marks the start of a frame's work (call just before Engine::frame).
  void frameStarts();
  /// Called by the engine after each phase.
  void phaseEnded(Phase phase);

  /// Frames reported so far (tests).
  uint64_t reported() const { return reported_; }

 private:
  void report(double totalMs);

  double thresholdMs_;
  uint64_t phaseStart_ = 0;
  uint64_t frameStart_ = 0;
  std::array<double, kPhaseCount> phaseMs_{};
  uint64_t reported_ = 0;
};

}  // namespace fb
