/*
 * Plays a list of sprites by routine: forward on its own object, starting with the scene and again
 * after each pass while loop is set, or backward on an object named by the caller.
 */
#include "effects/blink_animation.hpp"

#include "platform/core/missing.hpp"
#include "platform/core/registry.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace fb {

namespace {
constexpr int kFirstBackwardFrame = 13;  // a backward play shows frames 13, 12, ..., 0
}

void BlinkAnimation::Start() {
  startRoutine(waitforAnim(), "waitforAnim");
}

void BlinkAnimation::statCardAnimation() {
  startRoutine(waitforAnim(), "waitforAnim");
}

void BlinkAnimation::repeatAnimation(const std::string& name) {
  startRoutine(repeatAnimation2(name), "repeatAnimation2");
}

Routine BlinkAnimation::waitforAnim() {
  size_t i = 0;
  while (i < animArray.size()) {
    // The wait comes first, so the sprite already showing stays for one interval; three frames
    // appear after about one, two and three intervals.
    co_await wait(time);
    object().require<SpriteRenderer>().sprite = animArray[i];
    ++i;
  }
  if (loop) {
    // An empty list would restart within this very call, without end: the play needs
    // frame 0, which is missing.
    if (animArray.empty()) throw Missing("frame 0 of animArray (empty list, loop on)");
    startRoutine(waitforAnim(), "waitforAnim");
  }
}

// The name is taken by value: the routine outlives the call that starts it, and a reference could
// dangle across the waits.
Routine BlinkAnimation::repeatAnimation2(std::string name) {
  for (int i = kFirstBackwardFrame; i >= 0; --i) {
    co_await wait(time);
    Object& target = scene().require(name);
    // Play starts at 13 whatever the list's length, so the list needs at least 14 sprites.
    requireIndex(i, animArray.size(), "frame of animArray");
    target.require<SpriteRenderer>().sprite = animArray[static_cast<size_t>(i)];
  }
}

void BlinkAnimation::Describe(TypeBuilder<BlinkAnimation>& t) {
  t.field("animArray", &BlinkAnimation::animArray)
      .field("time", &BlinkAnimation::time)
      .field("loop", &BlinkAnimation::loop)
      .op("statCardAnimation", &BlinkAnimation::statCardAnimation)
      .op("repeatAnimation", &BlinkAnimation::repeatAnimation);
}

FB_REGISTER_COMPONENT(BlinkAnimation)

}  // namespace fb
