#include "platform/core/scheduler.hpp"

#include <algorithm>

#include "platform/core/component.hpp"
#include "platform/core/time.hpp"

namespace fb {

Scheduler& Scheduler::get() {
  // Never destroyed: components freed during exit still unregister their routines.
  static Scheduler* s = new Scheduler;
  return *s;
}

void Scheduler::adopt(Component& owner, Routine routine, std::string_view name) {
  Routine::Handle h = routine.release();
  if (!h) return;
  uint32_t slot = 0;
  Entry& e = entries_.add(owner.handle(), slot);
  e.handle = h;
  e.name.assign(name);
  if (h.done()) finish(slot);
}

void Scheduler::destroy(uint32_t slot) {
  Entry& e = entries_[slot];
  if (e.handle) e.handle.destroy();
  e.handle = {};
  entries_.kill(slot);
}

bool Scheduler::finish(uint32_t slot) {
  // Reports a failed step; true when the routine is over (and destroyed).
  Entry& e = entries_[slot];
  if (!e.handle) return true;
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
  destroy(slot);
  return true;
}

void Scheduler::killOwnedBy(const Component& owner) {
  entries_.forOwner(owner.handle(), [this](uint32_t slot) {
    if (entries_[slot].handle == running_) {
      killRunning_ = true;  // destroyed once its current step returns
      entries_.kill(slot);
      return;
    }
    destroy(slot);
  });
  invokes_.forOwner(owner.handle(), [this](uint32_t slot) { invokes_.kill(slot); });
}

void Scheduler::invoke(Component& owner, std::string_view operation, float delay, float rate) {
  uint32_t slot = 0;
  Invocation& inv = invokes_.add(owner.handle(), slot);
  inv.operation.assign(operation);
  inv.due = Time::now() + std::max(0.0f, delay);
  inv.frame = Time::frame();
  inv.rate = rate;
}

void Scheduler::cancelInvoke(const Component& owner, std::string_view operation) {
  invokes_.forOwner(owner.handle(), [&](uint32_t slot) {
    if (operation.empty() || invokes_[slot].operation == operation) invokes_.kill(slot);
  });
}

void Scheduler::resumeDue() {
  resumeRoutines();
  runInvokes();
  entries_.compact();
  invokes_.compact();
}

void Scheduler::resumeRoutines() {
  const double now = Time::now() + Time::kEpsilon;
  const uint64_t frame = Time::frame();
  // Routines started during this loop are appended; their wait began in this frame, so
  // they are skipped by the frame test and resume next frame at the earliest.
  const size_t count = entries_.order().size();
  for (size_t i = 0; i < count; ++i) {
    const uint32_t slot = entries_.order()[i];
    Entry& e = entries_[slot];
    if (e.dead || !e.handle) continue;
    auto& p = e.handle.promise();
    if (p.waitFrame >= frame || p.wakeTime > now) continue;
    if (!Tracked::resolve(e.owner)) {
      destroy(slot);
      continue;
    }
    running_ = e.handle;
    Routine::Handle h = e.handle;
    h.resume();
    running_ = {};
    // Slots stay put, though their storage may have moved while the step ran.
    if (killRunning_) {
      killRunning_ = false;
      h.destroy();
      entries_[slot].handle = {};
      continue;
    }
    finish(slot);
  }
}

void Scheduler::runInvokes() {
  const double now = Time::now() + Time::kEpsilon;
  const uint64_t frame = Time::frame();
  const size_t count = invokes_.order().size();
  for (size_t i = 0; i < count; ++i) {
    const uint32_t slot = invokes_.order()[i];
    Invocation& inv = invokes_[slot];
    if (inv.dead || inv.frame >= frame || inv.due > now) continue;
    auto* owner = static_cast<Component*>(Tracked::resolve(inv.owner));
    if (!owner) {
      invokes_.kill(slot);
      continue;
    }
    if (inv.rate < 0) {
      invokes_.kill(slot);
    } else {
      inv.due += std::max(inv.rate, 1e-4f);
    }
    calling_.assign(inv.operation);  // the call may schedule invokes and move the storage
    owner->call(calling_);
  }
}

size_t Scheduler::routineCount() const {
  return entries_.live();
}

size_t Scheduler::invokeCount() const {
  return invokes_.live();
}

void Scheduler::clear() {
  for (uint32_t slot : entries_.order()) {
    if (entries_[slot].handle) entries_[slot].handle.destroy();
  }
  entries_.clear();
  invokes_.clear();
}

}  // namespace fb
