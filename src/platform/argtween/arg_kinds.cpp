/*
 * Translates the ease and loop kinds of argument tables to and from their names, and ease kinds to
 * the curves that property tweens use. Both directions go through two constant tables in which an
 * entry's position is its enum value, so table order and enum order must change together.
 */
#include "platform/argtween/arg_kinds.hpp"

#include <array>
#include <cctype>

namespace fb {
namespace {

struct EaseEntry {
  std::string_view name;
  Ease curve;
};

// Indexed by ArgEase.
constexpr std::array<EaseEntry, 31> kEases = {{
    {"easeInQuad", Ease::InQuad},
    {"easeOutQuad", Ease::OutQuad},
    {"easeInOutQuad", Ease::InOutQuad},
    {"easeInCubic", Ease::InCubic},
    {"easeOutCubic", Ease::OutCubic},
    {"easeInOutCubic", Ease::InOutCubic},
    {"easeInQuart", Ease::InQuart},
    {"easeOutQuart", Ease::OutQuart},
    {"easeInOutQuart", Ease::InOutQuart},
    {"easeInQuint", Ease::InQuint},
    {"easeOutQuint", Ease::OutQuint},
    {"easeInOutQuint", Ease::InOutQuint},
    {"easeInSine", Ease::InSine},
    {"easeOutSine", Ease::OutSine},
    {"easeInOutSine", Ease::InOutSine},
    {"easeInExpo", Ease::InExpo},
    {"easeOutExpo", Ease::OutExpo},
    {"easeInOutExpo", Ease::InOutExpo},
    {"easeInCirc", Ease::InCirc},
    {"easeOutCirc", Ease::OutCirc},
    {"easeInOutCirc", Ease::InOutCirc},
    {"linear", Ease::Linear},
    {"easeInBounce", Ease::InBounce},
    {"easeOutBounce", Ease::OutBounce},
    {"easeInOutBounce", Ease::InOutBounce},
    {"easeInBack", Ease::InBack},
    {"easeOutBack", Ease::OutBack},
    {"easeInOutBack", Ease::InOutBack},
    {"easeInElastic", Ease::InElastic},
    {"easeOutElastic", Ease::OutElastic},
    {"easeInOutElastic", Ease::InOutElastic},
}};
// Catches an entry added to or dropped from only one side; it does not notice two entries swapped,
// which would pair a kind with the wrong name and curve.
static_assert(static_cast<size_t>(ArgEase::easeInOutElastic) + 1 == kEases.size());

// Indexed by ArgLoop, so the order must stay none, loop, pingPong.
constexpr std::array<std::string_view, 3> kLoops = {"none", "loop", "pingPong"};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // The casts matter: std::tolower is undefined for negative values, which a plain char can hold
    // for non-ASCII bytes.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace

// The kind is used as an index without a range check, so it must be one of the enumerators; the
// same holds for the two lookups below.
std::string_view argEaseName(ArgEase ease) {
  return kEases[static_cast<size_t>(ease)].name;
}
std::string_view argLoopName(ArgLoop loop) {
  return kLoops[static_cast<size_t>(loop)];
}
Ease curveOf(ArgEase ease) {
  return kEases[static_cast<size_t>(ease)].curve;
}

// The position of the match is the kind itself: "easeoutback" matches entry 26, which is
// ArgEase::easeOutBack. An unknown name gives nullopt, leaving the caller to word the error.
std::optional<ArgEase> argEaseFromName(std::string_view name) {
  for (size_t i = 0; i < kEases.size(); ++i) {
    if (sameIgnoringCase(kEases[i].name, name)) return static_cast<ArgEase>(i);
  }
  return std::nullopt;
}

std::optional<ArgLoop> argLoopFromName(std::string_view name) {
  for (size_t i = 0; i < kLoops.size(); ++i) {
    if (sameIgnoringCase(kLoops[i], name)) return static_cast<ArgLoop>(i);
  }
  return std::nullopt;
}

}  // namespace fb
