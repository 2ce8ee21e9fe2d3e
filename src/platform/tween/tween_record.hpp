#pragma once
// Storage of one property tween inside TweenSystem (not part of the game API).
//
// The data is split in two parallel arrays so the per-frame loop touches one cache line
// per tween: TweenRecord holds what every frame needs, TweenExtra what only begin, jump,
// completion and queries need. What only some tweens have (a shake's settings and path, an
// id or a completion) lives in side pools the extra points into, so a plain tween stays small.
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "platform/core/handle.hpp"
#include "platform/core/time.hpp"
#include "platform/tween/tween_types.hpp"

namespace fb {

enum TweenFlag : uint8_t {
  kTweenAlive = 1 << 0,  // in use (running, paused or waiting out its delay)
  kTweenBegun = 1 << 1,  // start value read
  kTweenPaused = 1 << 2,
  kTweenFresh = 1 << 3,     // created outside a pass and not stepped yet
  kTweenSnapping = 1 << 4,  // round written positions to whole world units
  kTweenDying = 1 << 5,     // ended; the slot is freed after the current pass
  kTweenSteady = 1 << 6,    // begun, a duration above 0, restart or yoyo loops, no snapping:
                            // a frame short of the end is a phase, an ease and one write
  kTweenLost = 1 << 7,      // its target was destroyed: the next step ends it
};

/// The flags of a tween that takes the short per-frame path (see TweenSystem::step).
inline constexpr uint8_t kTweenSteadyRunning = kTweenAlive | kTweenBegun | kTweenSteady;

// One cache line: what a steady frame reads. The loop count and duration, needed only when
// a tween begins, changes its loops or ends, are in TweenExtra.
struct TweenRecord {
  Tracked* target = nullptr;  // what is written: the object, or its sprite for Fade; only
                              // trusted while nothing tracked was destroyed since it was
                              // checked (see TweenSystem::run)
  double clock = 0;           // seconds since the tween began; negative during the delay
  // Steady frames: up to this clock the tween stays in `loop`, clear of its ends and short
  // of the end of the last loop, so a frame's phase is its clock alone (-infinity: the next
  // frame goes the general way and works out where the steady ones may take over).
  double until = -std::numeric_limits<double>::infinity();
  Vec3 from{0, 0, 0};    // start value of loop 0 (scalars in x)
  Vec3 change{0, 0, 0};  // end value of loop 0 minus from
  float perSecond = 0;   // 1 / duration (0 for a duration of 0)
  float loop = 0;        // clock * perSecond rounded down, while the steady frames run
  // Steady straight tweens of one part of a local transform or of an alpha: where the value
  // goes, as a byte offset from the subject to its first float (0: written by kind), and
  // 1 when the part is three floats (position, scale), 0 when it is one.
  int16_t floatOffset = 0;
  uint8_t floatStride = 0;
  TweenKind kind = TweenKind::Move;
  Ease ease = kDefaultEase;
  LoopType loopType = LoopType::Restart;
  uint8_t flags = 0;
  bool backward = false;  // `loop` runs from the end to the start (odd loops of a yoyo)
};
static_assert(sizeof(TweenRecord) <= 64, "a steady frame reads one cache line per tween");

struct ShakeState;

struct TweenExtra {
  // What jumps read every frame comes first.
  float jumpPower = 0;
  int jumps = 1;
  float duration = 0;  // seconds per loop
  int32_t loops = 1;
  ShakeState* shake = nullptr;  // a shake's settings and path (in the system's ShakePool)
  HandleId object;              // the object the tween belongs to
  HandleId subject;             // what is written (TweenRecord::target, checked)
  Vec3 target{0, 0, 0};         // end value as requested (see TweenInfo::end)
  float delay = 0;
  uint32_t createdFrame = 0;  // Time::frame() at creation, its low 32 bits
  uint32_t hooks = 0;         // 1 + its slot among the system's TweenHooks; 0: no id, no completion
  uint32_t generation = 1;    // moves on whenever the slot's tween ends
  RotateMode rotateMode = RotateMode::Shortest;
};

/// A tween's id and completion, kept aside: most tweens have neither.
struct TweenHooks {
  std::string id;
  std::function<void()> action;  // the completion
  HandleId owner;                // component the completion runs for, if any
  std::string operation;         // its name in failure lines
};

/// Sets kTweenSteady from the tween's state; called when it begins and when its loops or
/// snapping change afterwards.
inline void chooseStepPath(TweenRecord& r, const TweenExtra& x) {
  const bool steady = (r.flags & (kTweenBegun | kTweenSnapping)) == kTweenBegun && x.duration > 0.0f &&
                      r.loopType != LoopType::Incremental;
  r.until = -std::numeric_limits<double>::infinity();  // the next frame works out its loop afresh
  r.flags = static_cast<uint8_t>(steady ? r.flags | kTweenSteady : r.flags & ~kTweenSteady);
}

}  // namespace fb
