#pragma once
// The focus ring: four corner brackets drawn just outside the focused control's drawing,
// above everything else, and left out of photos (it is interface).
#include "platform/core/handle.hpp"
#include "platform/core/object.hpp"

namespace fb {

class SpriteRenderer;

class FocusRing {
 public:
  /// Outside the ring's art: space between a control's bounds and the ring, world units.
  static constexpr float kMargin = 0.06f;
  /// Sorting order of the ring: above every scene's controls and panels.
  static constexpr int kOrder = 5000;

  /// Puts the ring round `drawn` (the focused control's drawing), made in the current scene
  /// on first use; hides it for nullptr.
  void place(const SpriteRenderer* drawn);
  void hide();

 private:
  Object& ring();

  Ref<Object> ring_;
};

}  // namespace fb
