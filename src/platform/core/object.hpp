#pragma once
// Object: a named node of a scene with a transform, an active flag, ordered children and
// components. A parent owns its children; a scene owns its root objects.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/handle.hpp"
#include "platform/core/transform.hpp"

namespace fb {

class Component;
class Scene;

class Object final : public Tracked {
 public:
  explicit Object(std::string name = "Object");
  ~Object() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }

  // Activation. An object is active in the hierarchy when it and all its parents are.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  /// Changes the own flag; components that wake or sleep because of it get
  /// Awake/OnEnable or OnDisable at once.
  void setActive(bool active);

  // Hierarchy. Child index = order in the scene file.
  Object* parent() const { return parent_; }
  /// Whether this object is ancestor or lies anywhere below it.
  bool isWithin(const Object& ancestor) const;
  std::span<const std::unique_ptr<Object>> children() const { return children_; }
  size_t childCount() const { return children_.size(); }
  /// Child i; throws Missing when i is out of range.
  Object& child(long long i) const;
  /// Moves this object under newParent (nullptr: a root of its scene), at the end of the
  /// child list. With keepWorldPose the world pose stays where it is, otherwise the local
  /// transform stays and the world pose follows the new parent.
  void setParent(Object* newParent, bool keepWorldPose = true);
  /// Adds a child at the end of the list and returns it.
  Object& addChild(std::unique_ptr<Object> child);
  /// Depth-first search of the subtree below this object by exact name.
  Object* findInChildren(std::string_view name);
  /// Index of this object among its parent's children (or among its scene's roots).
  size_t siblingIndex() const;

  // Transform. Local values are relative to the parent; world values go through it.
  const Transform& local() const { return local_; }
  Vec3 localPosition() const { return local_.position; }
  void setLocalPosition(Vec3 p) { local_.position = p; }
  float localRotation() const { return local_.rotation; }
  void setLocalRotation(float degrees) { local_.rotation = degrees; }
  Vec3 localScale() const { return local_.scale; }
  void setLocalScale(Vec3 s) { local_.scale = s; }
  /// The local transform as seven floats in Transform's order (position x, y, z, rotation,
  /// scale x, y, z), for writers that pick their part once and then write it every frame
  /// (tweens). Writing one of them is the same as the matching local setter.
  float* localFloats() { return &local_.position.x; }
  /// The world pose: position, rotation (degrees, not wrapped) and lossy scale.
  Pose worldPose() const;
  Vec3 position() const { return worldPose().position; }
  void setPosition(Vec3 world);
  float rotation() const { return worldPose().rotation; }
  void setRotation(float worldDegrees);
  Vec3 lossyScale() const { return worldPose().scale; }
  /// Maps a point from this object's local space into world space, and back.
  Vec3 toWorld(Vec3 local) const { return worldPose().apply(local); }
  Vec3 toLocal(Vec3 world) const { return worldPose().unapply(world); }

  // Components, in the order they were added.
  std::span<const std::unique_ptr<Component>> components() const { return components_; }
  template <class T>
  T* get() const;
  /// Like get, but throws Missing when there is none.
  template <class T>
  T& require() const;
  template <class T, class... Args>
  T& add(Args&&... args);
  /// Adds an already built component (registry factories, clones). Wakes it when the
  /// object is active in the hierarchy and the scene is live.
  Component& addComponent(std::unique_ptr<Component> component);
  /// Marks a component for removal; it is removed at the end of the frame. Until then it
  /// gets no more handler calls and its routines are stopped.
  void removeComponent(Component& component);
  /// The component whose registered type name is typeName, or nullptr.
  Component* findComponent(std::string_view typeName) const;

