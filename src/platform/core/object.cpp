/*
 * Runs the scene tree's nodes: who owns whom, which components are awake and where each node sits
 * in the world. setActive, addChild and setParent change the tree or flag first, then send
 * wakeSubtree or sleepSubtree down the branch if it became active or inactive in a live scene.
 * World poses are worked out on demand through the parents, so a move leaves no cached pose to
 * refresh. Removing a component takes two steps: removeComponent silences and marks it, and
 * sweepRemovedComponents destroys it later.
 */
#include "platform/core/object.hpp"

#include <algorithm>

#include "platform/core/registry.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scheduler.hpp"

namespace fb {

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() {
  // Children go first, so a component's OnDestroy never sees a half-destroyed subtree
  // below it being used by that subtree's own components.
  children_.clear();
  for (auto& c : components_) {
    // Components that never woke get no OnDestroy. The list is cleared only after this loop, so
    // each hook still finds its sibling components allocated.
    if (c->awoken_) c->guard("OnDestroy", [&] { c->OnDestroy(); });
  }
  components_.clear();
}

// The walk starts at this object, so an object counts as within itself.
bool Object::isWithin(const Object& ancestor) const {
  for (const Object* o = this; o; o = o->parent_) {
    if (o == &ancestor) return true;
  }
  return false;
}

bool Object::activeInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_) {
    if (!o->active_) return false;
  }
  return true;
}

bool Object::inInterface() const {
  for (const Object* o = this; o; o = o->parent_) {
    if (o->interface_) return true;
  }
  return false;
}

void Object::setActive(bool active) {
  if (active_ == active) return;
  const bool wasLive = activeInHierarchy();
  active_ = active;
  const bool isLive = activeInHierarchy();
  // Under an inactive parent both readings are false: the flag is stored, but no hooks run.
  if (!scene_ || !scene_->live() || wasLive == isLive) return;
  if (isLive) {
    wakeSubtree();
  } else {
    sleepSubtree();
  }
}

void Object::wakeSubtree() {
  // Checks only the own flag, as callers have made sure the parents are active. Switched-off
  // branches stay asleep.
  if (!active_) return;
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->wake();
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->wakeSubtree();
}

void Object::updateSubtree() {
  // Indices, not iterators: an Update may add components or children.
  if (!active_) return;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    // Flags are read just before each call, so a component removed by an earlier Update in this
    // pass is skipped.
    if (c.started_ && c.live_ && c.enabled_ && !c.removed_) c.guard("Update", [&] { c.Update(); });
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->updateSubtree();
}

// Must not test active_: setActive has already cleared it, so the walk would stop at its first
// object.
void Object::sleepSubtree() {
  for (auto& c : components_) c->sleep();
  for (auto& child : children_) child->sleepSubtree();
}

Object& Object::child(long long i) const {
  requireIndex(i, children_.size(), ("child of " + name_).c_str());
  return *children_[static_cast<size_t>(i)];
}

size_t Object::siblingIndex() const {
  if (parent_) {
    for (size_t i = 0; i < parent_->children_.size(); ++i) {
      if (parent_->children_[i].get() == this) return i;
    }
  } else if (scene_) {
    auto roots = scene_->roots();
    for (size_t i = 0; i < roots.size(); ++i) {
      if (roots[i].get() == this) return i;
    }
  }
  return 0;
}

Object& Object::addChild(std::unique_ptr<Object> child) {
  Object& ref = *child;
  child->parent_ = this;
  children_.push_back(std::move(child));
  // The scene must be set throughout the subtree before waking, since hooks may ask for it.
  ref.attachTo(scene_);
  if (scene_ && scene_->live() && ref.activeInHierarchy()) ref.wakeSubtree();
  return ref;
}

