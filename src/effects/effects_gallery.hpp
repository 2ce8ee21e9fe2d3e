#pragma once
// EffectsGallery: the controls of the effects gallery scene ("fruitblend --scene
// effects"). Each operation is bound to one of the scene's buttons and calls the commands
// of this folder's components that take more than one argument, with the gallery's own
// objects and values, so that a reviewer can watch each of them at work.
#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace fb {

template <class T>
class TypeBuilder;

class EffectsGallery : public Component {
 public:
  /// Remembers where the cherry starts, for replay.
  void Start() override;
  static void Describe(TypeBuilder<EffectsGallery>& t);

 private:
  // Bowl mixing row.
  void mix();           // starts the mixer sound and the frames
  void completeBowl();  // the hand-over, once every frame has been shown
  // Helper row.
  void spin();   // RotateFun: half a turn of the pinwheel
  void move();   // MoveObject there and back, with SetScale
  void order();  // SetSortingOrder: the back card comes to the front after 0.3 s
  void hide();   // SetMeshRenderer: the cake plate's drawing off and on
  void party();  // PlaySound, PlayParticle, then StopParticle and StopSound
  // Decorations that act once when they start: attaches fresh copies to act again.
  void replay();

  Vec3 cherryStart_{0, 0, 0};  // world units
  bool away_ = false;          // balloon moved out
  bool hidden_ = false;        // cake plate not drawn
  bool redOnTop_ = false;
};

}  // namespace fb
