#pragma once
// The argument-table tween library's own ease and loop kinds. Their numbers are this
// library's and differ from any other enumeration with the same names (linear is not 0
// here; loop kinds run none, loop, pingPong as 0, 1, 2), so callers pass kinds by name or
// as these values, never by number. Names match ignoring case: "easeOutBack",
// "easeoutback", "pingPong", "pingpong".
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/tween/ease.hpp"

namespace fb {

// One line per family; the order is this library's own.
// clang-format off
enum class ArgEase : uint8_t {
  easeInQuad, easeOutQuad, easeInOutQuad,
  easeInCubic, easeOutCubic, easeInOutCubic,
  easeInQuart, easeOutQuart, easeInOutQuart,
  easeInQuint, easeOutQuint, easeInOutQuint,
  easeInSine, easeOutSine, easeInOutSine,
  easeInExpo, easeOutExpo, easeInOutExpo,
  easeInCirc, easeOutCirc, easeInOutCirc,
  linear,
  easeInBounce, easeOutBounce, easeInOutBounce,
  easeInBack, easeOutBack, easeInOutBack,
  easeInElastic, easeOutElastic, easeInOutElastic,
};
// clang-format on

enum class ArgLoop : uint8_t {
  none,      // runs once
  loop,      // starts over from the start value, without end
  pingPong,  // runs to the end value and back, without end
};

/// The ease of a table that names none (the same default as property tweens).
inline constexpr ArgEase kDefaultArgEase = ArgEase::easeOutQuad;

std::string_view argEaseName(ArgEase ease);
std::string_view argLoopName(ArgLoop loop);
/// Exact names, ignoring case only.
std::optional<ArgEase> argEaseFromName(std::string_view name);
std::optional<ArgLoop> argLoopFromName(std::string_view name);
/// The easing curve behind an ease kind.
Ease curveOf(ArgEase ease);

}  // namespace fb
