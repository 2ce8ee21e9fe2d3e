#pragma once
// Tween: a small value handle to one property tween, used to configure it right after
// creation and to control it later.
//
//   tweens::localMove(straw, {1.2f, -0.4f, 0}, 0.5f).ease(Ease::OutBack).delay(0.2f).id("straw");
//   Tween t = tweens::scale(glass, {0, 0, 0}, 5);   // keep it to pause or kill it later
//
// A handle names its tween by slot and generation: once the tween ends (completed,
// killed, or its object destroyed) every handle to it reads as inactive and every call on
// it does nothing. Setters return the handle by value, so chains bind to `Tween`, never
// to a reference to a temporary.
//
// Timing. A tween begins in the tween phase of the frame in which it was created (after
// its delay, in a later frame), reading the property's value at that moment as its start
// value; it then advances by each frame's delta time, and a tween of d seconds ends in the
// tween phase of the frame whose game time first reaches creation time + delay + d
// (60 frames for 1 s at 60 frames per second). A tween created during the tween phase (in
// a completion) does its first advance in the next frame and still ends at creation
// time + delay + d; so does one created between frames (a test's set-up). Its completion
// runs right after its last write, in that same frame.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/tween/tween_types.hpp"

namespace fb {

class Component;

class Tween {
 public:
  Tween() = default;

  /// Ease of each loop (default OutQuad).
  Tween ease(Ease ease) const;
  /// Ease by name ("OutBack", "easeOutBack", "linear", ...); an unknown name logs one line
  /// and keeps the current ease.
  Tween ease(std::string_view name) const;
  /// Seconds to wait before the tween begins; it reads its start value when the wait ends.
  /// Has no effect once the tween has begun.
  Tween delay(float seconds) const;
  /// Number of loops (1 = play once, kEndless = forever) and how they repeat.
  Tween loops(int count, LoopType type = LoopType::Restart) const;
  /// Identifier for pausing, resuming and killing by id (tweens::pause("straw")).
  Tween id(std::string_view id) const;
  /// Action run once, in the frame the last loop ends; never for a killed tween, an endless
  /// one, or one whose object was destroyed. A Missing it throws is logged as
  /// "tween <id>: missing <what>" (the kind's name when there is no id; other exceptions
  /// as "tween <id>: error: <what>") and the frame goes on.
  Tween onComplete(std::function<void()> action) const;
  /// As above, run on behalf of `owner`: a failure is logged through the owner as
  /// "<scene>/<object>.<component>.<operation>: missing <what>", and the action is skipped
  /// when the owner has been destroyed by then.
  Tween onComplete(const Component& owner, std::string_view operation, std::function<void()> action) const;
  /// Rounds written positions and scales to whole units.
  Tween snapping(bool on = true) const;

  /// True while the tween exists (running, paused or waiting out its delay).
  bool isActive() const;
  void pause() const;
  /// Continues from where it paused.
  void resume() const;
  /// Ends the tween where it is, without its completion.
  void kill() const;
  /// What the tween does, or nullopt when it is no longer active.
  std::optional<TweenInfo> info() const;

  friend bool operator==(const Tween&, const Tween&) = default;

 private:
  friend class TweenSystem;
  Tween(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}

  uint32_t index_ = 0;
  uint32_t generation_ = 0;  // 0 never names a live tween
};

}  // namespace fb
