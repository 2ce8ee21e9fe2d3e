#pragma once
// DownArrowEffect: when its scene starts, bobs 0.2 world units down and back without end,
// ease-out sine, 0.5 s each way; the end position has z 0 whatever the object's z.
#include "platform/core/component.hpp"

namespace fb {

class DownArrowEffect : public Component {
 public:
  void Start() override;
};

}  // namespace fb
