#include "platform/core/handle.hpp"

#include <cassert>
#include <vector>

namespace fb {
namespace {

struct Slot {
  Tracked* target = nullptr;
  uint32_t generation = 1;
};

// Main-thread only, like all game state. Freed slots are reused; their generation moves on.
struct Table {
  std::vector<Slot> slots{Slot{}};  // slot 0 stays empty so a default HandleId is null
  std::vector<uint32_t> freeList;
};

// Never destroyed: objects held by other statics may still be freed during exit.
Table& table() {
  static Table* t = new Table;
  return *t;
}

}  // namespace

Tracked::Tracked() {
  auto& t = table();
  uint32_t index;
  if (!t.freeList.empty()) {
    index = t.freeList.back();
    t.freeList.pop_back();
  } else {
    index = static_cast<uint32_t>(t.slots.size());
    t.slots.emplace_back();
  }
  t.slots[index].target = this;
  handle_ = {index, t.slots[index].generation};
}

Tracked::~Tracked() {
  auto& t = table();
  Slot& slot = t.slots[handle_.index];
  assert(slot.target == this);
  slot.target = nullptr;
  ++slot.generation;
  t.freeList.push_back(handle_.index);
}

Tracked* Tracked::resolve(HandleId id) {
  auto& t = table();
  if (id.index == 0 || id.index >= t.slots.size()) return nullptr;
  const Slot& slot = t.slots[id.index];
  return slot.generation == id.generation ? slot.target : nullptr;
}

}  // namespace fb
