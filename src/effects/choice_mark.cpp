/*
 * Moves a single mark between cards by changing its parent, so the choice is not stored apart:
 * markedCard reads it back from the mark's active flag and parent.
 */
#include "effects/choice_mark.hpp"

#include <variant>

#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"
#include "platform/input/button.hpp"

namespace fb {

Object* ChoiceMark::cardOf(int x) const {
  Object& picker = *cards;
  for (size_t i = 0; i < picker.childCount(); ++i) {
    Object& card = picker.child(static_cast<long long>(i));
    const Button* button = card.get<Button>();
    if (!button) continue;
    const int* arg = std::get_if<int>(&button->arg);
    // With duplicate arguments the first card in child order wins; an argument of another type
    // never matches.
    if (arg && *arg == x) return &card;
  }
  return nullptr;
}

void ChoiceMark::markChoice(int x) {
  Object* card = cardOf(x);
  if (!card) {
    object().setActive(false);
    return;
  }
  object().setParent(card, false);
  object().setLocalPosition({0, 0, object().localPosition().z});
  object().setLocalRotation(0);
  object().setLocalScale({1, 1, 1});
  object().setActive(true);
}

Object* ChoiceMark::markedCard() const {
  // Hiding leaves the old parent in place, so the active flag has to decide.
  return object().activeSelf() ? object().parent() : nullptr;
}

void ChoiceMark::Describe(TypeBuilder<ChoiceMark>& t) {
  t.field("cards", &ChoiceMark::cards).op("markChoice", &ChoiceMark::markChoice);
}

FB_REGISTER_COMPONENT(ChoiceMark)

}  // namespace fb
