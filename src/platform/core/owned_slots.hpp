#pragma once
// Items kept in the order they were added, each also linked into a list of its owner's
// items, so that everything one owner holds is found without a scan of all items (a scene
// unload destroys thousands of owners). Slots of dead items are reused once compact() has
// dropped them from the order. Internal to Scheduler.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/handle.hpp"

namespace fb {

template <class T>  // T has `HandleId owner` and `bool dead`
class OwnedSlots {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;

  /// A fresh item of owner at the end of the order; its other fields keep what the slot
  /// held before (strings keep their capacity), so the caller sets every one of them.
  T& add(HandleId owner, uint32_t& slot) {
    if (freeSlots_.empty()) {
      slot = static_cast<uint32_t>(nodes_.size());
      nodes_.emplace_back();
    } else {
      slot = freeSlots_.back();
      freeSlots_.pop_back();
    }
    Node& n = nodes_[slot];
    n.item.owner = owner;
    n.item.dead = false;
    uint32_t& head = headOf(owner.index);
    n.prev = kNone;
    n.next = head;
    if (head != kNone) nodes_[head].prev = slot;
    head = slot;
    order_.push_back(slot);
    return n.item;
  }

  T& operator[](uint32_t slot) { return nodes_[slot].item; }
  const T& operator[](uint32_t slot) const { return nodes_[slot].item; }
  /// Slots in the order their items were added (dead ones until compact()).
  const std::vector<uint32_t>& order() const { return order_; }

  /// Marks an item dead and takes it off its owner's list.
  void kill(uint32_t slot) {
    Node& n = nodes_[slot];
    if (n.item.dead) return;
    n.item.dead = true;
    if (n.prev != kNone) {
      nodes_[n.prev].next = n.next;
    } else if (n.item.owner.index < heads_.size() && heads_[n.item.owner.index] == slot) {
      heads_[n.item.owner.index] = n.next;
    }
    if (n.next != kNone) nodes_[n.next].prev = n.prev;
    n.prev = n.next = kNone;
  }

  /// Calls fn(slot) for every live item of owner; fn may kill the item it is given.
  template <class Fn>
  void forOwner(HandleId owner, Fn&& fn) {
    if (owner.index >= heads_.size()) return;
    for (uint32_t s = heads_[owner.index]; s != kNone;) {
      const uint32_t next = nodes_[s].next;
      if (nodes_[s].item.owner == owner) fn(s);
      s = next;
    }
  }

  /// Drops dead items from the order and frees their slots.
  void compact() {
    std::erase_if(order_, [this](uint32_t s) {
      if (!nodes_[s].item.dead) return false;
      freeSlots_.push_back(s);
      return true;
    });
  }

  size_t live() const {
    return static_cast<size_t>(
        std::count_if(order_.begin(), order_.end(), [this](uint32_t s) { return !nodes_[s].item.dead; }));
  }

  void clear() {
    nodes_.clear();
    order_.clear();
    freeSlots_.clear();
    heads_.clear();
  }

 private:
  struct Node {
    T item{};
    uint32_t prev = kNone;
    uint32_t next = kNone;
  };
  uint32_t& headOf(uint32_t ownerIndex) {
    if (ownerIndex >= heads_.size()) heads_.resize(std::max<size_t>(ownerIndex + 1, heads_.size() * 2), kNone);
    return heads_[ownerIndex];
  }

  std::vector<Node> nodes_;
  std::vector<uint32_t> order_;
  std::vector<uint32_t> freeSlots_;
  std::vector<uint32_t> heads_;  // by owner handle index: first slot of its list
};

}  // namespace fb
