/*
 * Starts one endless tween of the local position when the component starts.
 */
#include "effects/loop_move.hpp"

#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"
#include "platform/tween/tweens.hpp"

namespace fb {

void LoopMove::Start() {
  // Restart begins each pass at the start position again instead of travelling back.
  tweens::localMove(object(), to, time).ease(Ease::InOutSine).loops(kEndless, LoopType::Restart);
}

void LoopMove::Describe(TypeBuilder<LoopMove>& t) {
  t.field("to", &LoopMove::to).field("time", &LoopMove::time).range(0.05, 3600);
}

FB_REGISTER_COMPONENT(LoopMove)

}  // namespace fb
