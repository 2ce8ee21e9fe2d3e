/*
 * Turns the pointer state of Input into component callbacks and button clicks. On a press, run
 * hit-tests the scenes, or only the shown modal panel, and stores the result as Input's pressed
 * object; later frames use that object without searching again. On release the hit test is
 * repeated to decide whether a button fires. run has to come before Input::endFrame, which wipes
 * out the press and release edges it reads.
 */
#include "platform/input/pointer_dispatch.hpp"

#include <algorithm>

#include "platform/core/scene_manager.hpp"
#include "platform/input/button.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace fb {
namespace {

template <class Fn>
void deliver(Object& o, Fn&& fn) {
  // Indexing with a fresh size each turn keeps the loop valid when a handler adds components. The
  // enabled check comes just before each call, so a component switched off by an earlier handler
  // is skipped.
  for (size_t i = 0; i < o.components().size(); ++i) {
    Component& c = *o.components()[i];
    if (c.isActiveAndEnabled()) fn(c);
  }
}

int sortingOrder(const Object& o) {
  const auto* sprite = o.get<SpriteRenderer>();
  return sprite ? sprite->order : 0;
}

// Depth-first over o and its subtree in hierarchy order.
template <class O, class Fn>
void walk(O& o, Fn& fn) {
  fn(o);
  for (const auto& child : o.children()) walk(*child, fn);
}

template <class Fn>
void walkScenes(Fn&& fn) {
  auto visitor = [&](Object& o) {
    fn(o);
    return true;
  };
  // Survivors are visited after the current scene, so they win ties in sorting order against its
  // objects.
  auto& scenes = SceneManager::get();
  if (Scene* s = scenes.currentOrNull()) s->visit(visitor);
  scenes.survivors().visit(visitor);
}

bool drawnInView(const SpriteRenderer& sprite) {
  if (!sprite.isActiveAndEnabled()) return false;
  const Bounds b = sprite.bounds();
  const bool hasArea = b.max.x > b.min.x && b.max.y > b.min.y;
  return hasArea && Camera::overlapsView(b);
}

// Highest sorting order among the panel's sprites drawn in view.
int panelOrder(Object& panel) {
  int best = 0;
  bool any = false;
  auto visit = [&](Object& o) {
    const auto* sprite = o.get<SpriteRenderer>();
    if (!sprite || !o.activeInHierarchy() || !drawnInView(*sprite)) return;
    // The first drawn sprite replaces the initial 0, so a panel with orders -5 and -3 yields -3
    // and not 0.
    best = any ? std::max(best, sprite->order) : sprite->order;
    any = true;
  };
  walk(panel, visit);
  return best;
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
  // Without an enabled collider only a button with a sprite takes part; other sprites let the
  // press through to what lies behind.
  return o.get<Button>() && o.get<SpriteRenderer>();
}

// Accepts any sprite when no collider is enabled, so callers check hitTestable first, as hitTest
// does.
bool PointerDispatch::hits(const Object& o, Vec3 world) {
  if (const auto* collider = o.get<Collider2D>(); collider && collider->enabled()) return collider->contains(world);
  const auto* sprite = o.get<SpriteRenderer>();
  return sprite && sprite->bounds().contains2D(world);
}

bool PointerDispatch::shown(const Object& panel) {
  if (!panel.activeInHierarchy()) return false;
  bool any = false;
  auto visit = [&](const Object& o) {
    const auto* sprite = o.get<SpriteRenderer>();
    any = any || (sprite && o.activeInHierarchy() && drawnInView(*sprite));
  };
  walk(panel, visit);
  return any;
}

Object* PointerDispatch::shownPanel() {
  Object* best = nullptr;
  int bestOrder = 0;
  walkScenes([&](Object& o) {
    if (!o.modal() || !shown(o)) return;
    const int order = panelOrder(o);
    if (!best || order >= bestOrder) {
      best = &o;
      bestOrder = order;
    }
  });
  return best;
}

Object* PointerDispatch::hitTest(Vec3 world) {
  // Beside the 9:16 view (the backdrop of a wider or taller window) wait the controls parked
  // off screen: nothing there may be pressed.
  if (!Camera::viewContains(world)) return nullptr;
  Object* best = nullptr;
  int bestOrder = 0;
  auto consider = [&](Object& o) {
    if (!hitTestable(o) || !hits(o, world)) return;
    const int order = sortingOrder(o);
    // Later in hierarchy order wins ties, as it is drawn later.
    if (!best || order >= bestOrder) {
      best = &o;
      bestOrder = order;
    }
  };
  if (Object* panel = shownPanel()) {
    walk(*panel, consider);
  } else {
    walkScenes(consider);
  }
  return best;
}

void PointerDispatch::run(float) {
  if (Input::pointerWentDown()) {
    Object* hit = hitTest(Input::pointerWorld());
    // Stored even when null, so a press on nothing gets no drag or release later.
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
  // Cleared before the handlers run: during OnPointerUp and the button's operation pressedObject
  // is already null, and the local pointer carries the release.
  Input::setPressedObject(nullptr);
  if (!pressed) return;
  deliver(*pressed, [](Component& c) { c.guard("OnPointerUp", [&] { c.OnPointerUp(); }); });
  // Checked after OnPointerUp, so a handler that disables the button, moves it away or shows a
  // panel over it prevents the click.
  if (auto* button = pressed->get<Button>();
      button && button->isActiveAndEnabled() && hitTest(Input::pointerWorld()) == pressed) {
    button->press();
  }
}

}  // namespace fb
