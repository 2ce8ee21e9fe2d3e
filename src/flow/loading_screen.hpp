#pragma once
// What the startup screen (Loading0) and the loading screen (Loading) share: the three
// pictures shown on one sprite, and the persistent count of screens that reached their
// third picture ("ads").
#include <cstdint>
#include <vector>

#include "platform/core/asset.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/registry.hpp"

namespace fb {

class LoadingScreen : public Component {
 public:
  /// The animation's pictures, shown in the order of their index 0, 1, 2.
  std::vector<Image> full;
  /// The object whose sprite shows them.
  Ref<Object> glass_loading;

 protected:
  /// The screen's one routine: a picture a second for three seconds, the count, then half a
  /// second later the next scene. counted gets the new count right after the third
  /// picture; finish opens what comes next.
  Routine showPicturesThen(void (*counted)(int32_t count), void (*finish)());
  /// Sets the sprite of glass_loading to entry i of full; Missing when either is absent.
  void showPicture(int i);
  /// Adds 1 to the persistent "ads" count and returns the value read back from the store.
  static int32_t countScreen();

  template <class T>
  static void describeFields(TypeBuilder<T>& t) {
    t.field("full", static_cast<std::vector<Image> T::*>(&LoadingScreen::full))
        .field("glass_loading", static_cast<Ref<Object> T::*>(&LoadingScreen::glass_loading));
  }
};

}  // namespace fb
