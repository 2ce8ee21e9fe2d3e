#include "platform/input/focus_ring.hpp"

#include <memory>

#include "platform/core/scene_manager.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace fb {
namespace {

// The ring's corner art: a bracket whose outer corner is the image's top left.
constexpr const char* kCornerImage = "flow/focus_corner";
constexpr float kCornerHalf = 0.16f;  // half the corner image's 32 px side, world units

}  // namespace

Object& FocusRing::ring() {
  if (Object* r = ring_.get()) return *r;
  Object& root = SceneManager::get().current().create("focus_ring");
  root.setInterface(true);
  for (int i = 0; i < 4; ++i) {
    auto corner = std::make_unique<Object>("focus_corner");
    auto& sprite = corner->add<SpriteRenderer>();
    sprite.sprite = Image(kCornerImage);
    sprite.order = kOrder;
    root.addChild(std::move(corner));
  }
  ring_ = Ref<Object>(root);
  return root;
}

void FocusRing::hide() {
  if (Object* r = ring_.get()) r->setActive(false);
}

void FocusRing::place(const SpriteRenderer* drawn) {
  if (!drawn) {
    hide();
    return;
  }
  Object& r = ring();
  r.setActive(true);
  const Bounds b = drawn->bounds();
  const float left = b.min.x - kMargin + kCornerHalf, right = b.max.x + kMargin - kCornerHalf;
  const float top = b.max.y + kMargin - kCornerHalf, bottom = b.min.y - kMargin + kCornerHalf;
  // Corners clockwise from the top left; the art is the top left one, turned for the others.
  const Vec3 at[4] = {{left, top, 0}, {right, top, 0}, {right, bottom, 0}, {left, bottom, 0}};
  for (int i = 0; i < 4; ++i) {
    Object& corner = *r.children()[static_cast<size_t>(i)];  // child() would build its error text
    corner.setPosition(at[i]);
    corner.setRotation(-90.0f * static_cast<float>(i));
  }
}

}  // namespace fb
