#pragma once
// A text label drawn centred (or aligned) on its object. `value` is the English text; it
// is drawn in the language in use (platform/text/translations.hpp), shrunk to fit `width`.
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace fb {

template <class T>
class TypeBuilder;

class TextLabel : public Component {
 public:
  enum class Align { Left, Center, Right };
  std::string value;  // English; the msgid of the language tables
  float size = 0.5f;  // letter height in world units
  Color color;
  // A line round the letters, drawn under them in its own colour, so the text reads on any
  // background: a transparent one (the default) draws none. Its width is a share of the
  // letter size, so it shrinks with the text; it widens the text by twice that.
  Color outline{0, 0, 0, 0};
  float outlineWidth = 0.1f;
  Align align = Align::Center;
  int order = 0;
  float width = 0;  // the box the text must fit, world units; 0: the view's width
  int number = 0;   // what "{n}" in the text stands for ("best {n}")
  // Other English texts the game puts in this label ("Photo not saved" in the photo's
  // toast): --check-content checks that they fit its box too.
  std::vector<std::string> also;
  // A screen reader reads the text out when the label comes into view and whenever what
  // it shows changes (a title, a hint, a toast): see LabelAnnouncements.
  bool announce = false;
  // What LabelAnnouncements last read out of this label while it stayed readable, and what
  // that was shown from (so a settled label is not worked out again each frame). Reset
  // while the label is not readable, so a label that goes and comes back is read again.
  struct Spoken {
    std::string text;
    std::string english;
    int number = 0;
    int language = -1;  // -1: look again
  } spoken;

  static void Describe(TypeBuilder<TextLabel>& t);

  /// Sets a counted text: english holds "{n}" where count goes ("best {n}").
  void setCounted(std::string english, int count);
  /// What the player reads: the text in the language in use, its number filled in.
  std::string shown() const;
  /// The box the text must fit, world units before the object's scale.
  float boxWidth() const;
  /// The outline's width in letter sizes; 0 when none is drawn.
  float outlineShare() const;
  /// The width the text is drawn at before fitting, outline included, in label units, for a
  /// text whose letters alone are widthPerSize letter sizes wide.
  float naturalWidth(float widthPerSize) const;
};

}  // namespace fb
