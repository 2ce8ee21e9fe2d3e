/*
 * Picks the index of the next focused control from centres alone, keeping no state between calls.
 * Stepping, wrapping and replacing a vanished control rest on one reading order, while directional
 * moves score candidates by distance. Group stepping first thins the list to its stops, lets plain
 * stepping choose among those, and maps the answer back to the caller's index.
 */
#include "platform/input/focus_order.hpp"

#include <cmath>
#include <vector>

namespace fb::focus_order {
namespace {

// With last set the test is inverted, so a later-reading entry replaces best instead of an earlier
// one; an empty list gives npos.
size_t first(std::span<const Vec2> centres, bool last) {
  size_t best = npos;
  for (size_t i = 0; i < centres.size(); ++i) {
    if (best == npos || readsBefore(centres[i], centres[best]) != last) best = i;
  }
  return best;
}

// Distance along the move (positive when the candidate lies that way) and across it.
void along(Vec2 from, Vec2 to, FocusMove move, float& ahead, float& aside) {
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  switch (move) {
    case FocusMove::Up:
      ahead = dy, aside = dx;
      break;
    case FocusMove::Down:
      ahead = -dy, aside = dx;
      break;
    case FocusMove::Left:
      ahead = -dx, aside = dy;
      break;
    case FocusMove::Right:
      ahead = dx, aside = dy;
      break;
  }
}

}  // namespace

// Sharing a row is judged pair by pair: of heights 0, 0.2 and 0.4 the middle one shares a row with
// both others, which do not share one with each other. That makes this no valid comparator for
// std::sort.
bool readsBefore(Vec2 a, Vec2 b) {
  if (std::fabs(a.y - b.y) >= kSameRow) return a.y > b.y;
  return a.x < b.x;
}

size_t stepped(std::span<const Vec2> centres, size_t current, int step) {
  if (centres.empty()) return npos;
  if (current >= centres.size()) return first(centres, step < 0);
  // The nearest control after (or before) the current one in reading order, else wrap.
  size_t best = npos;
  for (size_t i = 0; i < centres.size(); ++i) {
    if (i == current) continue;
    const bool after = step > 0 ? readsBefore(centres[current], centres[i]) : readsBefore(centres[i], centres[current]);
    if (!after) continue;
    if (best == npos || (step > 0 ? readsBefore(centres[i], centres[best]) : readsBefore(centres[best], centres[i])))
      best = i;
  }
  return best == npos ? first(centres, step < 0) : best;
}

size_t nearestAfter(std::span<const Vec2> centres, Vec2 at) {
  // Its own row first (the next one along, else the one before it), then the rows after,
  // then the rows before.
  size_t rowAfter = npos, rowBefore = npos, after = npos, before = npos;
  for (size_t i = 0; i < centres.size(); ++i) {
    const bool sameRow = std::fabs(centres[i].y - at.y) < kSameRow;
    if (readsBefore(at, centres[i])) {
      size_t& best = sameRow ? rowAfter : after;
      if (best == npos || readsBefore(centres[i], centres[best])) best = i;
    } else {
      // A control exactly at the point lands here too, since neither reads before the other.
      size_t& best = sameRow ? rowBefore : before;
      if (best == npos || readsBefore(centres[best], centres[i])) best = i;
    }
  }
  for (size_t pick : {rowAfter, rowBefore, after, before}) {
    if (pick != npos) return pick;
  }
  return npos;
}

size_t steppedStop(std::span<const Vec2> centres, std::span<const void* const> groups, size_t current, int step) {
  std::vector<size_t> stops;
  std::vector<Vec2> stopCentres;
  size_t at = npos;
  for (size_t i = 0; i < centres.size(); ++i) {
    const void* group = groups[i];
    // Other members of the current group are dropped here; the loop below drops a member of
    // another group when one of its fellows reads before it. With groups A A - B B along a row and
    // current 1, the stops are 1, 2 and 3: a step of +1 gives 2, and -1 wraps to 3.
    bool stop = !group || i == current || group != groups[current];
    for (size_t j = 0; stop && group && group != groups[current] && j < centres.size(); ++j) {
      if (j != i && groups[j] == group && readsBefore(centres[j], centres[i])) stop = false;
    }
    if (!stop) continue;
    if (i == current) at = stops.size();
    stops.push_back(i);
    stopCentres.push_back(centres[i]);
  }
  const size_t next = stepped(stopCentres, at, step);
  return next == npos ? npos : stops[next];
}

size_t moved(std::span<const Vec2> centres, size_t current, FocusMove move) {
  if (current >= centres.size()) return first(centres, false);
  size_t best = current;
  float bestScore = 0;
  for (size_t i = 0; i < centres.size(); ++i) {
    if (i == current) continue;
    float ahead = 0, aside = 0;
    along(centres[current], centres[i], move, ahead, aside);
    // Beside or behind: not that way; more than twice as far aside as ahead is not either.
    if (ahead <= 0.01f || std::fabs(aside) > ahead * 2 + kSameRow) continue;
    const float score = ahead + 1.5f * std::fabs(aside);
    // best == current marks that nothing was found yet. Straight ahead at 2 scores 2 and beats 1
    // ahead with 1 aside, which scores 1 + 1.5 = 2.5; equal scores keep the lower index.
    if (best == current || score < bestScore) {
      best = i;
      bestScore = score;
    }
  }
  return best;
}

}  // namespace fb::focus_order
