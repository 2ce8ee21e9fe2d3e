#pragma once
// PhotoThumbnail: the preview of a picture just saved, in a white frame (the sprite of its
// own object). show puts the picture on the sprite of `picture` (a child drawn over the
// frame), brings the object in at the local position `from` and scale `from_scale`, holds
// it there for hold_seconds while the flash fades, slides it to `corner` and `corner_scale`
// in slide_seconds (out cubic), keeps it there for stay_seconds, then moves it to `away` in
// leave_seconds (in back) and switches it off. A picture shown while one is on screen
// starts over from `from`.
#include "platform/core/asset.hpp"
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"

namespace fb {

template <class T>
class TypeBuilder;
class Object;

class PhotoThumbnail : public Component {
 public:
  Ref<Object> picture;      // carries the sprite that shows the picture
  Vec3 from{0, 0, 0};       // local position where it appears, world units
  float from_scale = 0.6f;  // of the picture's own size (the saved picture at 100 px a unit)
  Vec3 corner{-2.1f, -3.9f, 0};
  float corner_scale = 0.2f;
  Vec3 away{-4.3f, -3.9f, 0};  // where it leaves to, past the view's edge
  float hold_seconds = 0.15f;
  float slide_seconds = 0.6f;
  float stay_seconds = 1.5f;
  float leave_seconds = 0.3f;

  /// Starts the preview of image in this frame: the object is shown at `from` at once.
  void show(const Image& image);

  static void Describe(TypeBuilder<PhotoThumbnail>& t);

 private:
  Routine present();
};

}  // namespace fb
