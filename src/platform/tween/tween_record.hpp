#pragma once
// Storage of one property tween inside TweenSystem (not part of the game API).
//
// The data is split in two parallel arrays so the per-frame loop touches one cache line
// per tween: TweenRecord holds what every frame needs, TweenExtra what only begin, jump,
// shake, completion and queries need.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/handle.hpp"
#include "platform/tween/shake_path.hpp"
#include "platform/tween/tween_types.hpp"

namespace fb {

enum TweenFlag : uint8_t {
  kTweenAlive = 1 << 0,  // in use (running, paused or waiting out its delay)
  kTweenBegun = 1 << 1,  // start value read
  kTweenPaused = 1 << 2,
  kTweenFresh = 1 << 3,     // created outside a pass and not stepped yet
  kTweenSnapping = 1 << 4,  // round written positions to whole world units
  kTweenDying = 1 << 5,     // ended; the slot is freed after the current pass
};

struct TweenRecord {
  HandleId subject;     // what is written: the object, or its sprite for Fade
  double clock = 0;     // seconds since the tween began; negative during the delay
  Vec3 from{0, 0, 0};   // start value of loop 0 (scalars in x)
  Vec3 to{0, 0, 0};     // end value of loop 0
  float duration = 0;   // seconds per loop
  float perSecond = 0;  // 1 / duration (0 for a duration of 0)
  int32_t loops = 1;
  uint32_t generation = 1;  // moves on whenever the slot's tween ends
  TweenKind kind = TweenKind::Move;
  Ease ease = kDefaultEase;
  LoopType loopType = LoopType::Restart;
  uint8_t flags = 0;
};

struct TweenExtra {
  // What jumps and shakes read every frame comes first, in the extra's first cache line.
  ShakeParams shake;
  float jumpPower = 0;
  int jumps = 1;
  HandleId object;       // the object the tween belongs to
  Vec3 target{0, 0, 0};  // end value as requested (see TweenInfo::end)
  float delay = 0;
  uint64_t createdFrame = 0;  // Time::frame() at creation
  RotateMode rotateMode = RotateMode::Shortest;
  std::string id;
  std::function<void()> onComplete;
  HandleId owner;           // component the completion runs for, if any
  std::string operation;    // its name in failure lines
  ShakePoints shakePoints;  // a begun shake's path; set in begin, unread by other kinds
};

}  // namespace fb
