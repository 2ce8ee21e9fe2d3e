#pragma once
// Generation-checked handles: every Object and Component holds a slot in one table, and
// a Ref remembers the slot and its generation. When the target is destroyed the slot's
// generation moves on, so every Ref to it reads as null instead of dangling.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/missing.hpp"

namespace fb {

struct HandleId {
  uint32_t index = 0;  // 0 is never a live slot
  uint32_t generation = 0;
  friend bool operator==(const HandleId&, const HandleId&) = default;
};

/// Base of everything a Ref can point at.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();
  HandleId handle() const { return handle_; }

  /// The live object behind a handle, or nullptr.
  static Tracked* resolve(HandleId id);
  /// How many tracked things have been destroyed so far: pointers resolved from handles
  /// stay good for as long as this has not moved.
  static uint64_t releases();

 private:
  HandleId handle_;
};

namespace handle_table {

struct Slot {
  Tracked* target = nullptr;
  uint32_t generation = 1;
};

// Main-thread only, like all game state. Slot 0 stays empty so a default HandleId is null;
// freed slots are reused and their generation moves on.
struct Table {
  std::vector<Slot> slots;
  std::vector<uint32_t> freeList;
  uint64_t releases = 0;
};

// Constant-initialized, so it is usable before any dynamic initializer runs, and never
// destroyed: objects held by other statics may still be freed during exit.
#if __cpp_lib_constexpr_vector >= 201907L
#define FB_HANDLE_TABLE_INIT constinit
union Storage {
  constexpr Storage() : table() {}
  ~Storage() {}
  Table table;
};
#else
// A C++ library whose vector cannot be built at compile time (the browser build's): the
// table is left to the zero-filling of static storage, which is an empty vector there,
// so no constructor can run over slots handed out by earlier static initialisers.
#define FB_HANDLE_TABLE_INIT
union Storage {
  Storage() {}
  ~Storage() {}
  Table table;
};
#endif
extern FB_HANDLE_TABLE_INIT Storage storage;

}  // namespace handle_table

// Inline: every Ref access and every tween step resolves a handle.
inline Tracked* Tracked::resolve(HandleId id) {
  const auto& slots = handle_table::storage.table.slots;
  if (id.index == 0 || id.index >= slots.size()) return nullptr;
  const handle_table::Slot& slot = slots[id.index];
  return slot.generation == id.generation ? slot.target : nullptr;
}

inline uint64_t Tracked::releases() {
  return handle_table::storage.table.releases;
}

/// Weak handle to an Object or a Component of type T. Reads as null once its target is
/// destroyed; dereferencing a null Ref throws Missing.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : id_(target ? target->handle() : HandleId{}) {}  // NOLINT: implicit by design
  Ref(T& target) : id_(target.handle()) {}                         // NOLINT

  /// The target, or nullptr when it is gone or was never set.
  T* get() const { return static_cast<T*>(Tracked::resolve(id_)); }
  T& operator*() const { return require(); }
  T* operator->() const { return &require(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return id_ == other.id_; }

  T& require() const {
    T* p = get();
    if (!p) throw Missing(id_.index == 0 ? "unset reference" : "destroyed reference");
    return *p;
  }
  HandleId id() const { return id_; }

 private:
  HandleId id_;
};

}  // namespace fb
