#pragma once
// onclick: the tap handler on the fruit pieces of "fruit_selection" (and, in "final", on
// the straws). A press on an object without a straw tag plays the fruit scene's tap sound
// (child 3 of its `sounds`) and hands the object to Fruit_selection::call_selection.
// Straw-tagged objects ("straw1" to "straw5") are never handed to the fruit scene; their
// sipping comes with the final scene.
#include <string_view>

#include "platform/core/component.hpp"

namespace fb {

template <class T>
class TypeBuilder;

class onclick : public Component {
 public:
  /// Whether a tag is one of "straw1" to "straw5".
  static bool isStrawTag(std::string_view tag);

  /// Input phase, the frame of the press.
  void OnPointerDown() override;

  static void Describe(TypeBuilder<onclick>& t);
};

}  // namespace fb
