#pragma once
// SettingSlider: a volume slider of the settings panel, for the sounds or (with `music`)
// the music. It shows what is heard (AudioSwitches::heard): the child "fill" scaled along
// x to the share, the child "knob" at that point of the track and the label "value" as
// "{n} %". A press or a drag on the track sets the volume at the pointer, in steps of
// kStep percent; while the keyboard or pad focus is on it, Left and Right step it down
// and up (and move no focus), and the press key changes nothing. The store keeps the
// volume at once.
#include "platform/core/component.hpp"

namespace fb {

template <class T>
class TypeBuilder;

class SettingSlider : public Component {
 public:
  static constexpr int kStep = 10;  // percent

  bool music = false;   // the music's volume; otherwise the sounds'
  float length = 3.0f;  // the track's length, world units before the object's scale

  /// The step nearest a point of the track: 0 at its left end, 100 at its right.
  static int percentAt(float fromLeft, float trackLength);

  void Update() override;
  void OnPointerDown() override;
  void OnPointerDrag() override;

  /// Steps the volume by steps of kStep (negative: down), within 0..100.
  void Step(int steps);
  static void Describe(TypeBuilder<SettingSlider>& t);

 private:
  void setFromPointer();
  void show();
  bool focused() const;
};

}  // namespace fb
