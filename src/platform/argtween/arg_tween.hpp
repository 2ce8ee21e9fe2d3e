#pragma once
// ArgTween: a value handle to one argument-table tween. A handle whose table was bad is
// empty (false) from the start; any handle reads as inactive once its tween has ended,
// and calls on an inactive handle do nothing.
#include <cstdint>
#include <optional>

#include "platform/argtween/arg_plan.hpp"

namespace fb {

/// A running argument-table tween as the system sees it.
struct ArgTweenInfo {
  ArgTweenKind kind = ArgTweenKind::MoveTo;
  Vec3 end{0, 0, 0};   // end value on the given axes (rotations: degrees)
  uint8_t axes = 0;    // bit 0 x, bit 1 y, bit 2 z: the axes the table gave
  float duration = 0;  // seconds of one run; for a speed, known once begun (else 0)
  float speed = 0;     // units per second when given by speed, else 0
  float delay = 0;
  ArgEase ease = kDefaultArgEase;
  ArgLoop loop = ArgLoop::none;
  bool isLocal = false;
  bool paused = false;
  bool begun = false;
};

class ArgTween {
 public:
  ArgTween() = default;
  /// False when the table was bad and nothing started.
  explicit operator bool() const { return generation_ != 0; }
  bool isActive() const;
  void pause() const;
  /// Continues from where it paused.
  void resume() const;
  void stop() const;
  std::optional<ArgTweenInfo> info() const;

  friend bool operator==(const ArgTween&, const ArgTween&) = default;

 private:
  friend class ArgTweenSystem;
  ArgTween(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace fb
