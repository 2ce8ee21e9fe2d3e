#pragma once
// LeftArrowEffect: when its scene starts, bobs 0.2 world units sideways and back without
// end, ease-out sine, 0.5 s each way: "left" towards increasing x, "right" towards
// decreasing x; any other direction (or none) keeps it still. The end has z 0.
#include <string>

#include "platform/core/component.hpp"

namespace fb {

template <class T>
class TypeBuilder;

class LeftArrowEffect : public Component {
 public:
  std::string direction;  // "left" or "right"

  void Start() override;

  static void Describe(TypeBuilder<LeftArrowEffect>& t);
};

}  // namespace fb
