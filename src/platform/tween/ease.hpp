#pragma once
// Easing curves: each maps progress t in [0, 1] to eased progress, with f(0) = 0 and
// f(1) = 1. Back and Elastic overshoot (values outside [0, 1] in between); Bounce stays
// inside. These are the standard curves (Penner's equations); Back uses the overshoot
// 1.70158 (1.70158 * 1.525 for InOut), Elastic a period of 0.3 (0.45 for InOut).
#include <cstdint>
#include <optional>
#include <string_view>

namespace fb {

// One line per family.
// clang-format off
enum class Ease : uint8_t {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

/// The ease of a tween that names none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// Eased progress for progress t (t outside [0, 1] is clamped).
float evaluate(Ease ease, float t);

/// The curve's formula at t in [0, 1] without evaluate()'s pinning of the ends: at 0 and 1
/// the expo and elastic formulas are up to 2^-10 off 0 and 1, which evaluate() does not show.
float easeFormula(Ease ease, float t);

/// easeFormula for one curve, as a function of its own: a caller that picks the curve once
/// calls it without a dispatch on the ease.
using EaseCurve = float (*)(float t);
EaseCurve easeCurve(Ease ease);

/// The curve's name as written in code and content: "Linear", "OutBack", "InOutSine", ...
std::string_view easeName(Ease ease);

/// Matches a name from content or scripts, ignoring case, spaces, '-' and '_', with an
/// optional leading "ease": "OutBack", "outback", "easeOutBack", "ease-out back" all give
/// OutBack; "Linear" and "linear" give Linear. Unknown names give nullopt.
std::optional<Ease> easeFromName(std::string_view name);

}  // namespace fb
