/*
 * Turns a loosely typed argument table into a checked ArgPlan, stopping at the first problem with
 * one error sentence. Entries are handled in table order, each checked for a known key, for a key
 * that fits the tween kind, for repetition and for its value. Rules that involve several keys wait
 * until the whole table has been read, so the order of entries does not affect an accepted plan.
 */
#include "platform/argtween/arg_plan.hpp"

#include <array>
#include <cmath>

namespace fb {
namespace {

// The values index kKeys and the seen flags, so both lists must keep the same order. X, Y and Z
// must also stay adjacent, since the axis number is computed from them.
enum class Key : uint8_t { Time, Speed, Delay, X, Y, Z, Position, Scale, IsLocal, EaseType, LoopType };

// Spelled in lower case because they are compared with the lowered form of the table's key.
constexpr std::array<std::string_view, 11> kKeys = {"time",     "speed", "delay",   "x",        "y",       "z",
                                                    "position", "scale", "islocal", "easetype", "looptype"};

// Keys not named here fit every kind; "islocal" is refused for scale-to only.
bool applies(Key key, ArgTweenKind kind) {
  switch (key) {
    case Key::Position:
      return kind == ArgTweenKind::MoveTo;
    case Key::Scale:
      return kind == ArgTweenKind::ScaleTo;
    case Key::IsLocal:
      return kind != ArgTweenKind::ScaleTo;
    default:
      return true;
  }
}

std::string inQuotes(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

std::string wrongType(std::string_view key, std::string_view wanted, const ArgValue& v) {
  return inQuotes(key) + " must be " + std::string(wanted) + ", not " + std::string(ArgValue::describe(v.type()));
}

}  // namespace

std::string_view argKindName(ArgTweenKind kind) {
  switch (kind) {
    case ArgTweenKind::RotateTo:
      return "rotateTo";
    case ArgTweenKind::MoveTo:
      return "moveTo";
    case ArgTweenKind::ScaleTo:
      return "scaleTo";
  }
  // Reached only by a value outside the enumerators.
  return "argtween";
}

std::optional<ArgPlan> ArgPlan::read(ArgTweenKind kind, const ArgTable& table, std::string& error) {
  ArgPlan plan;
  plan.kind = kind;
  bool seen[kKeys.size()] = {};
  // Whole vectors and single components are collected apart and merged after the loop, so "y" wins
  // over "position" whichever comes first.
  Vec3 whole{0, 0, 0};
  bool hasWhole = false;
  Vec3 single{0, 0, 0};
  uint8_t singleAxes = 0;
  // Sets error and yields the nullopt that read returns; error is left untouched when the table is
  // good.
  auto fail = [&](std::string message) {
    error = std::move(message);
    return std::nullopt;
  };

  for (const auto& entry : table.entries()) {
    const std::string lower = lowerKey(entry.key);
    size_t k = 0;
    while (k < kKeys.size() && kKeys[k] != lower) ++k;
    if (k == kKeys.size()) return fail("unknown key " + inQuotes(entry.key));
    const Key key = static_cast<Key>(k);
    if (!applies(key, kind))
      return fail("key " + inQuotes(entry.key) + " does not apply to " + std::string(argKindName(kind)));
    if (seen[k]) return fail("key " + inQuotes(entry.key) + " given twice");
    seen[k] = true;
    const ArgValue& v = entry.value;

    switch (key) {
      case Key::Time:
      case Key::Speed:
      case Key::Delay:
      case Key::X:
      case Key::Y:
      case Key::Z: {
        const float* n = v.number();
        if (!n) return fail(wrongType(entry.key, "a number", v));
        // Also what keeps NaN out: the "time" and "delay" checks below compare with < 0, which is
        // false for NaN.
        if (!std::isfinite(*n)) return fail(inQuotes(entry.key) + " must be a finite number");
        if (key == Key::Time || key == Key::Speed) {
          // Zero is refused because the duration is distance divided by speed.
          if (key == Key::Speed && !(*n > 0)) return fail("\"speed\" must be greater than 0");
          if (key == Key::Time && *n < 0) return fail("\"time\" must not be negative");
          plan.bySpeed = key == Key::Speed;
          plan.amount = *n;
        } else if (key == Key::Delay) {
          if (*n < 0) return fail("\"delay\" must not be negative");
          plan.delay = *n;
        } else {
          // For "y" this gives axis 1 and sets bit 0b010.
          const int axis = static_cast<int>(key) - static_cast<int>(Key::X);
          single[axis] = *n;
          singleAxes |= static_cast<uint8_t>(1 << axis);
        }
        break;
      }
      case Key::Position:
      case Key::Scale:
        if (!v.vector()) return fail(wrongType(entry.key, "a vector", v));
        whole = *v.vector();
        hasWhole = true;
        break;
      case Key::IsLocal:
        if (!v.flag()) return fail(wrongType(entry.key, "a bool", v));
        plan.isLocal = *v.flag();
        break;
      case Key::EaseType:
        // Takes either an ArgEase value directly or a name to look up; the loop type below works
        // the same way.
        if (const ArgEase* e = v.ease()) {
          plan.ease = *e;
        } else if (const std::string* name = v.name()) {
          auto e2 = argEaseFromName(*name);
          if (!e2) return fail("unknown ease " + inQuotes(*name));
          plan.ease = *e2;
        } else {
          return fail(wrongType(entry.key, "an ease name", v));
        }
        break;
      case Key::LoopType:
        if (const ArgLoop* l = v.loop()) {
          plan.loop = *l;
        } else if (const std::string* name = v.name()) {
          auto l2 = argLoopFromName(*name);
          if (!l2) return fail("unknown loop type " + inQuotes(*name));
          plan.loop = *l2;
        } else {
          return fail(wrongType(entry.key, "a loop type name", v));
        }
        break;
    }
  }

  // Checked only now because either key may come last. If both were given, amount holds the later
  // one, but the table is refused here.
  const bool hasTime = seen[static_cast<size_t>(Key::Time)];
  const bool hasSpeed = seen[static_cast<size_t>(Key::Speed)];
  if (!hasTime && !hasSpeed) return fail("needs \"time\" or \"speed\"");
  if (hasTime && hasSpeed) return fail("takes \"time\" or \"speed\", not both");

  if (hasWhole) {
    plan.end = whole;
    plan.axes = 0b111;
  }
  // Single components overwrite the whole vector: position (1, 2, 3) with y 5 ends at (1, 5, 3) on
  // all axes. With y 5 alone, axes is 0b010 and the zeros in x and z carry no meaning.
  for (int axis = 0; axis < 3; ++axis) {
    if (singleAxes & (1 << axis)) plan.end[axis] = single[axis];
  }
  plan.axes |= singleAxes;
  return plan;
}

}  // namespace fb
