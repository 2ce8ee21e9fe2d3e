/*
 * Compares a play counter at each update and starts one delayed routine per new play.
 */
#include "effects/follow_up_sound.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"

namespace fb {

void FollowUpSound::Start() {
  // Plays counted before this point are not followed.
  if (after) seen_ = after->plays();
}

void FollowUpSound::Update() {
  if (!after) return;
  // With seen_ at 3 and plays() at 5, two routines start.
  for (; seen_ != after->plays(); ++seen_) startRoutine(follow(), "follow");
}

Routine FollowUpSound::follow() {
  co_await wait(delay);
  object().require<AudioSource>().Play();
}

void FollowUpSound::Describe(TypeBuilder<FollowUpSound>& t) {
  t.field("after", &FollowUpSound::after).field("delay", &FollowUpSound::delay).range(0, 60);
}

FB_REGISTER_COMPONENT(FollowUpSound)

}  // namespace fb
