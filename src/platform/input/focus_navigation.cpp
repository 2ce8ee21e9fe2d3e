#include "platform/input/focus_navigation.hpp"

#include "platform/core/log.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/input/button.hpp"
#include "platform/input/focus_order.hpp"
#include "platform/input/input.hpp"
#include "platform/input/nav_keys.hpp"
#include "platform/input/pointer_dispatch.hpp"
#include "platform/input/press_feedback.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace fb {
namespace {

// The ring's corner art: a bracket whose outer corner is the image's top left.
constexpr const char* kCornerImage = "flow/focus_corner";
// A control counts as in view with this much of it past the view's edge (world units): a
// full-width card that swings a few degrees, a shadow drawn into the margin.
constexpr float kViewSlack = 0.3f;
constexpr float kCornerHalf = 0.16f;  // half the corner image's 32 px side, world units

template <class Fn>
void walkTree(Object& o, Fn& fn) {
  fn(o);
  for (const auto& child : o.children()) walkTree(*child, fn);
}

// What shows the control: its own sprite, else its first child's (a button whose icon is a
// child of its collider), else nothing.
const SpriteRenderer* drawing(const Object& o) {
  if (const auto* own = o.get<SpriteRenderer>()) return own;
  for (const auto& child : o.children()) {
    if (const auto* sprite = child->get<SpriteRenderer>(); sprite && child->activeSelf()) return sprite;
  }
  return nullptr;
}

bool pressable(const Object& o) {
  if (!PointerDispatch::hitTestable(o)) return false;
  if (const auto* button = o.get<Button>()) return button->isActiveAndEnabled();
  if (o.focusable()) return true;
  const auto* feedback = o.get<PressFeedback>();
  return feedback && feedback->isActiveAndEnabled();
}

bool focusable(const Object& o) {
  if (!pressable(o)) return false;
  const SpriteRenderer* sprite = drawing(o);
  if (!sprite || !sprite->isActiveAndEnabled() || sprite->alpha() <= 0) return false;
  const Bounds b = sprite->bounds();
  return b.max.x > b.min.x && b.max.y > b.min.y && Camera::holdsInView(b, kViewSlack);
}

// Where a finger would press the control: its collider's centre, else its sprite's.
Vec3 pressPoint(const Object& o) {
  if (const auto* collider = o.get<Collider2D>(); collider && collider->enabled()) return collider->worldCenter();
  const Bounds b = drawing(o)->bounds();
  return {(b.min.x + b.max.x) / 2, (b.min.y + b.max.y) / 2, 0};
}

// Where a carried object is let go over another: the centre of its drawing.
Vec3 dropPoint(const Object& o) {
  const auto* sprite = o.get<SpriteRenderer>();
  if (!sprite) return o.position();
  const Bounds b = sprite->bounds();
  return {(b.min.x + b.max.x) / 2, (b.min.y + b.max.y) / 2, 0};
}

bool boundTo(const Object& o, const std::string& operation) {
  const auto* button = o.get<Button>();
  return button && button->operation == operation;
}

}  // namespace

FocusNavigation& FocusNavigation::get() {
  static FocusNavigation n;
  return n;
}

Object* FocusNavigation::focused() const {
  return shown_ ? focus_.get() : nullptr;
}

void FocusNavigation::reset() {
  focus_ = Ref<Object>();
  pressing_ = Ref<Object>();
  shown_ = false;
  if (Object* r = ring_.get()) r->setActive(false);
}

void FocusNavigation::onSceneChanged() {
  focus_ = Ref<Object>();
  pressing_ = Ref<Object>();
}

const std::vector<Object*>& FocusNavigation::controls() {
  collect();
  return controls_;
}

void FocusNavigation::collect() {
  controls_.clear();
  auto add = [&](Object& o) {
    if (focusable(o)) controls_.push_back(&o);
  };
  if (Object* panel = PointerDispatch::shownPanel()) {
    walkTree(*panel, add);
  } else {
    auto& scenes = SceneManager::get();
    auto visitor = [&](Object& o) {
      add(o);
      return true;
    };
    if (Scene* s = scenes.currentOrNull()) s->visit(visitor);
    scenes.survivors().visit(visitor);
  }
  centres_.clear();
  for (Object* o : controls_) {
    const Vec3 p = pressPoint(*o);
    centres_.push_back({p.x, p.y});
  }
}

bool FocusNavigation::pointerTouched() {
  const Vec2 at = Input::pointerScreen();
  const bool down = Input::pointerHeld();
  const bool touched = at != lastPointer_ || (down && !lastPointerDown_);
  lastPointer_ = at;
  lastPointerDown_ = down;
  return touched;
}

void FocusNavigation::run(float) {
  const bool touched = pointerTouched();
  if (!pressing_.get() && touched) shown_ = false;
  const bool keys = NavKeys::anyWentDown() || pressing_.get();
  if (keys) {
    collect();
    const bool wasShown = shown_;
    shown_ = true;
    moveFocus();
    if (wasShown) pressFocused();
    if (NavKeys::wentDown(NavKey::Pause)) pressPause();
  } else if (shown_) {
    collect();
    keepFocusInReach();
  }
  placeRing();
  pressClaimed_ = false;
  sideClaimed_ = false;
}

