#pragma once
// PlayPause: the minigame stands still while its pause menu is open. From the frame in
// which the menu opens (Paused_Fun) until it closes (Resume_Fun), every tween and
// argument-table tween of the scene is paused (the board's turn, an item in flight, the
// fragments of a broken board, the fade-in), but those under `menu`, whose panel must still
// grow and shrink; gameplay throws nothing meanwhile. Closing resumes each where it stood.
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace fb {

template <class T>
class TypeBuilder;
class Object;

class PlayPause : public Component {
 public:
  Ref<Object> menu;  // the pause corner: it carries Paused_Menu and keeps moving

  /// Whether the scene's play stands still now: the menu is open (read afresh, so a script
  /// updated before this one in the frame sees it too).
  bool paused() const;

  /// Runs in the update phase; the pause menu's buttons (and P) act in the input phase
  /// before it, so a throw in the same frame already meets the pause.
  void Update() override;

  static void Describe(TypeBuilder<PlayPause>& t);

 private:
  void holdTweens(bool hold);

  bool held_ = false;  // whether the scene's tweens are held now
};

}  // namespace fb
