#include "platform/core/frame_pool.hpp"

#include <new>

namespace fb::frame_pool {
namespace {

constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 32;  // frames up to 2 KiB are pooled

struct FreeBlock {
  FreeBlock* next;
};

// Per thread, so a frame made off the main thread (none are today) cannot race; a block
// freed on another thread than it was made on simply joins that thread's list.
struct Lists {
  FreeBlock* head[kClasses] = {};
  std::size_t heapBlocks = 0;
};
thread_local constinit Lists lists;

constexpr std::size_t classOf(std::size_t bytes) {
  return (bytes + kGranule - 1) / kGranule - 1;
}

}  // namespace

void* take(std::size_t bytes) {
  const std::size_t c = classOf(bytes ? bytes : 1);
  if (c >= kClasses) return ::operator new(bytes);
  if (FreeBlock* b = lists.head[c]) {
    lists.head[c] = b->next;
    return b;
  }
  ++lists.heapBlocks;
  return ::operator new((c + 1) * kGranule);
}

void give(void* block, std::size_t bytes) noexcept {
  if (!block) return;
  const std::size_t c = classOf(bytes ? bytes : 1);
  if (c >= kClasses) {
    ::operator delete(block);
    return;
  }
  auto* b = static_cast<FreeBlock*>(block);
  b->next = lists.head[c];
  lists.head[c] = b;
}

std::size_t heapBlocks() {
  return lists.heapBlocks;
}

}  // namespace fb::frame_pool
