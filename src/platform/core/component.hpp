#pragma once
// Component: behaviour attached to an Object. Hooks and their timing within a frame
// (see engine.hpp for the whole frame order):
//   Awake, OnEnable  when the component is created on an object that is active in the
//                    hierarchy (for a loaded scene: while it is built, before any Start);
//                    otherwise when its object first becomes active.
//   Start            in the start phase of the first frame after it woke, once.
//   Update           every frame in the update phase while enabled and active.
//   OnPointerDown / OnPointerDrag / OnPointerUp   input phase, for the object under the
//                    primary pointer (drag: every frame while held, moved or not).
//   OnTriggerEnter2D / OnCollisionEnter2D / OnTriggerEnter   physics phase; delivered
//                    even when the component is switched off.
//   OnDisable, OnDestroy   when it stops being active, and before it is freed.
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/core/handle.hpp"
#include "platform/core/routine.hpp"
#include "platform/core/value.hpp"

namespace fb {

class Object;
class Scene;
struct TypeInfo;

class Component : public Tracked {
 public:
  Component() = default;
  ~Component() override;

  Object& object() const { return *object_; }
  Scene& scene() const;
  /// The registered type (name, fields, operations); nullptr for unregistered types.
  const TypeInfo* typeInfo() const { return typeInfo_; }
  std::string_view typeName() const;
  /// Position of the type in the registry, or kNoTypeIndex for unregistered types.
  static constexpr size_t kNoTypeIndex = static_cast<size_t>(-1);
  size_t typeIndex() const;

  bool enabled() const { return enabled_; }
  /// Switching a component off stops its Update and pointer handlers; physics events
  /// still arrive. Runs OnEnable/OnDisable when that changes whether it is live.
  void setEnabled(bool enabled);
  /// Enabled, woken, not removed, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;
  bool removed() const { return removed_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnPointerDown() {}
  virtual void OnPointerDrag() {}
  virtual void OnPointerUp() {}
  virtual void OnTriggerEnter2D(Object& /*other*/) {}
  virtual void OnCollisionEnter2D(Object& /*other*/) {}
  virtual void OnTriggerEnter(Object& /*other*/) {}

  /// Starts a routine owned by this component. Its first step has already run (inside
  /// the call that created it); later steps resume in the routine phase of later frames.
  /// The routine dies with the component and with its scene. name is used in log lines.
  void startRoutine(Routine routine, std::string_view name = "routine");
  /// Stops every routine of this component.
  void stopAllRoutines();
  /// Calls the registered operation `operation` after delaySeconds (never in this frame).
  void Invoke(std::string_view operation, float delaySeconds);
  /// As Invoke, then again every rateSeconds.
  void InvokeRepeating(std::string_view operation, float delaySeconds, float rateSeconds);
  /// Cancels the invokes of this component with that operation name (all when empty).
  void CancelInvoke(std::string_view operation = {});
  /// Calls a registered operation by name (a step routine runs as one). Missing is
  /// caught, logged and ends that operation. Returns false when there is no such
  /// operation or the argument does not fit it.
  bool call(std::string_view operation, const Arg& arg = {});

  /// Runs fn as an entry point of this component: Missing (and any other exception) is
  /// logged as "<scene>/<object>.<component>.<operation>: missing <what>" and swallowed.
  template <class Fn>
  void guard(std::string_view operation, Fn&& fn) {
    try {
      fn();
    } catch (const std::exception& e) {
      reportFailure(operation, e);
    }
  }
  void reportFailure(std::string_view operation, const std::exception& e) const;
  /// Copies registered fields into another component of the same type (Instantiate).
  virtual void copyFieldsTo(Component& other) const;

 private:
  friend class Object;
  friend class Scene;
  friend class Engine;
  void wake();
  void sleep();
  void runStart();

  Object* object_ = nullptr;
  const TypeInfo* typeInfo_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // OnEnable ran without a matching OnDisable
  bool started_ = false;
  bool removed_ = false;
};

/// The registered name of component type T (or its C++ name when unregistered).
std::string_view componentTypeName(std::type_index type);
template <class T>
std::string_view componentTypeName() {
  return componentTypeName(std::type_index(typeid(T)));
}

}  // namespace fb
