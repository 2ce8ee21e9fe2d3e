#pragma once
// Missing: thrown by every lookup that fails (no object of that name, child index or
// list index out of range, no component of that type, a Ref whose target is gone).
// Every entry point (handler, routine step, tween completion, button press, invoke)
// catches it, logs one line and ends that operation only; the frame goes on.
#include <stdexcept>
#include <string>

namespace fb {

class Missing : public std::runtime_error {
 public:
  explicit Missing(const std::string& what) : std::runtime_error(what) {}
};

/// Throws Missing for index i outside [0, size).
void requireIndex(long long i, size_t size, const char* what);

}  // namespace fb
