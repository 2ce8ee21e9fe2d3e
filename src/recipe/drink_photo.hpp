#pragma once
// DrinkPhoto: the camera button of the final scene. take saves a picture of the drink
// without the interface (PhotoAlbum) and shows the toast for a moment: "Saved", or, when
// the picture cannot be written, "Photo not saved" after one log line. After the picture
// is taken, in the same frame, the flash (a full-view overlay) shows at flash_alpha and
// fades out in flash_seconds, saved or not; a saved picture is also shown by the
// thumbnail (PhotoThumbnail). Nothing else in the scene changes.
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace fb {

template <class T>
class TypeBuilder;
class Object;

class DrinkPhoto : public Component {
 public:
  Ref<Object> toast;    // shown for toast_seconds; child 0 carries the text label
  Ref<Object> shutter;  // optional: an audio source played when a picture is saved
  float toast_seconds = 1.6f;
  Ref<Object> flash;  // optional: a sprite over the view, switched off while not flashing
  float flash_alpha = 0.9f;
  float flash_seconds = 0.3f;
  Ref<Object> thumbnail;  // optional: carries the PhotoThumbnail that shows a saved picture

  /// Saves the picture at once, in the frame of the press.
  Routine take();

  static void Describe(TypeBuilder<DrinkPhoto>& t);

 private:
  void startFlash();

  int shown_ = 0;  // counts toasts, so only the latest one hides it
};

}  // namespace fb
