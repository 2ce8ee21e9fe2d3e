/*
 * Lists a label's scene fields and works out its shown text and widths from them on demand; no
 * result is stored, so each call follows the fields as they stand.
 */
#include "platform/render/text_label.hpp"

#include "platform/core/registry.hpp"
#include "platform/text/text_fit.hpp"
#include "platform/text/translations.hpp"

namespace fb {

void TextLabel::Describe(TypeBuilder<TextLabel>& t) {
  t.field("value", &TextLabel::value)
      .field("size", &TextLabel::size)
      .field("color", &TextLabel::color)
      .field("outline", &TextLabel::outline)
      .field("outlineWidth", &TextLabel::outlineWidth)
      .range(0, 0.3)
      .field("align", &TextLabel::align,
             EnumNames<Align>{{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}})
      .field("order", &TextLabel::order)
      .field("width", &TextLabel::width)
      .range(0, 100)
      .field("number", &TextLabel::number)
      .field("also", &TextLabel::also)
      .field("announce", &TextLabel::announce);
}

void TextLabel::setCounted(std::string english, int count) {
  value = std::move(english);
  number = count;
}

std::string TextLabel::shown() const {
  return Translations::get().text(value, number);
}

float TextLabel::boxWidth() const {
  // A negative width set from code counts as unset too.
  return width > 0 ? width : TextFit::kViewBox;
}

float TextLabel::outlineShare() const {
  // Tests alpha because outlineWidth defaults to 0.1 even when no outline is drawn.
  return outline.a > 0 ? outlineWidth : 0;
}

float TextLabel::naturalWidth(float widthPerSize) const {
  // The outline adds to both sides: 4 letter sizes, share 0.1 and size 0.5 give (4 + 0.2) * 0.5 =
  // 2.1.
  return (widthPerSize + 2 * outlineShare()) * size;
}

FB_REGISTER_COMPONENT(TextLabel)

}  // namespace fb
