#pragma once
// Drag: the carrying object follows the primary pointer while it is held, keeping the
// offset it had at the press, and stays where it is let go. Needs a collider on its
// object so the engine's input phase delivers the press, the drag steps and the release.
// The system pointer is hidden from the press to the release.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace fb {

template <class T>
class TypeBuilder;

class Drag : public Component {
 public:
  /// A notification without arguments: subscribers are called once each, in the order
  /// they subscribed; raising it with no subscriber does nothing.
  class Notification {
   public:
    using Callback = std::function<void()>;
    /// Returns a token for unsubscribe.
    uint32_t subscribe(Callback callback);
    void unsubscribe(uint32_t token);
    void raise() const;
    size_t size() const { return entries_.size(); }

   private:
    struct Entry {
      uint32_t token;
      Callback callback;
    };
    std::vector<Entry> entries_;
    uint32_t next_ = 1;
  };

  uint32_t subscribeActionDown(Notification::Callback c) { return ActionDownEvent.subscribe(std::move(c)); }
  void unsubscribeActionDown(uint32_t token) { ActionDownEvent.unsubscribe(token); }
  uint32_t subscribeActionMove(Notification::Callback c) { return ActionMoveEvent.subscribe(std::move(c)); }
  void unsubscribeActionMove(uint32_t token) { ActionMoveEvent.unsubscribe(token); }
  uint32_t subscribeActionUp(Notification::Callback c) { return ActionUpEvent.subscribe(std::move(c)); }
  void unsubscribeActionUp(uint32_t token) { ActionUpEvent.unsubscribe(token); }

  /// Press: remembers the offset from the pointer's world point, hides the pointer.
  void OnPointerDown() override;
  /// Every frame while held: follows the pointer by the remembered offset.
  void OnPointerDrag() override;
  /// Release: shows the pointer again.
  void OnPointerUp() override;

  static void Describe(TypeBuilder<Drag>& t);

 private:
  /// The pointer's world point at the screen depth screenPoint.z.
  Vec3 pointerWorld() const;

  Vec3 screenPoint{0, 0, 0};  // never written: only its z (0) is used, as the screen depth
  Vec3 offset{0, 0, 0};       // world position minus the pointer's world point at the press
  Notification ActionDownEvent;
  Notification ActionMoveEvent;
  Notification ActionUpEvent;
};

}  // namespace fb
