#pragma once
// The back key and the pause key over a shown panel that names its close control (the
// scene-file key "closeWith"): the key presses that control as a finger would, and the back
// key is taken from the frame, so no scene script behind the panel reads it (a scene's back
// rule would leave the scene). It stays taken until it is let go: a panel that shrinks away
// is still shown for a few frames. A shown modal panel that names no close control (the exit
// dialog, whose own rule answers the back key) leaves both keys to the scene.
//
// Runs first in the input phase, before FocusNavigation and every update.
#include "platform/core/frame_system.hpp"

namespace fb {

class Object;

class PanelKeys : public FrameSystem {
 public:
  static PanelKeys& get();
  void run(float deltaSeconds) override;
  void reset();

  /// The panel the back key closes now: the shown modal panel when it names a close
  /// control, else (no modal panel shown) the first shown object that names one (a picker);
  /// nullptr when there is none.
  static Object* closablePanel();
  /// The first shown object that names a close control and is no modal panel (a picker
  /// beside the scene's controls), or nullptr.
  static Object* shownPicker();

 private:
  bool backTaken_ = false;
};

}  // namespace fb
