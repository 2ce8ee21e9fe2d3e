#pragma once
// Drag1: drags one ingredient of the blender scene with the pointer, keeping the grip
// offset of the press. When the object's own position (its pivot) passes strictly inside
// the world bounds of the sprite of the object named "grinder", it hands itself to
// making::call_in_grinder with its ingredient number, in that same drag frame. Let go
// anywhere else, it goes back to where it was picked up. The blender scene attaches it to
// the ingredient that is due and removes it once that ingredient has arrived.
#include <optional>
#include <string_view>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "recipe/notification.hpp"

namespace fb {

template <class T>
class TypeBuilder;

class Drag1 : public Component {
 public:
  /// The ingredient number of an object name ("jug" 1, "cream_bottle" 2, "milk" 3,
  /// "bowlp" and "bowlm" 4, "ice_bowl" 5), or nothing for any other name.
  static std::optional<int> ingredientNumber(std::string_view objectName);
  /// Whether pressing an object of this name ends its hint pulse for good.
  static bool dropsHintOnPress(std::string_view objectName);

  int subscribeDown(Notification::Callback callback) { return ActionDownEvent.subscribe(std::move(callback)); }
  int subscribeMove(Notification::Callback callback) { return ActionMoveEvent.subscribe(std::move(callback)); }
  int subscribeUp(Notification::Callback callback) { return ActionUpEvent.subscribe(std::move(callback)); }
  void unsubscribeDown(int token) { ActionDownEvent.unsubscribe(token); }
  void unsubscribeMove(int token) { ActionMoveEvent.unsubscribe(token); }
  void unsubscribeUp(int token) { ActionUpEvent.unsubscribe(token); }

  /// Input phase, the frame of the press.
  void OnPointerDown() override;
  /// Input phase, every frame while held after the press, moved or not.
  void OnPointerDrag() override;
  /// Input phase, the frame of the release.
  void OnPointerUp() override;

  static void Describe(TypeBuilder<Drag1>& t);

 private:
  /// The pointer in world units at the depth of screenPoint.z (x and y do not depend on it).
  Vec3 pointerWorld() const;
  void dropHint();

  Vec3 screenPoint{0, 0, 0};
  Vec3 offset{0, 0, 0};  // world position minus the pointer's world point, at the press
  Notification ActionDownEvent;
  Notification ActionMoveEvent;
  Notification ActionUpEvent;
  Vec3 pos{0, 0, 0};  // world position at the press (or where a slide running then would have
                     // left it); the release puts the object back there
};

}  // namespace fb
