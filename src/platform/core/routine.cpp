/*
 * Transfers and frees coroutine frames for Routine, and records in the promise when a Wait may
 * end.
 */
#include "platform/core/routine.hpp"

#include <algorithm>

#include "platform/core/time.hpp"

namespace fb {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    // Emptied so that the moved-from Routine does not destroy the same frame.
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void Wait::await_suspend(Routine::Handle h) const noexcept {
  h.promise().wakeTime = Time::now() + std::max(0.0f, seconds);
  h.promise().waitFrame = Time::frame();
}

}  // namespace fb
