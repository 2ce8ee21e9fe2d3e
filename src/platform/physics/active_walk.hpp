#pragma once
// Helpers shared by the contact systems.
#include <cstdint>

#include "platform/core/object.hpp"

namespace fb {

/// A stable 64-bit key for a handle (slot and generation), for sorting and pair sets.
inline uint64_t handleKey(HandleId id) { return static_cast<uint64_t>(id.index) << 32 | id.generation; }

/// Visits o and its active descendants in hierarchy order, skipping inactive subtrees.
template <class Fn>
void walkActive(Object& o, Fn& fn) {
  if (!o.activeSelf()) return;
  fn(o);
  for (const auto& child : o.children()) walkActive(*child, fn);
}

}  // namespace fb
