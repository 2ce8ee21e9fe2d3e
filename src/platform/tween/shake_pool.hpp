#pragma once
// ShakePool: the settings and cached path of every shake, kept beside the tween records
// rather than in each of them, since most tweens are not shakes (internal to TweenSystem).
//
// Entries live in fixed blocks, so the pointer a tween keeps stays valid while other shakes
// are added; freed entries are reused, so a steady stream of shakes allocates nothing once
// the pool has grown to the most shakes alive at once.
#include <memory>
#include <vector>

#include "platform/tween/shake_path.hpp"

namespace fb {

struct ShakeState {
  ShakeParams params;
  ShakePoints points;  // readied when the shake begins, filled as it runs
};

class ShakePool {
 public:
  /// A fresh entry (default settings, no points known).
  ShakeState* take() {
    if (free_.empty()) grow();
    ShakeState* s = free_.back();
    free_.pop_back();
    // The points stay as they are: none counts as known until cacheShakePoints.
    s->params = ShakeParams{};
    s->points.count = -1;
    s->points.known = 0;
    return s;
  }

  void release(ShakeState* s) { free_.push_back(s); }

  /// Makes room for n shakes alive at once.
  void reserve(size_t n) {
    while (capacity_ < n) grow();
  }

 private:
  static constexpr size_t kBlock = 64;

  void grow() {
    blocks_.push_back(std::make_unique<ShakeState[]>(kBlock));
    capacity_ += kBlock;
    free_.reserve(capacity_);
    // Reversed, so take() hands out a block's entries in address order.
    for (size_t i = kBlock; i-- > 0;) free_.push_back(&blocks_.back()[i]);
  }

  std::vector<std::unique_ptr<ShakeState[]>> blocks_;
  std::vector<ShakeState*> free_;
  size_t capacity_ = 0;
};

}  // namespace fb
