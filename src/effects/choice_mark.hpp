#pragma once
// ChoiceMark: shows which card of a picker is the current choice. It sits on the mark (a
// frame sprite, inactive until the first choice); `cards` is the picker, whose children
// are the cards, each a button whose argument is the choice it stands for.
// markChoice(x) moves the mark onto the card bound with argument x (it becomes that
// card's last child, at its centre, unturned and unscaled, so it follows the card) and
// shows it; an x that no card stands for hides the mark.
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace fb {

template <class T>
class TypeBuilder;
class Object;

class ChoiceMark : public Component {
 public:
  Ref<Object> cards;  // the picker: its children with a button are the cards

  /// Marks the card of choice x, or hides the mark when no card stands for x.
  void markChoice(int x);
  /// The card the mark sits on, or nullptr while it is hidden.
  Object* markedCard() const;

  static void Describe(TypeBuilder<ChoiceMark>& t);

 private:
  Object* cardOf(int x) const;
};

}  // namespace fb
