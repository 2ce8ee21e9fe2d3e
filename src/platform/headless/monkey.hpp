#pragma once
// Random input for a span of game time: taps, drags, holds and back-key presses drawn from
// a generator of its own (seeded from the run's seed, so the game's draws are untouched
// and a run repeats exactly). Most gestures aim at objects a press can reach (active
// buttons and colliders in view), so scenes are played and left, not just poked.
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/core/math.hpp"

namespace fb {

class Monkey {
 public:
  /// Runs one frame with the pointer at a world point (held or not) and the back key.
  using Frame = std::function<void(Vec3 world, bool down, bool back)>;

  struct Stats {
    int frames = 0;
    int taps = 0;
    int aimed = 0;  // gestures that started on a pressable object
    int drags = 0;
    int holds = 0;
    int backKeys = 0;
    std::vector<std::string> scenes;  // in the order first seen
  };

  explicit Monkey(uint64_t seed) : rng_(seed) {}
  /// Runs exactly `frames` frames of gestures; the pointer is up at the end.
  void run(int frames, const Frame& frame);
  const Stats& stats() const { return stats_; }
  /// One line for the log: counts and the scenes seen.
  std::string summary() const;

 private:
  int between(int lo, int hi);  // whole number in [lo, hi]
  float chance();
  Vec3 anyPoint();
  bool aimedPoint(Vec3& out);  // a pressable object in view, if there is one
  void step(Vec3 at, bool down, bool back);
  void noteScene();

  std::mt19937_64 rng_;
  const Frame* frame_ = nullptr;
  int left_ = 0;
  Stats stats_;
};

}  // namespace fb
