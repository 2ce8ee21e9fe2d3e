#include "platform/input/pointer_dispatch.hpp"

#include "platform/core/scene_manager.hpp"
#include "platform/input/button.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace fb {
namespace {

template <class Fn>
void deliver(Object& o, Fn&& fn) {
  for (size_t i = 0; i < o.components().size(); ++i) {
    Component& c = *o.components()[i];
    if (c.isActiveAndEnabled()) fn(c);
  }
}

int sortingOrder(const Object& o) {
  const auto* sprite = o.get<SpriteRenderer>();
  return sprite ? sprite->order : 0;
}

}  // namespace

PointerDispatch& PointerDispatch::get() {
  static PointerDispatch d;
  return d;
}

bool PointerDispatch::hitTestable(const Object& o) {
  if (!o.activeInHierarchy()) return false;
  const auto* collider = o.get<Collider2D>();
  if (collider && collider->enabled()) return true;
  return o.get<Button>() && o.get<SpriteRenderer>();
}

bool PointerDispatch::hits(const Object& o, Vec3 world) {
  if (const auto* collider = o.get<Collider2D>(); collider && collider->enabled()) return collider->contains(world);
  const auto* sprite = o.get<SpriteRenderer>();
  return sprite && sprite->bounds().contains2D(world);
}

Object* PointerDispatch::hitTest(Vec3 world) {
  Object* best = nullptr;
  int bestOrder = 0;
  auto consider = [&](Object& o) {
    if (!o.activeInHierarchy()) return true;
    if (!hitTestable(o) || !hits(o, world)) return true;
    const int order = sortingOrder(o);
    // Later in hierarchy order wins ties, as it is drawn later.
    if (!best || order >= bestOrder) {
      best = &o;
      bestOrder = order;
    }
    return true;
  };
  auto& scenes = SceneManager::get();
  if (Scene* s = scenes.currentOrNull()) s->visit(consider);
  scenes.survivors().visit(consider);
  return best;
}

void PointerDispatch::run(float) {
  if (Input::pointerWentDown()) {
    Object* hit = hitTest(Input::pointerWorld());
    Input::setPressedObject(hit);
    if (hit) deliver(*hit, [](Component& c) { c.guard("OnPointerDown", [&] { c.OnPointerDown(); }); });
    return;
  }
  Object* pressed = Input::pressedObject();
  if (Input::pointerHeld()) {
    if (pressed) deliver(*pressed, [](Component& c) { c.guard("OnPointerDrag", [&] { c.OnPointerDrag(); }); });
    return;
  }
  if (!Input::pointerWentUp()) return;
  Input::setPressedObject(nullptr);
  if (!pressed) return;
  deliver(*pressed, [](Component& c) { c.guard("OnPointerUp", [&] { c.OnPointerUp(); }); });
  if (auto* button = pressed->get<Button>();
      button && button->isActiveAndEnabled() && hitTest(Input::pointerWorld()) == pressed) {
    button->press();
  }
}

}  // namespace fb
