#include "platform/tween/shake_rest_index.hpp"

namespace fb {

size_t ShakeRestIndex::home(HandleId subject, TweenKind kind) const {
  // Objects made together have neighbouring indices: they land in neighbouring slots, so a
  // burst of shakes on them walks the table forwards instead of all over it.
  const size_t h = (static_cast<size_t>(subject.index) + static_cast<size_t>(subject.generation) * 0x9e3779b1u) * 2 +
                   (kind == TweenKind::ShakeScale ? 1 : 0);
  return h & (slots_.size() - 1);
}

size_t ShakeRestIndex::find(HandleId subject, TweenKind kind) const {
  const size_t mask = slots_.size() - 1;
  size_t i = home(subject, kind);
  while (slots_[i].subject.index != 0 && !(slots_[i].subject == subject && slots_[i].kind == kind)) i = (i + 1) & mask;
  return i;
}

Vec3 ShakeRestIndex::join(HandleId subject, TweenKind kind, Vec3 current) {
  size_t i = find(subject, kind);
  if (slots_[i].subject.index != 0) {
    ++slots_[i].running;
    return slots_[i].rest;
  }
  if (2 * (used_ + 1) > slots_.size()) {
    rehash(2 * slots_.size());
    i = find(subject, kind);
  }
  slots_[i] = Slot{subject, kind, 1, current};
  ++used_;
  return current;
}

void ShakeRestIndex::leave(HandleId subject, TweenKind kind) {
  size_t i = find(subject, kind);
  if (slots_[i].subject.index == 0 || --slots_[i].running > 0) return;
  // Shift later members of the probe run back into the hole, so lookups need no markers.
  const size_t mask = slots_.size() - 1;
  size_t hole = i;
  for (size_t j = (i + 1) & mask; slots_[j].subject.index != 0; j = (j + 1) & mask) {
    const size_t want = home(slots_[j].subject, slots_[j].kind);
    // Movable when its home does not lie cyclically within (hole, j].
    if (((j - want) & mask) >= ((j - hole) & mask)) {
      slots_[hole] = slots_[j];
      hole = j;
    }
  }
  slots_[hole] = Slot{};
  --used_;
}

void ShakeRestIndex::reserve(size_t n) {
  size_t want = kMinSlots;
  while (want < 2 * n) want *= 2;
  if (want > slots_.size()) rehash(want);
}

void ShakeRestIndex::rehash(size_t slotCount) {
  std::vector<Slot> old(slotCount);
  old.swap(slots_);
  for (const Slot& s : old) {
    if (s.subject.index != 0) slots_[find(s.subject, s.kind)] = s;
  }
}

}  // namespace fb
