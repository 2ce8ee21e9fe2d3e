#pragma once
// MainMenu: on the menu object of "MainMenu". Prepares the advertising service when it
// wakes, shows the banner, brings the menu in and prepares the loading screen when the
// scene starts; `play` leads on to the mode selection, `rate` opens this app's store page.
//   menu child 1   slides to (-0.34, -0.93) from 0.5 s to 1 s after the scene starts
//   children 3, 4  activated 2 s after the scene starts
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace fb {

template <class T>
class TypeBuilder;
class Object;

class MainMenu : public Component {
 public:
  /// Set by the scene; the game's code does not use it.
  Ref<Object> Particles;

  void Awake() override;
  void Start() override;
  Routine play();
  void rate();

  static void Describe(TypeBuilder<MainMenu>& t);

 private:
  Routine bringMenuIn();
};

}  // namespace fb
