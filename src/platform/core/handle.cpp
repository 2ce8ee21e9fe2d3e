#include "platform/core/handle.hpp"

#include <cassert>

namespace fb {

namespace handle_table {
FB_HANDLE_TABLE_INIT Storage storage;
}  // namespace handle_table

namespace {

handle_table::Table& table() {
  auto& t = handle_table::storage.table;
  if (t.slots.empty()) t.slots.emplace_back();  // slot 0: the null handle
  return t;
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
  auto& t = handle_table::storage.table;  // slot 0 exists: this object took a slot after it
  handle_table::Slot& slot = t.slots[handle_.index];
  assert(slot.target == this);
  slot.target = nullptr;
  ++slot.generation;
  t.freeList.push_back(handle_.index);
  ++t.releases;
}

}  // namespace fb
