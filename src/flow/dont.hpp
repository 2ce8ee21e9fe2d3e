#pragma once
// dont: marks its object (with its children) to survive every later scene load, when the
// scene starts. Each opening of its scene leaves one more surviving copy.
#include "platform/core/component.hpp"

namespace fb {

class dont : public Component {
 public:
  void Start() override;
};

}  // namespace fb
