/*
 * Bounds check for lookups: a bad index becomes a Missing such as "child index 3 of 3".
 */
#include "platform/core/missing.hpp"

namespace fb {

void requireIndex(long long i, size_t size, const char* what) {
  if (i < 0 || static_cast<size_t>(i) >= size) {
    throw Missing(std::string(what) + " index " + std::to_string(i) + " of " + std::to_string(size));
  }
}

}  // namespace fb
