#pragma once
// Recycles the memory of routine coroutine frames. A routine that starts itself again at
// the end of each cycle (a blink, a looping effect) frees one frame and asks for one of
// the same size a moment later; the pool hands the freed block straight back, so such a
// scene allocates nothing once every routine has run once. Blocks come in size classes
// of 64 bytes; frames above the largest class go to the heap as usual. Freed blocks are
// kept for reuse, never returned, so the pool holds at most the peak of live frames.
#include <cstddef>

namespace fb::frame_pool {

/// A block of at least `bytes` bytes for a coroutine frame.
void* take(std::size_t bytes);
/// Gives back a block that take(bytes) returned, with the same bytes.
void give(void* block, std::size_t bytes) noexcept;
/// How many blocks were taken from the heap so far (tests: a reused frame adds none).
std::size_t heapBlocks();

}  // namespace fb::frame_pool
