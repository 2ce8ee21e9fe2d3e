#pragma once
// Counts heap allocations in a benchmark program. Include in exactly one .cpp per program:
// it replaces the global operator new.
// GCC cannot see that these replacements pair malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include <atomic>
#include <cstdlib>
#include <new>

namespace fb::bench {
inline std::atomic<long long> gAllocations{0};
inline long long allocations() { return gAllocations.load(std::memory_order_relaxed); }
}  // namespace fb::bench

void* operator new(std::size_t size) {
  fb::bench::gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
