#pragma once
// dont: keeps its object (with its children) across every later scene load, when the
// scene starts (see keepOnce: a child leaves its parent first; a second copy of an
// earlier survivor removes itself).
#include "platform/core/component.hpp"

namespace fb {

class dont : public Component {
 public:
  void Start() override;
};

}  // namespace fb
