#pragma once
// Scene: the root objects of one loaded scene file, plus the lookups scene scripts use.
// Lookups by name search this scene, then the survivors (objects kept across loads).
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.hpp"

namespace fb {

class Scene {
 public:
  Scene(std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  /// Index in the game's scene order; -1 for scenes outside it (demo, survivors).
  int buildIndex() const { return buildIndex_; }

  std::span<const std::unique_ptr<Object>> roots() const { return roots_; }
  Object& addRoot(std::unique_ptr<Object> object);
  /// Creates an empty root object.
  Object& create(std::string name);
  /// Takes a root object out of this scene without destroying it.
  std::unique_ptr<Object> detach(Object& root);

  /// First active object with this exact name, in hierarchy order; nullptr if none.
  Object* find(std::string_view name) const;
  /// Like find, but throws Missing.
  Object& require(std::string_view name) const;
  /// First object with this name, active or not.
  Object* findAny(std::string_view name) const;
  /// First active object with this tag.
  Object* findWithTag(std::string_view tag) const;
  /// Object at a path from the root ("canvas/panel/btn"), active or not.
  Object* findPath(std::string_view path) const;
  /// First component of type T in hierarchy order (active or not).
  template <class T>
  T* find() const;
  template <class T>
  T& require() const;

  /// Deep copy of original with children and components (fields copied through the
  /// registry), added as a root or under parent. Its components start next frame.
  Object& instantiate(const Object& original, Object* parent = nullptr);
  /// Destroys the object with its children at the end of this frame.
  void destroy(Object& object);
  /// Marks a root object to survive later scene loads.
  void keepAcrossLoads(Object& object);

  /// Visits every object depth-first in hierarchy order; the visitor returns false to stop.
  template <class Fn>
  bool visit(Fn&& fn) const;

  /// The scene searched after this one (the survivors); engine only.
  void setFallback(const Scene* fallback) { fallback_ = fallback; }
  /// Wakes every object that is active in the hierarchy; engine only.
  void wakeAll();
  /// Runs Start for components that woke and have not started; engine only.
  void runPendingStarts();
  /// Applies requested destroys and component removals; engine only.
  void sweep();
  bool live() const { return live_; }
  /// Queues a woken component for the next start phase; engine only.
  void queueStart(Component& component);
  /// Queues a removed component to be freed in the destroy phase; engine only.
  void queueRemoval(Component& component);
  /// Runs Update of every live component; engine only.
  void updateAll();

 private:
  template <class Fn>
  static bool visitObject(Object& o, Fn& fn);
  Object* findIf(const std::function<bool(Object&)>& pred) const;

  std::string name_;
  int buildIndex_;
  bool live_ = false;
  const Scene* fallback_ = nullptr;
  std::vector<std::unique_ptr<Object>> roots_;
  std::vector<HandleId> pendingDestroy_;
  std::vector<HandleId> pendingStart_;
  std::vector<HandleId> startBatch_;
  std::vector<HandleId> pendingRemoval_;
};

template <class Fn>
bool Scene::visitObject(Object& o, Fn& fn) {
  if (!fn(o)) return false;
  for (size_t i = 0; i < o.childCount(); ++i) {
    if (!visitObject(*o.children()[i], fn)) return false;
  }
  return true;
}

template <class Fn>
bool Scene::visit(Fn&& fn) const {
  for (size_t i = 0; i < roots_.size(); ++i) {
    if (!visitObject(*roots_[i], fn)) return false;
  }
  return true;
}

template <class T>
T* Scene::find() const {
  T* found = nullptr;
  visit([&](Object& o) {
    found = o.get<T>();
    return found == nullptr;
  });
  if (!found && fallback_) return fallback_->find<T>();
  return found;
}

template <class T>
T& Scene::require() const {
  if (T* t = find<T>()) return *t;
  throw Missing("component " + std::string(componentTypeName<T>()) + " in scene " + name_);
}

}  // namespace fb
