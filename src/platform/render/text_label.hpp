#pragma once
// A text label drawn centred (or aligned) on its object, DejaVu Sans Bold.
#include <string>

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace fb {

template <class T>
class TypeBuilder;

class TextLabel : public Component {
 public:
  enum class Align { Left, Center, Right };
  std::string value;
  float size = 0.5f;  // letter height in world units
  Color color;
  Align align = Align::Center;
  int order = 0;

  static void Describe(TypeBuilder<TextLabel>& t);
};

}  // namespace fb
