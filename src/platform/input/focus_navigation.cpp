#include "platform/input/focus_navigation.hpp"

#include <cmath>

#include "platform/core/log.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/input/button.hpp"
#include "platform/input/focus_order.hpp"
#include "platform/input/focus_targets.hpp"
#include "platform/input/input.hpp"
#include "platform/input/nav_keys.hpp"
#include "platform/input/panel_keys.hpp"
#include "platform/input/pointer_dispatch.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace fb {
using focus_targets::drawing;
using focus_targets::dropPoint;
using focus_targets::focusable;
using focus_targets::pressPoint;
using focus_targets::walkTree;

namespace {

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
  modal_ = PanelWatch{};
  picker_ = PanelWatch{};
  shown_ = false;
  lost_ = false;
  byTap_ = false;
  ring_.hide();
}

void FocusNavigation::onSceneChanged() {
  focus_ = Ref<Object>();
  pressing_ = Ref<Object>();
  modal_ = PanelWatch{};
  picker_ = PanelWatch{};
  lost_ = false;
  byTap_ = false;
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

size_t FocusNavigation::indexOf(const Object* o) const {
  for (size_t i = 0; o && i < controls_.size(); ++i) {
    if (controls_[i] == o) return i;
  }
  return focus_order::npos;
}

bool FocusNavigation::inReach(const Object* o) const {
  return indexOf(o) != focus_order::npos;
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
  watchTap();
  if (byTap_ && pressing_.get()) {
    pressFocused();  // a tap's carry runs with the ring as it is
  } else if (NavKeys::anyWentDown() || pressing_.get()) {
    collect();
    // A panel that came up while the ring was hidden: this key shows the ring on the
    // panel's first control, and neither moves nor presses it.
    const bool landed = followPanels() && !pressing_.get();
    const bool wasShown = shown_;
    shown_ = true;
    if (landed) return endRun();
    moveFocus();
    if (wasShown) pressFocused();
    if (NavKeys::wentDown(NavKey::Pause)) pressPause();
  } else if (shown_) {
    collect();
    followPanels();
    keepFocusInReach();
  }
  endRun();
}

void FocusNavigation::endRun() {
  placeRing();
  pressClaimed_ = false;
  sideClaimed_ = false;
}

void FocusNavigation::watchTap() {
  if (Input::pointerWentDown()) tapFrom_ = Input::pointerWorld();
  if (!Input::pointerWentUp() || pressing_.get()) return;
  Object* pressed = Input::pressedObject();
  if (!pressed || pressed->focusDrop().empty()) return;
  const Vec3 at = Input::pointerWorld();
  if (std::hypot(at.x - tapFrom_.x, at.y - tapFrom_.y) > kTapSlop) return;
  // Still down in this frame: the drag to the drop runs in the next one, as for the key.
  pressing_ = Ref<Object>(*pressed);
  byTap_ = true;
  carried_ = false;
  pressAt_ = at;
  Input::setPointer(Camera::worldToScreen(at), true);
}

namespace {
bool under(const Object* o, const Object* root) {
  return o && root && o->isWithin(*root);
}
}  // namespace

bool FocusNavigation::followPanels() {
  const bool modal = followPanel(modal_, PointerDispatch::shownPanel());
  const bool picker = followPanel(picker_, PanelKeys::shownPicker());
  return modal || picker;
}

bool FocusNavigation::followPanel(PanelWatch& watch, Object* now) {
  Object* was = watch.panel.get();
  if (now == was) return false;
  watch.panel = Ref<Object>(now);
  if (now) {
    if (!was) {
      // A button that opens a panel is often switched off at once (the pause button): the
      // opener is the control that had the focus then, not the one standing in for it.
      watch.opener = lost_ ? lostControl_ : focus_;
      watch.openerAt = lost_ ? lostAt_ : focusAt_;
    }
    if (Object* start = startControl(now)) {
      lost_ = false;
      setFocus(start);
    }
    return true;
  }
  // The panel went: the focus it had goes back to the control that had it before; a focus
  // the player took elsewhere meanwhile stays.
  Object* opener = watch.opener.get();
  watch.opener = Ref<Object>();
  const bool focusWasInside = under(focus_.get(), was) || (lost_ && under(lostControl_.get(), was));
  if (!focusWasInside && (focus_.get() || lost_)) return false;
  if (inReach(opener)) {
    lost_ = false;
    setFocus(opener);
  } else {
    lost_ = true;
    lostAt_ = watch.openerAt;
    lostControl_ = Ref<Object>(opener);
    lostParent_ = Ref<Object>(opener ? opener->parent() : nullptr);
    setFocus(nearestTo(lostAt_, lostParent_.get()));
  }
  return true;
}

Object* FocusNavigation::nearestTo(Vec2 at, const Object* parent) const {
  if (parent) {
    std::vector<Vec2> centres;
    std::vector<Object*> siblings;
    for (size_t i = 0; i < controls_.size(); ++i) {
      if (controls_[i]->parent() != parent) continue;
      siblings.push_back(controls_[i]);
      centres.push_back(centres_[i]);
    }
    if (const size_t i = focus_order::nearestAfter(centres, at); i != focus_order::npos) return siblings[i];
  }
  const size_t i = focus_order::nearestAfter(centres_, at);
  return i == focus_order::npos ? nullptr : controls_[i];
}

Object* FocusNavigation::namedStart(Object* panel) const {
  if (panel) {
    if (panel->firstFocus().empty()) return nullptr;
    Object* named = panel->findInChildren(panel->firstFocus());
    return inReach(named) ? named : nullptr;
  }
  Scene* scene = SceneManager::get().currentOrNull();
  if (!scene) return nullptr;
  Object* found = nullptr;
  scene->visit([&](Object& o) {
    if (o.modal() || !o.closeWith().empty() || o.firstFocus().empty()) return true;  // a panel's own
    Object* named = scene->find(o.firstFocus());
    if (inReach(named)) found = named;
    return found == nullptr;
  });
  return found;
}

Object* FocusNavigation::startControl(Object* panel) const {
  if (Object* named = namedStart(panel)) return named;
  size_t best = focus_order::npos;
  for (size_t i = 0; i < controls_.size(); ++i) {
    if (panel && !under(controls_[i], panel)) continue;
    if (best == focus_order::npos || focus_order::readsBefore(centres_[i], centres_[best])) best = i;
  }
  return best == focus_order::npos ? nullptr : controls_[best];
}

void FocusNavigation::keepFocusInReach() {
  if (const size_t i = indexOf(focus_.get()); i != focus_order::npos) {
    // Standing in for a control that went: one that comes in nearer its place takes over.
    if (lost_) {
      if (inReach(lostControl_.get())) {
        setFocus(lostControl_.get());  // back in reach (switched on again)
        lost_ = false;
      } else if (Object* nearer = nearestTo(lostAt_, lostParent_.get()); nearer && nearer != focus_.get()) {
        setFocus(nearer);
      }
    }
    focusAt_ = centres_[indexOf(focus_.get())];
    return;
  }
  // The focused control left the view, went under a panel or away: the next one from its
  // place takes over.
  if (focus_.get() || lost_) {
    if (!lost_) {
      lostAt_ = focusAt_;
      lostControl_ = focus_;
      lostParent_ = Ref<Object>(focus_.get() ? focus_->parent() : nullptr);
    }
    lost_ = true;
    setFocus(nearestTo(lostAt_, lostParent_.get()));
  } else {
    setFocus(startControl());
  }
  if (const size_t i = indexOf(focus_.get()); i != focus_order::npos) focusAt_ = centres_[i];
}

namespace {
// The focus group a control belongs to: its nearest parent marked as one, or none.
const Object* groupOf(const Object& o) {
  for (const Object* p = o.parent(); p; p = p->parent()) {
    if (p->focusGroup()) return p;
  }
  return nullptr;
}
}  // namespace

size_t FocusNavigation::steppedStop(size_t current, int step) const {
  std::vector<const void*> groups;
  for (Object* o : controls_) groups.push_back(groupOf(*o));
  return focus_order::steppedStop(centres_, groups, current, step);
}

void FocusNavigation::moveFocus() {
  const size_t current = indexOf(focus_.get());
  size_t next = current;
  if (current == focus_order::npos) {
    keepFocusInReach();
    if (NavKeys::anyWentDown()) lost_ = false;
    return;
  }
  if (NavKeys::wentDown(NavKey::Next))
    next = steppedStop(current, 1);
  else if (NavKeys::wentDown(NavKey::Previous))
    next = steppedStop(current, -1);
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
  if (NavKeys::anyWentDown()) lost_ = false;  // the player took the focus from here on
  if (pressing_.get()) return;                // the focus stays on a control held down
  setFocus(next == focus_order::npos ? nullptr : controls_[next]);
  if (next != focus_order::npos) focusAt_ = centres_[next];
}

void FocusNavigation::setFocus(Object* control) {
  const bool changed = control != focus_.get();
  focus_ = Ref<Object>(control);
  if (changed && control) Log::debug("focus on " + control->path());
}

void FocusNavigation::pressFocused() {
  if (Object* held = pressing_.get()) {
    bool down = byTap_ ? false : NavKeys::held(NavKey::Press);
    // From the second frame on, a control that drops somewhere is carried there, and held
    // there for a frame at least, so the drag reaches it even after a short tap of the key.
    if (!held->focusDrop().empty() && !carried_) {
      if (Object* drop = SceneManager::get().current().find(held->focusDrop())) {
        // The point held keeps its place on the object, so the object's own press point
        // lands on the drop.
        const Vec3 grip = pressAt_ - pressPoint(*held);
        pressAt_ = dropPoint(*drop) + grip;
        carried_ = true;
        down = true;
      }
    }
    Input::setPointer(Camera::worldToScreen(pressAt_), down);
    if (!down) {
      pressing_ = Ref<Object>();
      byTap_ = false;
    }
    return;
  }
  Object* target = focus_.get();
  if (!target || !NavKeys::wentDown(NavKey::Press) || pressTaken()) return;
  pressing_ = Ref<Object>(target);
  carried_ = false;
  byTap_ = false;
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

void FocusNavigation::placeRing() {
  Object* target = focused();
  ring_.place(target ? drawing(*target) : nullptr);
}

}  // namespace fb
