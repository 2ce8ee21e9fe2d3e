/*
 * Turns one press into a saved picture and its feedback, in a coroutine that waits only before
 * hiding the toast. The save's result picks the sound, thumbnail and toast text, while the flash
 * fades in a tween of its own. Overlapping runs share the toast and shown_.
 */
#include "recipe/drink_photo.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"
#include "platform/render/photo.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_label.hpp"
#include "platform/tween/tweens.hpp"
#include "recipe/photo_thumbnail.hpp"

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
  // The picture is already drawn: neither the flash nor the preview can be in it.
  startFlash();
  if (saved && thumbnail && !PhotoAlbum::get().lastPicture().empty())
    thumbnail->require<PhotoThumbnail>().show(PhotoAlbum::get().lastPicture());
  // Unlike shutter, flash and thumbnail, toast is used without a check, so it must be set.
  Object& note = *toast;
  note.child(0).require<TextLabel>().value = saved ? "Saved" : "Photo not saved";
  note.setActive(true);
  note.setLocalScale({0.6f, 0.6f, 1});
  tweens::scale(note, {1, 1, 1}, 0.2f).ease(Ease::OutBack);
  // With 1.6 s, takes at 0 s and 1 s get 1 and 2: at 1.6 s the first finds 2 and leaves the toast,
  // which the second hides at 2.6 s.
  const int mine = ++shown_;
  co_await wait(toast_seconds);
  if (mine == shown_) toast->setActive(false);
}

void DrinkPhoto::startFlash() {
  if (!flash) return;
  Object& light = *flash;
  SpriteRenderer& sprite = light.require<SpriteRenderer>();
  tweens::kill(light);  // a flash still fading starts over
  light.setActive(true);
  sprite.setAlpha(flash_alpha);
  // The callback runs after this function has returned, so it keeps its own copy of the handle.
  tweens::fade(sprite, 0, flash_seconds).onComplete(*this, "take", [light = flash] { light->setActive(false); });
}

void DrinkPhoto::Describe(TypeBuilder<DrinkPhoto>& t) {
  t.field("toast", &DrinkPhoto::toast)
      .field("shutter", &DrinkPhoto::shutter)
      .field("toast_seconds", &DrinkPhoto::toast_seconds)
      .field("flash", &DrinkPhoto::flash)
      .field("flash_alpha", &DrinkPhoto::flash_alpha)
      .range(0, 1)
      .field("flash_seconds", &DrinkPhoto::flash_seconds)
      .range(0.05, 5)
      .field("thumbnail", &DrinkPhoto::thumbnail)
      .op("take", &DrinkPhoto::take);
}

FB_REGISTER_COMPONENT(DrinkPhoto)

}  // namespace fb
