#pragma once
// SlotOrder: the bookkeeping both tween systems share. Tweens live in reusable slots of
// an array owned by the system; SlotOrder keeps the live slots in creation order, the
// free slots for reuse, and the slots created during a pass over the list (they join
// after the pass, so a tween created in a completion first advances next frame).
//
// A slot that ends is not freed at once: it stays listed (marked dead by its system) until
// the end of the next pass, so no index is ever listed twice and an index held during a
// pass stays valid.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace fb {

class SlotOrder {
 public:
  void reserve(size_t n) {
    if (!inPass_) order_.reserve(n);  // a pass walks the list by pointer
    pending_.reserve(n);
    free_.reserve(n);
  }

  /// A free slot to reuse, or `next` (the index past the end of the array) when none is.
  uint32_t take(uint32_t next) {
    if (free_.empty()) return next;
    uint32_t index = free_.back();
    free_.pop_back();
    return index;
  }

  /// Lists a slot that was just filled.
  void enlist(uint32_t index) { (inPass_ ? pending_ : order_).push_back(index); }

  bool inPass() const { return inPass_; }
  void beginPass() { inPass_ = true; }

  /// Ends a pass: slots for which dead(index) holds are handed to release(index) and
  /// become free; slots created during the pass join the end of the list. anyDead false
  /// says no slot ended since the last pass, which skips the walk over the list.
  template <class Dead, class Release>
  void endPass(bool anyDead, Dead dead, Release release) {
    inPass_ = false;
    if (!anyDead) {
      order_.insert(order_.end(), pending_.begin(), pending_.end());
      pending_.clear();
      return;
    }
    size_t keep = 0;
    const size_t firstFreed = free_.size();
    for (uint32_t index : order_) {
      if (dead(index)) {
        release(index);
        free_.push_back(index);
      } else {
        order_[keep++] = index;
      }
    }
    order_.resize(keep);
    // take() pops from the back: reversed, slots freed together are reused in list order,
    // so a batch of new tweens walks memory forwards.
    std::reverse(free_.begin() + static_cast<std::ptrdiff_t>(firstFreed), free_.end());
    order_.insert(order_.end(), pending_.begin(), pending_.end());
    pending_.clear();
  }

  /// The listed slots, oldest first (live or not yet swept), then those created this pass.
  const std::vector<uint32_t>& listed() const { return order_; }
  const std::vector<uint32_t>& joining() const { return pending_; }

  template <class Fn>
  void forEach(Fn fn) const {
    for (uint32_t index : order_) fn(index);
    for (uint32_t index : pending_) fn(index);
  }

 private:
  std::vector<uint32_t> order_;
  std::vector<uint32_t> pending_;
  std::vector<uint32_t> free_;
  bool inPass_ = false;
};

}  // namespace fb
