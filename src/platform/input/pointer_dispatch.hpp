#pragma once
// The input phase: finds the topmost hit-testable object under the primary pointer and
// delivers press, drag and release to it. Topmost means the highest sorting order (of
// the object's sprite, 0 without one), then the latest in hierarchy order, as drawn.
// Press goes to the object under the pointer when it goes down; drag goes to that same
// object in every later frame while the pointer stays down; release goes to it when the
// pointer comes up, wherever the pointer is then. A button fires on release when the
// pointer is still over the object it was pressed on.
// Only points inside the camera's 9:16 view hit anything: a press beside it, in the part
// of a wider or taller window that shows only the backdrop, reaches nobody, and a release
// there fires no button. A drag that wanders out of the view keeps going to the pressed
// object, with the pointer where it really is (the dragged thing is clipped at the view's
// edge while it is outside, and drops where it is let go, as inside).
// A modal panel (an object with the scene-file flag "modal") takes every press while it
// is shown, that is while it is active and one of its sprites is drawn with some area
// inside the 9:16 view: then only the objects of its own subtree are hit-tested, and a
// press anywhere else reaches nobody. Hidden panels (off screen, scaled to 0, inactive)
// take nothing. The scene behind a shown panel keeps running.
#include "platform/core/frame_system.hpp"
#include "platform/core/math.hpp"

namespace fb {

class Object;
class Scene;

class PointerDispatch : public FrameSystem {
 public:
  static PointerDispatch& get();
  void run(float deltaSeconds) override;

  /// The topmost hit-testable object at a world point in the current scene and the
  /// survivors, or nullptr; always nullptr outside the 9:16 view.
  static Object* hitTest(Vec3 world);
  /// The topmost shown modal panel (highest sorting order among its sprites, then latest
  /// in hierarchy order), or nullptr. Code that reads the raw pointer press (a press
  /// anywhere on screen) asks this first, so a shown panel takes that press too.
  static Object* shownPanel();
  /// Whether a modal object counts as shown now.
  static bool shown(const Object& panel);
  /// Whether an object takes part in hit tests, and whether the point is on it.
  static bool hitTestable(const Object& o);
  static bool hits(const Object& o, Vec3 world);
};

}  // namespace fb