void Object::setParent(Object* newParent, bool keepWorldPose) {
  if (newParent == parent_) return;
  for (Object* p = newParent; p; p = p->parent_) {
    if (p == this) return;  // would make a cycle
  }
  // Taken before relinking, because worldPose follows parent_.
  const Pose world = worldPose();
  const bool wasLive = activeInHierarchy();
  std::unique_ptr<Object> self;
  if (parent_) {
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    self = std::move(*it);
    siblings.erase(it);
  } else if (scene_) {
    self = scene_->detach(*this);
  }
  // An object held by neither a parent nor a scene cannot be moved, as there is no owner to take
  // it from.
  if (!self) return;
  parent_ = nullptr;
  Scene* targetScene = newParent ? newParent->scene_ : scene_;
  if (newParent) {
    self->parent_ = newParent;
    newParent->children_.push_back(std::move(self));
    attachTo(newParent->scene_);
  } else if (targetScene) {
    targetScene->addRoot(std::move(self));
  }
  if (keepWorldPose) {
    setPosition(world.position);
    setRotation(world.rotation);
    const Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
    // World scale 2 under parent scale 4 gives local 0.5. A zero parent scale cannot be divided
    // out, so the world value is stored as it is.
    auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
    local_.scale = {div(world.scale.x, parentScale.x), div(world.scale.y, parentScale.y),
                    div(world.scale.z, parentScale.z)};
  }
  const bool isLive = activeInHierarchy();
  // Moving between two active parents wakes and sleeps nothing.
  if (scene_ && scene_->live() && wasLive != isLive) {
    if (isLive) {
      wakeSubtree();
    } else {
      sleepSubtree();
    }
  }
}

// A child's whole subtree is searched before its next sibling, so a deep match can win over a
// later direct child.
Object* Object::findInChildren(std::string_view name) {
  for (auto& c : children_) {
    if (c->name_ == name) return c.get();
    if (Object* found = c->findInChildren(name)) return found;
  }
  return nullptr;
}

Pose Object::worldPose() const {
  if (!parent_) return Pose{local_.position, local_.rotation, local_.scale};
  return parent_->worldPose().compose(local_);
}

void Object::setPosition(Vec3 world) {
  local_.position = parent_ ? parent_->worldPose().unapply(world) : world;
}

void Object::setRotation(float worldDegrees) {
  // Not wrapped: world 10 under a parent at 350 stores -340.
  local_.rotation = parent_ ? worldDegrees - parent_->rotation() : worldDegrees;
}

Component& Object::addComponent(std::unique_ptr<Component> component) {
  Component& ref = *component;
  ref.object_ = this;
  if (!ref.typeInfo_) ref.typeInfo_ = Registry::get().find(std::type_index(typeid(ref)));
  components_.push_back(std::move(component));
  if (scene_ && scene_->live() && activeInHierarchy()) ref.wake();
  return ref;
}

void Object::removeComponent(Component& component) {
  if (component.object_ != this || component.removed_) return;
  component.sleep();
  // The component stays allocated, so loops over components_ keep their places; lookups skip it by
  // this mark.
  component.removed_ = true;
  Scheduler::get().killOwnedBy(component);
  if (scene_) {
    scene_->queueRemoval(component);
  }
}

void Object::sweepRemovedComponents() {
  for (size_t i = 0; i < components_.size();) {
    Component& c = *components_[i];
    if (!c.removed_) {
      ++i;
      continue;
    }
    if (c.awoken_) c.guard("OnDestroy", [&] { c.OnDestroy(); });
    // Erasing shifts the next component into slot i, so i advances only past kept ones.
    components_.erase(components_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

Component* Object::findComponent(std::string_view typeName) const {
  for (const auto& c : components_) {
    if (!c->removed_ && c->typeName() == typeName) return c.get();
  }
  return nullptr;
}

std::string Object::path() const {
  return parent_ ? parent_->path() + "/" + name_ : name_;
}

// Each object stores its own scene pointer, so the whole subtree must be updated with it.
void Object::attachTo(Scene* scene) {
  scene_ = scene;
  for (auto& c : children_) c->attachTo(scene);
}

}  // namespace fb
