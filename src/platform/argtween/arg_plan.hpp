#pragma once
// ArgPlan: an argument table read and checked for one kind of argument-table tween.
//
// Keys (matched ignoring case) and what they take:
//   "time"      number   seconds of one run (>= 0)               \ exactly one of the two
//   "speed"     number   units per second (> 0); duration =      /
//                        distance / speed: degrees for rotate-to, world units for move-to,
//                        scale units for scale-to
//   "delay"     number   seconds before the tween begins (>= 0; default 0)
//   "x" "y" "z" number   one end component; the others keep their values at the start
//                        (for rotate-to: angles in degrees about that axis)
//   "position"  vector   whole end position (move-to only); "x"/"y"/"z" given beside it win
//   "scale"     vector   whole end scale (scale-to only); likewise
//   "islocal"   bool     local instead of world position or rotation (move-to, rotate-to)
//   "easetype"  name or ArgEase   default easeOutQuad
//   "looptype"  name or ArgLoop   default none
// Anything else, a value of the wrong type, an unknown ease or loop name, a key given twice,
// and a table with neither or both of "time" and "speed" make the table bad: one error.
#include <optional>
#include <string>
#include <string_view>

#include "platform/argtween/arg_table.hpp"

namespace fb {

enum class ArgTweenKind : uint8_t { RotateTo, MoveTo, ScaleTo };

/// "rotateTo", "moveTo", "scaleTo".
std::string_view argKindName(ArgTweenKind kind);

struct ArgPlan {
  ArgTweenKind kind = ArgTweenKind::MoveTo;
  Vec3 end{0, 0, 0};     // meaningful on the axes set in `axes`
  uint8_t axes = 0;      // bit 0 x, bit 1 y, bit 2 z
  bool bySpeed = false;  // `amount` is a speed, not a time
  float amount = 0;      // seconds, or units per second
  float delay = 0;
  ArgEase ease = kDefaultArgEase;
  ArgLoop loop = ArgLoop::none;
  bool isLocal = false;

  /// Reads a table; on a bad table returns nullopt and sets error to one plain sentence.
  static std::optional<ArgPlan> read(ArgTweenKind kind, const ArgTable& table, std::string& error);
};

}  // namespace fb
