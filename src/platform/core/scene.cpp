/*
 * Owns a tree of objects through its list of roots and drives their waking, starting, updating and
 * destruction. A root added after wakeAll() wakes at once if active; one added earlier waits for
 * that call. Starts, component removals and destructions are queued as handles and carried out
 * later by runPendingStarts() and sweep(), which skip a handle that no longer resolves. Lookups
 * search this scene first and may then turn to a fallback scene.
 */
#include "platform/core/scene.hpp"

#include <algorithm>

#include "platform/core/registry.hpp"

namespace fb {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
  roots_.clear();
}

Object& Scene::addRoot(std::unique_ptr<Object> object) {
  Object& ref = *object;
  object->parent_ = nullptr;
  roots_.push_back(std::move(object));
  ref.attachTo(this);
  // Runs after attachTo(), so code that wakes here already finds the object in its scene.
  if (live_ && ref.activeInHierarchy()) ref.wakeSubtree();
  return ref;
}

Object& Scene::create(std::string name) {
  return addRoot(std::make_unique<Object>(std::move(name)));
}

// Hands ownership to the caller without putting the object to sleep; null when root is not in this
// scene's list, as for a child object.
std::unique_ptr<Object> Scene::detach(Object& root) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &root; });
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<Object> out = std::move(*it);
  roots_.erase(it);
  return out;
}

Object* Scene::findIf(const std::function<bool(Object&)>& pred) const {
  Object* found = nullptr;
  visit([&](Object& o) {
    if (pred(o)) found = &o;
    return found == nullptr;
  });
  return found;
}

Object* Scene::find(std::string_view name) const {
  Object* found = findIf([&](Object& o) { return o.name() == name && o.activeInHierarchy(); });
  if (!found && fallback_) return fallback_->find(name);
  return found;
}

Object& Scene::require(std::string_view name) const {
  if (Object* o = find(name)) return *o;
  throw Missing("object \"" + std::string(name) + "\"");
}

Object* Scene::findAny(std::string_view name) const {
  Object* found = findIf([&](Object& o) { return o.name() == name; });
  if (!found && fallback_) return fallback_->findAny(name);
  return found;
}

Object* Scene::findWithTag(std::string_view tag) const {
  Object* found = findIf([&](Object& o) { return o.tag() == tag && o.activeInHierarchy(); });
  if (!found && fallback_) return fallback_->findWithTag(tag);
  return found;
}

// Matches one name per level, inactive objects included, and takes the first match without going
// back: if two roots are called "a" and only the second has a child "b", "a/b" gives null. The
// fallback is asked only when no root matches the first part.
Object* Scene::findPath(std::string_view path) const {
  Object* node = nullptr;
  size_t start = 0;
  // With <=, the empty part after a trailing slash is looked up too: for "a/", start becomes 2,
  // the size of the path, and a child with an empty name is sought.
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string_view part =
        path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    Object* next = nullptr;
    if (!node) {
      for (const auto& r : roots_) {
        if (r->name() == part) {
          next = r.get();
          break;
        }
      }
    } else {
      for (const auto& c : node->children()) {
        if (c->name() == part) {
          next = c.get();
          break;
        }
      }
    }
    if (!next) return node == nullptr && fallback_ ? fallback_->findPath(path) : nullptr;
    node = next;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return node;
}

namespace {

std::unique_ptr<Object> cloneTree(const Object& original) {
  auto copy = std::make_unique<Object>(original.name());
  copy->setTag(original.tag());
  copy->setModal(original.modal());
  copy->setBackdrop(original.backdrop());
  copy->setOverlay(original.overlay());
  copy->setFocusable(original.focusable());
  copy->setFocusDrop(original.focusDrop());
  copy->setCloseWith(original.closeWith());
  copy->setFirstFocus(original.firstFocus());
  copy->setFocusGroup(original.focusGroup());
  copy->setInterface(original.isInterface());
  copy->setActive(original.activeSelf());
  copy->setLocalPosition(original.localPosition());
  copy->setLocalRotation(original.localRotation());
  copy->setLocalScale(original.localScale());
  for (const auto& c : original.components()) {
    // Components marked removed, or with no factory to make a new one, are left out of the copy.
    if (c->removed() || !c->typeInfo() || !c->typeInfo()->factory) continue;
    std::unique_ptr<Component> cc = c->typeInfo()->factory();
    c->copyFieldsTo(*cc);
    copy->addComponent(std::move(cc));
  }
  for (const auto& child : original.children()) copy->addChild(cloneTree(*child));
  return copy;
}

}  // namespace

Object& Scene::instantiate(const Object& original, Object* parent) {
  std::unique_ptr<Object> copy = cloneTree(original);
  return parent ? parent->addChild(std::move(copy)) : addRoot(std::move(copy));
}

// The object stays in the tree until sweep(). If it is queued twice, the second handle no longer
// resolves once the first has been dealt with.
void Scene::destroy(Object& object) {
  pendingDestroy_.push_back(object.handle());
}

void Scene::keepAcrossLoads(Object& object) {
  Object* root = &object;
  while (root->parent()) root = root->parent();
  // The mark goes on the topmost parent, because a scene owns and detaches whole roots; marking a
  // child therefore marks its entire tree.
  root->keepAcrossLoads_ = true;
}

void Scene::wakeAll() {
  live_ = true;
  // Goes by index because waking code may add roots, and a growing vector would invalidate
  // iterators.
  for (size_t i = 0; i < roots_.size(); ++i) {
    if (roots_[i]->activeInHierarchy()) roots_[i]->wakeSubtree();
  }
}

void Scene::queueStart(Component& component) {
  pendingStart_.push_back(component.handle());
}

void Scene::queueRemoval(Component& component) {
  // Queues the object rather than the component, since the object sweeps out its own removed
  // components.
  pendingRemoval_.push_back(component.object().handle());
}

void Scene::runPendingStarts() {
  // Components that wake during these Start calls start in the next frame.
  startBatch_.swap(pendingStart_);
  for (HandleId id : startBatch_) {
    auto* c = static_cast<Component*>(Tracked::resolve(id));
    // A component may be queued more than once, or be removed while it waits; these flags keep it
    // from being started then.
    if (!c || c->started_ || c->removed_) continue;
    if (!c->isActiveAndEnabled()) {
      pendingStart_.push_back(id);  // starts once it is switched on
      continue;
    }
    c->runStart();
  }
  startBatch_.clear();
}

void Scene::updateAll() {
  for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->updateSubtree();
}

void Scene::sweep() {
  for (HandleId id : pendingRemoval_) {
    if (auto* o = static_cast<Object*>(Tracked::resolve(id))) o->sweepRemovedComponents();
  }
  pendingRemoval_.clear();
  for (HandleId id : pendingDestroy_) {
    auto* o = static_cast<Object*>(Tracked::resolve(id));
    if (!o) continue;
    // Sleep comes first, while the object is still linked to its parent; the erase or detach below
    // ends its ownership and destroys it.
    o->sleepSubtree();
    if (Object* parent = o->parent()) {
      auto& siblings = parent->children_;
      siblings.erase(std::remove_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == o; }),
                     siblings.end());
    } else {
      auto owned = detach(*o);
    }
  }
  pendingDestroy_.clear();
}

}  // namespace fb
