#pragma once
// LanguageSwitch: on the main menu's language button. Each press moves on to the next
// language of the fixed list (after the last, back to English) and keeps it as the
// player's choice; every label is drawn in the new language from the next frame. The
// button's own label reads "English", which each table gives as its language's own name.

#include "platform/core/component.hpp"

namespace fb {

template <class T>
class TypeBuilder;

class LanguageSwitch : public Component {
 public:
  /// The button's operation.
  void Next();

  static void Describe(TypeBuilder<LanguageSwitch>& t);
};

}  // namespace fb
