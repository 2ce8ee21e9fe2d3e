/*
 * Plays a preview's entrance, rest and exit as one coroutine that launches tweens and waits beside
 * them. show swaps the sprite, clears what an earlier run left and starts present, which sets the
 * pose and then times each leg with its own waits, so those waits have to match the tween lengths.
 */
#include "recipe/photo_thumbnail.hpp"

#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/tween/tweens.hpp"

namespace fb {

void PhotoThumbnail::show(const Image& image) {
  picture->require<SpriteRenderer>().sprite = image;
  // A preview still on screen gives way to the new one: its routine and tweens end here.
  stopAllRoutines();
  // Without this, a slide still running would go on moving the object while the new run holds it
  // at `from`.
  tweens::kill(object());
  startRoutine(present(), "present");
}

Routine PhotoThumbnail::present() {
  Object& self = object();
  self.setActive(true);
  self.setLocalPosition(from);
  self.setLocalScale({from_scale, from_scale, 1});
  co_await wait(hold_seconds);
  tweens::localMove(self, corner, slide_seconds).ease(Ease::OutCubic);
  tweens::scale(self, {corner_scale, corner_scale, 1}, slide_seconds).ease(Ease::OutCubic);
  // The tweens run alongside the routine, so one wait covers the slide and the stay: with the
  // defaults 0.6 and 1.5, the exit begins 2.1 s after the slide does.
  co_await wait(slide_seconds + stay_seconds);
  tweens::localMove(self, away, leave_seconds).ease(Ease::InBack);
  co_await wait(leave_seconds);
  self.setActive(false);
}

void PhotoThumbnail::Describe(TypeBuilder<PhotoThumbnail>& t) {
  t.field("picture", &PhotoThumbnail::picture)
      .field("from", &PhotoThumbnail::from)
      .field("from_scale", &PhotoThumbnail::from_scale)
      .range(0.01, 2)
      .field("corner", &PhotoThumbnail::corner)
      .field("corner_scale", &PhotoThumbnail::corner_scale)
      .range(0.01, 2)
      .field("away", &PhotoThumbnail::away)
      .field("hold_seconds", &PhotoThumbnail::hold_seconds)
      .range(0, 10)
      .field("slide_seconds", &PhotoThumbnail::slide_seconds)
      .range(0.05, 10)
      .field("stay_seconds", &PhotoThumbnail::stay_seconds)
      .range(0, 60)
      .field("leave_seconds", &PhotoThumbnail::leave_seconds)
      .range(0.05, 10);
}

FB_REGISTER_COMPONENT(PhotoThumbnail)

}  // namespace fb
