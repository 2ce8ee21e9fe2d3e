#pragma once
// gameplay: the thrown item. One item is ready at a time; a press of the primary pointer
// throws it up into the turning board in 0.15 s, where it sticks and turns with the board,
// and a copy of it becomes the next ready item at (0, -3). The board's last landing breaks
// it and reloads the scene 2.05 s later; passing through a berry cuts it; any collision
// ends the game.
//
// Frame facts: the throw runs in the update phase of the frame of the press; the landing
// is the throw tween's completion (tween phase); berries and collisions arrive in the
// physics phase, also while the component is switched off, so a stuck item still reacts.
#include "platform/core/component.hpp"

namespace fb {

template <class T>
class TypeBuilder;
class Object;

class gameplay : public Component {
 public:
  /// Tints indicators knifeCounter down to 1 black (items still to come); after game over
  /// (a copy made by the last landing) the indicators are hidden and nothing is tinted.
  void Start() override;
  /// The throw, on a press, while the game is on, items are left and none is in flight.
  void Update() override;
  /// A berry (tag "coin") is cut: it goes, its halves fly, "coin" rises at once.
  void OnTriggerEnter2D(Object& other) override;
  /// Game over: no more throws, the hit effect, the game-over panel 0.1 s later.
  void OnCollisionEnter2D(Object& other) override;

  /// Whether this item is between its throw and its landing.
  bool flying() const { return flying_; }

  static void Describe(TypeBuilder<gameplay>& t);

 private:
  void Throw();
  /// The landing: runs as the throw tween's completion.
  void landing();
  void BreakTheShape();
  Routine wait_to_break();
  Routine wait_to_disable();

  bool flying_ = false;
};

}  // namespace fb
