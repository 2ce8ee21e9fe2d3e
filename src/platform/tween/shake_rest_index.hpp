#pragma once
// ShakeRestIndex: the rest value shared by the shakes running on one property of one object
// (internal to TweenSystem). A shake that begins while others of the same property of the
// same object run shakes about their rest value; this finds it in constant time, however
// many shakes run elsewhere.
//
// An open-addressing hash table (linear probing, deletion by shifting back), so adding and
// removing allocate nothing until it outgrows its capacity.
#include <cstdint>
#include <vector>

#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"
#include "platform/tween/tween_types.hpp"

namespace fb {

class ShakeRestIndex {
 public:
  ShakeRestIndex() { slots_.resize(kMinSlots); }

  /// A shake of `kind` on `subject` begins with the property at `current`: returns the rest
  /// value it shakes about (that of the shakes already running there, else `current`).
  Vec3 join(HandleId subject, TweenKind kind, Vec3 current);
  /// A begun shake of `kind` on `subject` ended.
  void leave(HandleId subject, TweenKind kind);

  /// Makes room for n properties shaking at once.
  void reserve(size_t n);
  size_t size() const { return used_; }

 private:
  struct Slot {
    HandleId subject;  // index 0: empty
    TweenKind kind = TweenKind::Move;
    int32_t running = 0;  // begun shakes still alive
    Vec3 rest{0, 0, 0};
  };
  static constexpr size_t kMinSlots = 16;

  size_t home(HandleId subject, TweenKind kind) const;
  size_t find(HandleId subject, TweenKind kind) const;  // its slot, or the empty one it would take
  void rehash(size_t slotCount);

  std::vector<Slot> slots_;  // a power of two, at most half full
  size_t used_ = 0;
};

}  // namespace fb
