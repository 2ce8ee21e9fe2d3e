/*
 * Saves the picture at once, then reports the result in a toast that pops in and hides again after
 * toast_seconds. Runs of take may overlap, so each draws a number from shown_ and hides the toast
 * only if no later run has begun.
 */
#include "recipe/drink_photo.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"
#include "platform/render/photo.hpp"
#include "platform/render/text_label.hpp"
#include "platform/tween/tweens.hpp"

namespace fb {

Routine DrinkPhoto::take() {
  std::string path, error;
  const bool saved = PhotoAlbum::get().save(path, error);
  if (saved) {
    Log::info("photo saved: " + path);
    if (shutter) shutter->require<AudioSource>().Play();
  } else {
    Log::error("photo not saved: " + error);
  }
  Object& note = *toast;
  note.child(0).require<TextLabel>().value = saved ? "Saved" : "Photo not saved";
  note.setActive(true);
  note.setLocalScale({0.6f, 0.6f, 1});
  tweens::scale(note, {1, 1, 1}, 0.2f).ease(Ease::OutBack);
  // With the default 1.6 s, presses at 0 s and 1 s draw 1 and 2. The first run wakes at 1.6 s,
  // finds shown_ at 2 and leaves the toast up; the second hides it at 2.6 s.
  const int mine = ++shown_;
  co_await wait(toast_seconds);
  if (mine == shown_) toast->setActive(false);
}

void DrinkPhoto::Describe(TypeBuilder<DrinkPhoto>& t) {
  t.field("toast", &DrinkPhoto::toast)
      .field("shutter", &DrinkPhoto::shutter)
      .field("toast_seconds", &DrinkPhoto::toast_seconds)
      .op("take", &DrinkPhoto::take);
}

FB_REGISTER_COMPONENT(DrinkPhoto)

}  // namespace fb
