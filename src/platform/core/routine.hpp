#pragma once
// Step routines: C++20 coroutines that run a sequence of steps separated by waits.
//
//   Routine making::nxt() {
//     co_await wait(0.5f);
//     handOff("glass");
//   }
//
// Starting a routine (calling the function) runs its first step at once, inside the call.
// Each later step runs in the routine phase of a later frame once its wait is over: never
// in the frame in which the wait began, even for a wait of 0 (a negative wait acts as 0).
// A routine is owned by the component that started it (Component::startRoutine) and is
// destroyed with that component or its scene without running its remaining steps.
#include <coroutine>
#include <cstdint>
#include <exception>

#include "platform/core/frame_pool.hpp"

namespace fb {

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    double wakeTime = 0;
    uint64_t waitFrame = 0;
    std::exception_ptr error;

    // Frames are recycled: a routine that restarts itself reuses the block it just freed.
    static void* operator new(std::size_t bytes) { return frame_pool::take(bytes); }
    static void operator delete(void* frame, std::size_t bytes) noexcept { frame_pool::give(frame, bytes); }

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  /// Hands the coroutine over to the scheduler.
  Handle release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }
  bool done() const { return !handle_ || handle_.done(); }

 private:
  Handle handle_;
};

/// Awaitable: ends the current step; the next one runs once `seconds` of game time have
/// passed, and never before the next frame.
struct Wait {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

inline Wait wait(float seconds) {
  return Wait{seconds};
}

}  // namespace fb
