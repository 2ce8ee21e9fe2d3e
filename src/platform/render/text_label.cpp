#include "platform/render/text_label.hpp"

#include "platform/core/registry.hpp"

namespace fb {

void TextLabel::Describe(TypeBuilder<TextLabel>& t) {
  t.field("value", &TextLabel::value)
      .field("size", &TextLabel::size)
      .field("color", &TextLabel::color)
      .field("align", &TextLabel::align,
             EnumNames<Align>{{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}})
      .field("order", &TextLabel::order);
}

FB_REGISTER_COMPONENT(TextLabel)

}  // namespace fb
