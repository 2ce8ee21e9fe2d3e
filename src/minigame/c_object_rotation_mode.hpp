#pragma once
// c_object_rotation_mode: the turning board. When its scene starts it draws how many items
// this board takes and which of the fourteen board designs it wears, shows the berry total
// and starts turning: one full turn after another, each at a speed drawn anew, until the
// scene is unloaded (the turning goes on after game over and while the board breaks). From
// level 6 on a turn may also run backwards or stop at three quarters.
#include <array>

#include "platform/core/component.hpp"

namespace fb {

template <class T>
class TypeBuilder;

class c_object_rotation_mode : public Component {
 public:
  int knifeCounter = 0;  // items still to be thrown at this board
  float time = 0;        // seconds of the current turn; drawn before every turn
  float angle = 360;     // end angle of the current turn, degrees

  /// Draws the count and the board set, dresses board and fragments, shows "coin" and
  /// starts turning. Runs before the first item's start-up, which reads knifeCounter.
  void Start() override;
  /// The halves of a cut berry pop up and fly apart; they vanish 1 s later.
  void berryAnimation();

  static void Describe(TypeBuilder<c_object_rotation_mode>& t);

 private:
  void dressBoard();
  void playBoosters();
  /// One turn; its completion starts the next.
  void RotateLeft();
  void resetValues();
  Routine bery_wait();

  int loopCounter = 1;
  static constexpr std::array<float, 4> angles = {360, -360, 270, -270};
};

}  // namespace fb
