#pragma once
// onclick: the tap handler on the fruit pieces of "fruit_selection" and on the straws of
// "final". On a straw (tags "straw1" to "straw5") a press plays the sip sound ("sip") and
// drains the drink of the glass of the same number ("glass1" to "glass5", child 0) towards
// nothing over 5 s; the release stops the sound, pauses every sip tween (id "straw") and
// asks the final scene to bring its controls in. On any other object a press plays the
// fruit scene's tap sound (child 3 of its `sounds`) and hands the object to
// Fruit_selection::call_selection; its release does nothing.
// With the player's sip by tap on (PlayerSettings), a straw's release leaves the sip
// running and the next press of that straw stops it, as a release does when holding.
#include <string_view>

#include "platform/core/component.hpp"

namespace fb {

template <class T>
class TypeBuilder;

class onclick : public Component {
 public:
  /// The straw number of a tag, 1 for "straw1" to 5 for "straw5"; 0 for any other tag.
  static int strawNumber(std::string_view tag);
  /// Whether a tag is one of "straw1" to "straw5".
  static bool isStrawTag(std::string_view tag) { return strawNumber(tag) != 0; }

  /// Input phase, the frame of the press.
  void OnPointerDown() override;
  /// Input phase, the frame of the release.
  void OnPointerUp() override;

  static void Describe(TypeBuilder<onclick>& t);

 private:
  void sip(int straw);
  /// What a release does while holding: the sound stops, the drain pauses, the controls come.
  void stopSip();

  bool sipping_ = false;       // a sip of this straw runs
  bool endedByPress_ = false;  // the press being held ended the sip: its release does nothing
  void fruitTap();
};

}  // namespace fb
