/*
 * Drives a component through its life and ties its timed work to it. wake() runs Awake once,
 * queues Start with the scene and runs OnEnable; sleep() runs OnDisable. Hooks and named
 * operations run inside guard(), so an exception ends in the log and not in the caller. Routines
 * and invokes are filed with the Scheduler under this component, which is how the destructor can
 * end them.
 */
#include "platform/core/component.hpp"

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scheduler.hpp"

namespace fb {

Component::~Component() { Scheduler::get().killOwnedBy(*this); }

Scene& Component::scene() const {
  if (!object_ || !object_->scene()) throw Missing("scene of a detached component");
  return *object_->scene();
}

std::string_view Component::typeName() const {
  return typeInfo_ ? std::string_view(typeInfo_->name) : componentTypeName(std::type_index(typeid(*this)));
}

size_t Component::typeIndex() const { return typeInfo_ ? typeInfo_->index : kNoTypeIndex; }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before Awake only the flag is stored; wake() reads it later.
  if (!awoken_ || removed_ || !object_) return;
  if (enabled && object_->activeInHierarchy()) {
    wake();
  } else if (!enabled) {
    sleep();
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && live_ && !removed_ && object_ && object_->activeInHierarchy();
}

void Component::wake() {
  if (removed_) return;
  if (!awoken_) {
    // Set before the hook runs, so a wake() reached from inside Awake does not run Awake again.
    awoken_ = true;
    guard("Awake", [this] { Awake(); });
    if (object_ && object_->scene()) object_->scene()->queueStart(*this);
  }
  // Awake runs even on a disabled component, OnEnable does not. The flags are tested after Awake
  // because it may have changed them, for example by calling setEnabled(false).
  if (enabled_ && !live_ && !removed_) {
    live_ = true;
    guard("OnEnable", [this] { OnEnable(); });
  }
}

void Component::sleep() {
  if (!live_) return;
  // Cleared first, so switching the component off inside OnDisable does not run the hook twice.
  live_ = false;
  guard("OnDisable", [this] { OnDisable(); });
}

void Component::runStart() {
  started_ = true;
  guard("Start", [this] { Start(); });
}

void Component::startRoutine(Routine routine, std::string_view name) {
  Scheduler::get().adopt(*this, std::move(routine), name);
}

void Component::stopAllRoutines() { Scheduler::get().killOwnedBy(*this); }

void Component::Invoke(std::string_view operation, float delaySeconds) {
  // The negative rate marks a call that does not repeat.
  Scheduler::get().invoke(*this, operation, delaySeconds, -1.0f);
}

void Component::InvokeRepeating(std::string_view operation, float delaySeconds, float rateSeconds) {
  Scheduler::get().invoke(*this, operation, delaySeconds, rateSeconds);
}

void Component::CancelInvoke(std::string_view operation) { Scheduler::get().cancelInvoke(*this, operation); }

bool Component::call(std::string_view operation, const Arg& arg) {
  const OperationInfo* op = typeInfo_ ? typeInfo_->operation(operation) : nullptr;
  if (!op) {
    Log::error(std::string(typeName()) + " has no operation \"" + std::string(operation) + "\"");
    return false;
  }
  // Starts true so that an operation that throws is logged once, by guard(), and not also as a bad
  // argument; call() then returns true.
  bool fits = true;
  guard(operation, [&] { fits = op->call(*this, arg); });
  if (!fits) {
    Log::error(std::string(typeName()) + "." + std::string(operation) + ": argument " + showArg(arg) +
              " does not fit");
  }
  return fits;
}

void Component::reportFailure(std::string_view operation, const std::exception& e) const {
  std::string where;
  // Gives "scene/object.Type.operation: ..."; the scene part is dropped when there is none, and
  // "?" stands in for a lacking object.
  if (object_ && object_->scene()) where = object_->scene()->name() + "/";
  where += object_ ? object_->name() : std::string("?");
  const bool missing = dynamic_cast<const Missing*>(&e) != nullptr;
  Log::error(where + "." + std::string(typeName()) + "." + std::string(operation) + ": " +
            (missing ? "missing " : "error: ") + e.what());
}

void Component::copyFieldsTo(Component& other) const {
  // An unregistered type copies nothing, not even the enabled flag.
  if (!typeInfo_) return;
  for (const auto& f : typeInfo_->fields) f.copy(*this, other);
  other.enabled_ = enabled_;
}

std::string_view componentTypeName(std::type_index type) {
  if (const TypeInfo* info = Registry::get().find(type)) return info->name;
  return type.name();
}

}  // namespace fb
