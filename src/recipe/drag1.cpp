#include "recipe/drag1.hpp"

#include <array>
#include <utility>

#include "effects/scale_btn_effect.hpp"
#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"
#include "platform/core/scene.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/tween/tween_system.hpp"
#include "platform/tween/tweens.hpp"
#include "recipe/making.hpp"

namespace fb {
namespace {

constexpr std::array<std::pair<std::string_view, int>, 6> kIngredients = {{
    {"jug", 1},
    {"cream_bottle", 2},
    {"milk", 3},
    {"bowlp", 4},
    {"bowlm", 4},
    {"ice_bowl", 5},
}};

// "grinder" is listed and "ice_bowl" is not: the ice bowl keeps its hint while carried.
constexpr std::array<std::string_view, 6> kHintDroppers = {"jug", "cream_bottle", "milk", "bowlp", "bowlm", "grinder"};

// Where the position tweens running on o would leave it, in world units: they are
// applied oldest first, so the latest writes last, as in every frame. Its position when
// none runs.
Vec3 restPosition(const Object& o) {
  const Object* parent = o.parent();
  Vec3 local = o.localPosition();
  for (const TweenInfo& t : TweenSystem::get().tweensOf(o)) {
    switch (t.kind) {
      case TweenKind::LocalMove:
      case TweenKind::LocalJump:
        local = t.end;
        break;
      case TweenKind::LocalMoveX:
        local.x = t.end.x;
        break;
      case TweenKind::LocalMoveY:
        local.y = t.end.x;
        break;
      case TweenKind::Move:
      case TweenKind::Jump:
        local = parent ? parent->toLocal(t.end) : t.end;
        break;
      default:
        break;
    }
  }
  return parent ? parent->toWorld(local) : local;
}

}  // namespace

std::optional<int> Drag1::ingredientNumber(std::string_view objectName) {
  for (const auto& [name, number] : kIngredients) {
    if (name == objectName) return number;
  }
  return std::nullopt;
}

bool Drag1::dropsHintOnPress(std::string_view objectName) {
  for (std::string_view name : kHintDroppers) {
    if (name == objectName) return true;
  }
  return false;
}

Vec3 Drag1::pointerWorld() const {
  const Vec2 screen = Input::pointerScreen();
  return Camera::screenToWorld({screen.x, screen.y, screenPoint.z});
}

void Drag1::dropHint() {
  // The pulse tween belongs to the object and outlives its component, so it is stopped
  // first; the scale stays where the pulse left it.
  if (ScaleBtnEffect* hint = object().get<ScaleBtnEffect>()) {
    hint->pulse().stop();
    object().removeComponent(*hint);
  }
}

void Drag1::OnPointerDown() {
  const Vec3 p = object().position();
  offset = p - pointerWorld();
  // A press during the arrival slide ends the slide, so from now on only the pointer
  // moves the object and the drop test reads where it is drawn; a release sends it to
  // where the slide would have left it, not back to a spot half off the screen.
  pos = restPosition(object());
  tweens::killMoves(object());
  if (dropsHintOnPress(object().name())) dropHint();
  ActionDownEvent.raise();
}

void Drag1::OnPointerDrag() {
  object().setPosition(pointerWorld() + offset);
  if (const std::optional<int> number = ingredientNumber(object().name())) {
    const Bounds area = scene().require("grinder").require<SpriteRenderer>().bounds();
    if (area.contains2D(object().position())) scene().require<making>().call_in_grinder(*number, &object());
  }
  ActionMoveEvent.raise();
}

void Drag1::OnPointerUp() {
  object().setPosition(pos);
  ActionUpEvent.raise();
}

void Drag1::Describe(TypeBuilder<Drag1>& t) {
  t.field("screenPoint", &Drag1::screenPoint).field("offset", &Drag1::offset).field("pos", &Drag1::pos);
}

FB_REGISTER_COMPONENT(Drag1)

}  // namespace fb
