#pragma once
// AudioToggle: on a button that switches the player's sounds (or, with `music`, the
// music) on and off; the store keeps the switch across runs (see AudioSwitches). The
// button's sprite shows the switch: pictures[0] while on, pictures[1] while off, set when
// the scene starts and at every Toggle.
#include <vector>

#include "platform/core/asset.hpp"
#include "platform/core/component.hpp"

namespace fb {

template <class T>
class TypeBuilder;

class AudioToggle : public Component {
 public:
  bool music = false;           // switches the music; otherwise the sounds
  std::vector<Image> pictures;  // [on, off]

  void Start() override;
  /// The button's operation: flips the switch and shows its new picture.
  void Toggle();

  static void Describe(TypeBuilder<AudioToggle>& t);

 private:
  void show();
};

}  // namespace fb
