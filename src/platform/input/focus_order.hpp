#pragma once
// Where the keyboard focus goes next among the pressable controls in view, given only
// their centres (world units, y up). Reading order is top to bottom, then left to right;
// two controls whose centres are within kSameRow of each other in height share a row.
// A directional move goes to the nearest control on that side, distance along the move
// counting once and distance across it one and a half times, so a control straight
// ahead beats a nearer one well to the side; one more than twice as far aside as ahead
// is not that way at all.
#include <cstddef>
#include <span>

#include "platform/core/math.hpp"

namespace fb {

enum class FocusMove { Up, Down, Left, Right };

namespace focus_order {

/// Centres closer than this in height (world units) are one row.
constexpr float kSameRow = 0.25f;

/// Whether a comes before b in reading order.
bool readsBefore(Vec2 a, Vec2 b);
/// The control after (step +1) or before (step -1) `current` in reading order, wrapping;
/// with no current (npos) the first, or the last for step -1. npos for an empty list.
size_t stepped(std::span<const Vec2> centres, size_t current, int step);
/// The nearest control in that direction from `current`, or `current` when none lies
/// there; with no current, the first in reading order.
size_t moved(std::span<const Vec2> centres, size_t current, FocusMove move);

constexpr size_t npos = static_cast<size_t>(-1);

/// Tab and Shift+Tab over controls of which some share a group (groups[i], nullptr for
/// none): as stepped, a group counting as one stop, its member `current` while the focus is
/// in it, else its first in reading order. `current` must be a valid index.
size_t steppedStop(std::span<const Vec2> centres, std::span<const void* const> groups, size_t current, int step);

/// Where the focus goes when its control went away from `at`: the next control along its
/// row, else the one before it in that row, else the first control reading after the point,
/// else the last one before it; npos for an empty list.
size_t nearestAfter(std::span<const Vec2> centres, Vec2 at);

}  // namespace focus_order
}  // namespace fb
