/*
 * Runs coroutines and delayed calls on behalf of components. Each resumeDue resumes the due
 * routines, then makes the due calls, then drops dead entries. Owners are held as handles and
 * resolved when their turn comes, so work whose owner has gone is discarded. Cancelling only marks
 * an entry dead, because erasing it could shift the indices of a loop in progress.
 */
#include "platform/routine/scheduler.hpp"

#include <algorithm>

#include "platform/core/component.hpp"
#include "platform/core/time.hpp"

namespace fb {

Scheduler& Scheduler::get() {
  // Never destroyed: components freed during exit still unregister their routines.
  static Scheduler* s = new Scheduler;
  return *s;
}

// Takes over the coroutine handle, so destroying it is now the scheduler's task. A routine already
// done is reported and destroyed here and never enters entries_.
void Scheduler::adopt(Component& owner, Routine routine, std::string_view name) {
  Routine::Handle h = routine.release();
  if (!h) return;
  Entry e{owner.handle(), h, std::string(name)};
  if (h.done()) {
    finish(e);
    return;
  }
  entries_.push_back(std::move(e));
}

bool Scheduler::finish(Entry& e) {
  // Reports a failed step; true when the routine is over (and destroyed).
  if (!e.handle) return true;
  // The promise lives in the coroutine frame, so its error must be read before destroy. An owner
  // that has gone gets no report.
  if (e.handle.promise().error) {
    auto* owner = static_cast<Component*>(Tracked::resolve(e.owner));
    try {
      std::rethrow_exception(e.handle.promise().error);
    } catch (const std::exception& ex) {
      if (owner) owner->reportFailure(e.name, ex);
    } catch (...) {
    }
    e.handle.promise().error = nullptr;
  }
  if (!e.handle.done()) return false;
  e.handle.destroy();
  e.handle = {};
  e.dead = true;
  return true;
}

void Scheduler::killOwnedBy(const Component& owner) {
  const HandleId id = owner.handle();
  for (auto& e : entries_) {
    if (e.dead || !(e.owner == id)) continue;
    // Destroying a coroutine that is not suspended is undefined behaviour, so a routine whose own
    // step kills its owner is left for resumeRoutines to destroy.
    if (e.handle == running_) {
      killRunning_ = true;  // destroyed once its current step returns
      continue;
    }
    if (e.handle) e.handle.destroy();
    e.handle = {};
    e.dead = true;
  }
  for (auto& inv : invokes_) {
    if (inv.owner == id) inv.dead = true;
  }
}

// A negative rate means a single call; otherwise the call repeats. A negative delay counts as
// zero.
void Scheduler::invoke(Component& owner, std::string_view operation, float delay, float rate) {
  invokes_.push_back(Invocation{owner.handle(), std::string(operation), Time::now() + std::max(0.0f, delay),
                                Time::frame(), rate});
}

void Scheduler::cancelInvoke(const Component& owner, std::string_view operation) {
  for (auto& inv : invokes_) {
    // An empty operation cancels everything this owner has pending.
    if (inv.owner == owner.handle() && (operation.empty() || inv.operation == operation)) inv.dead = true;
  }
}

void Scheduler::resumeDue() {
  resumeRoutines();
  runInvokes();
  compact();
}

void Scheduler::resumeRoutines() {
  const double now = Time::now() + Time::kEpsilon;
  const uint64_t frame = Time::frame();
  // Routines started during this loop are appended; their wait began in this frame, so
  // they are skipped by the frame test and resume next frame at the earliest.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& e = entries_[i];
    if (e.dead || !e.handle) continue;
    auto& p = e.handle.promise();
    if (p.waitFrame >= frame || p.wakeTime > now) continue;
    if (!Tracked::resolve(e.owner)) {
      e.handle.destroy();
      e.handle = {};
      e.dead = true;
      continue;
    }
    running_ = e.handle;
    // This copy stays usable if the step adopts another routine and entries_ reallocates, which
    // would leave e dangling.
    Routine::Handle h = e.handle;
    h.resume();
    running_ = {};
    Entry& again = entries_[i];  // the vector may have grown during the step
    if (killRunning_) {
      killRunning_ = false;
      h.destroy();
      again.handle = {};
      again.dead = true;
      continue;
    }
    finish(again);
  }
}

void Scheduler::runInvokes() {
  const double now = Time::now() + Time::kEpsilon;
  const uint64_t frame = Time::frame();
  const size_t count = invokes_.size();
  for (size_t i = 0; i < count; ++i) {
    if (invokes_[i].dead || invokes_[i].frame >= frame || invokes_[i].due > now) continue;
    auto* owner = static_cast<Component*>(Tracked::resolve(invokes_[i].owner));
    if (!owner) {
      invokes_[i].dead = true;
      continue;
    }
    if (invokes_[i].rate < 0) {
      invokes_[i].dead = true;
    } else {
      // Counts from the due time, not from now, so lateness does not add up: due at 1.0 with rate
      // 0.5 and run at 1.1, the next call is due at 1.5. The floor moves a rate of 0 forward too.
      invokes_[i].due += std::max(invokes_[i].rate, 1e-4f);
    }
    // Copied because the called operation may add invocations and reallocate invokes_.
    const std::string operation = invokes_[i].operation;
    owner->call(operation);
  }
}

void Scheduler::compact() {
  std::erase_if(entries_, [](const Entry& e) { return e.dead; });
  std::erase_if(invokes_, [](const Invocation& i) { return i.dead; });
}

size_t Scheduler::routineCount() const {
  // Dead entries stay listed until compact runs, so they are left out of the count.
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; }));
}

size_t Scheduler::invokeCount() const {
  return static_cast<size_t>(std::count_if(invokes_.begin(), invokes_.end(), [](const Invocation& i) { return !i.dead; }));
}

void Scheduler::clear() {
  for (auto& e : entries_) {
    if (e.handle) e.handle.destroy();
  }
  entries_.clear();
  invokes_.clear();
}

}  // namespace fb