void FocusNavigation::keepFocusInReach() {
  // The focused control left the view, went under a panel or away: the first one takes over.
  for (Object* o : controls_) {
    if (o == focus_.get()) return;
  }
  setFocus(controls_.empty() ? nullptr : controls_[focus_order::stepped(centres_, focus_order::npos, 1)]);
}

void FocusNavigation::moveFocus() {
  size_t current = focus_order::npos;
  for (size_t i = 0; i < controls_.size(); ++i) {
    if (controls_[i] == focus_.get()) current = i;
  }
  size_t next = current;
  if (current == focus_order::npos)
    next = focus_order::stepped(centres_, current, 1);
  else if (NavKeys::wentDown(NavKey::Next))
    next = focus_order::stepped(centres_, current, 1);
  else if (NavKeys::wentDown(NavKey::Previous))
    next = focus_order::stepped(centres_, current, -1);
  else if (NavKeys::wentDown(NavKey::Up))
    next = focus_order::moved(centres_, current, FocusMove::Up);
  else if (NavKeys::wentDown(NavKey::Down))
    next = focus_order::moved(centres_, current, FocusMove::Down);
  else if (sideClaimed_ && (NavKeys::wentDown(NavKey::Left) || NavKeys::wentDown(NavKey::Right)))
    next = current;
  else if (NavKeys::wentDown(NavKey::Left))
    next = focus_order::moved(centres_, current, FocusMove::Left);
  else if (NavKeys::wentDown(NavKey::Right))
    next = focus_order::moved(centres_, current, FocusMove::Right);
  if (pressing_.get()) return;  // the focus stays on a control held down
  setFocus(next == focus_order::npos ? nullptr : controls_[next]);
}

void FocusNavigation::setFocus(Object* control) {
  const bool changed = control != focus_.get();
  focus_ = Ref<Object>(control);
  if (changed && control) Log::debug("focus on " + control->path());
}

void FocusNavigation::pressFocused() {
  if (Object* held = pressing_.get()) {
    bool down = NavKeys::held(NavKey::Press);
    // From the second frame on, a control that drops somewhere is carried there, and held
    // there for a frame at least, so the drag reaches it even after a short tap of the key.
    if (!held->focusDrop().empty() && !carried_) {
      if (Object* drop = SceneManager::get().current().find(held->focusDrop())) {
        pressAt_ = dropPoint(*drop);
        carried_ = true;
        down = true;
      }
    }
    Input::setPointer(Camera::worldToScreen(pressAt_), down);
    if (!down) pressing_ = Ref<Object>();
    return;
  }
  Object* target = focus_.get();
  if (!target || !NavKeys::wentDown(NavKey::Press) || pressTaken()) return;
  pressing_ = Ref<Object>(target);
  carried_ = false;
  pressAt_ = pressPoint(*target);
  Input::setPointer(Camera::worldToScreen(pressAt_), true);
}

bool FocusNavigation::pressTaken() const {
  return pressClaimed_ && !PointerDispatch::shownPanel();
}

void FocusNavigation::pressPause() {
  for (Object* o : controls_) {
    if (!boundTo(*o, pauseOperation)) continue;
    o->require<Button>().press();
    return;
  }
}

Object& FocusNavigation::ring() {
  if (Object* r = ring_.get()) return *r;
  Object& root = SceneManager::get().current().create("focus_ring");
  root.setInterface(true);
  for (int i = 0; i < 4; ++i) {
    auto corner = std::make_unique<Object>("focus_corner");
    auto& sprite = corner->add<SpriteRenderer>();
    sprite.sprite = Image(kCornerImage);
    sprite.order = kRingOrder;
    root.addChild(std::move(corner));
  }
  ring_ = Ref<Object>(root);
  return root;
}

void FocusNavigation::placeRing() {
  Object* target = focused();
  if (!target || !drawing(*target)) {
    if (Object* r = ring_.get()) r->setActive(false);
    return;
  }
  Object& r = ring();
  r.setActive(true);
  const Bounds b = drawing(*target)->bounds();
  const float left = b.min.x - kRingMargin + kCornerHalf, right = b.max.x + kRingMargin - kCornerHalf;
  const float top = b.max.y + kRingMargin - kCornerHalf, bottom = b.min.y - kRingMargin + kCornerHalf;
  // Corners clockwise from the top left; the art is the top left one, turned for the others.
  const Vec3 at[4] = {{left, top, 0}, {right, top, 0}, {right, bottom, 0}, {left, bottom, 0}};
  for (int i = 0; i < 4; ++i) {
    Object& corner = *r.children()[static_cast<size_t>(i)];  // child() would build its error text
    corner.setPosition(at[i]);
    corner.setRotation(-90.0f * static_cast<float>(i));
  }
}

}  // namespace fb
