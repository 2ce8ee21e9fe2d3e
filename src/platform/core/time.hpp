#pragma once
// Game time. The engine advances it once per frame, before anything of that frame runs.
#include <cstdint>

namespace fb {

class Time {
 public:
  /// Seconds of game time at the start of the current frame.
  static double now() { return now_; }
  /// Seconds between the previous frame and this one (1/60 in headless runs).
  static float deltaTime() { return delta_; }
  /// Number of the current frame, counting from 1 for the first frame.
  static uint64_t frame() { return frame_; }

  /// Moves to the next frame, delta seconds later. Engine only.
  static void advance(float delta) {
    now_ += delta;
    delta_ = delta;
    ++frame_;
  }
  static void reset() {
    now_ = 0;
    delta_ = 0;
    frame_ = 0;
  }

  /// Waits end when the clock reaches their end time minus this much, so that a 1 s wait
  /// at 60 frames per second takes exactly 60 frames despite float rounding.
  static constexpr double kEpsilon = 1e-6;

 private:
  static inline double now_ = 0;
  static inline float delta_ = 0;
  static inline uint64_t frame_ = 0;
};

}  // namespace fb