  /// Scene this object belongs to (survivors belong to the survivor scene).
  Scene* scene() const { return scene_; }
  /// Path from the scene root, names joined by '/'.
  std::string path() const;
  /// Whether this root object was marked to survive scene loads.
  bool keptAcrossLoads() const { return keepAcrossLoads_; }
  /// Whether this object is a modal panel: while any of it is drawn on screen, presses
  /// reach only the objects of its own subtree (see PointerDispatch).
  bool modal() const { return modal_; }
  void setModal(bool on) { modal_ = on; }
  /// Whether this object's own drawings are the scene's backdrop: drawn over the whole
  /// window, past the 9:16 view that clips everything else.
  bool backdrop() const { return backdrop_; }
  void setBackdrop(bool on) { backdrop_ = on; }
  /// Whether this object's own drawings are a full-view overlay (a dim, a flash): while one
  /// overlaps the 9:16 view, its edges that reach past the view reach on to the window's
  /// edges, so the backdrop beside the view is dimmed or flashed with it.
  bool overlay() const { return overlay_; }
  void setOverlay(bool on) { overlay_ = on; }
  /// Whether this object and its subtree are part of the interface (buttons, labels,
  /// toasts, dialogs): pictures of the scene leave them out.
  bool isInterface() const { return interface_; }
  void setInterface(bool on) { interface_ = on; }
  /// Whether this object or one of its parents is part of the interface.
  bool inInterface() const;
  /// Whether the keyboard focus may rest on this pressable object though it is no button
  /// (a fruit to tap, a straw to hold, an item to drag): see FocusNavigation.
  bool focusable() const { return focusable_; }
  void setFocusable(bool on) { focusable_ = on; }
  /// The object a press key carries this one to, as a drag would (an ingredient into the
  /// blender); empty: the press key presses it in place.
  const std::string& focusDrop() const { return focusDrop_; }
  void setFocusDrop(std::string name) { focusDrop_ = std::move(name); }
  /// A panel's close control, by name within the panel: the back key (and the pause key)
  /// presses it while the panel is shown, and the scene behind never sees that key.
  const std::string& closeWith() const { return closeWith_; }
  void setCloseWith(std::string name) { closeWith_ = std::move(name); }
  /// The control the focus starts on, by name: within a modal panel when it comes up,
  /// else within the scene when the ring first shows there.
  const std::string& firstFocus() const { return firstFocus_; }
  void setFirstFocus(std::string name) { firstFocus_ = std::move(name); }
  /// Whether the controls under this object are one stop for Tab and Shift+Tab (a row of
  /// items to pick from); the arrows move between them.
  bool focusGroup() const { return focusGroup_; }
  void setFocusGroup(bool on) { focusGroup_ = on; }

 private:
  friend class Scene;
  void attachTo(Scene* scene);
  void wakeSubtree();
  void sleepSubtree();
  void sweepRemovedComponents();
  void updateSubtree();

  std::string name_;
  std::string tag_;
  bool active_ = true;
  bool keepAcrossLoads_ = false;
  bool modal_ = false;
  bool backdrop_ = false;
  bool overlay_ = false;
  bool interface_ = false;
  bool focusable_ = false;
  std::string focusDrop_;
  std::string closeWith_;
  std::string firstFocus_;
  bool focusGroup_ = false;
  Object* parent_ = nullptr;
  Scene* scene_ = nullptr;
  Transform local_;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace fb

#include "platform/core/component.hpp"

namespace fb {

/// Whether c is a T. Answers for registered types are remembered per type pair, so the
/// per-frame lookups scene scripts make cost an index, not a dynamic_cast.
template <class T>
bool isA(const Component& c) {
  const size_t index = c.typeIndex();
  if (index == Component::kNoTypeIndex) return dynamic_cast<const T*>(&c) != nullptr;
  static std::vector<int8_t> known;  // by registry index: -1 not asked yet, 0 no, 1 yes
  if (index >= known.size()) known.resize(index + 16, -1);
  if (known[index] < 0) known[index] = dynamic_cast<const T*>(&c) != nullptr ? 1 : 0;
  return known[index] == 1;
}

/// c as a T, or nullptr: a cheap dynamic_cast for per-frame loops over components.
template <class T>
T* as(Component* c) {
  return c && isA<T>(*c) ? static_cast<T*>(c) : nullptr;
}
template <class T>
const T* as(const Component* c) {
  return c && isA<T>(*c) ? static_cast<const T*>(c) : nullptr;
}

template <class T>
T* Object::get() const {
  for (const auto& c : components_) {
    if (c->removed()) continue;
    // Components derive from Component alone, so a checked downcast is a static one.
    if (isA<T>(*c)) return static_cast<T*>(c.get());
  }
  return nullptr;
}

template <class T>
T& Object::require() const {
  if (T* t = get<T>()) return *t;
  throw Missing("component " + std::string(componentTypeName<T>()) + " on " + name_);
}

template <class T, class... Args>
T& Object::add(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *component;
  addComponent(std::move(component));
  return ref;
}

}  // namespace fb
