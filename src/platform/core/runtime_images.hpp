#pragma once
// Pictures the game makes while it runs (the last drink picture), shown by sprites like the
// files under assets/art. Each is kept under an image name no file can have (a ':' is in no
// asset name, Assets::safeRelative), so it never hides a picture of the game. Putting a
// picture under a name that holds one replaces it in place: a picture of the same size
// reuses its memory, and every texture cache drops its rasters of the old one before it
// draws its next frame, so a name holds one picture however often it is replaced. At most
// kMaxImages names are kept. Main thread only; the sizes reach imageHeader under its own
// lock, for scenes read on a loader thread.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/asset.hpp"

namespace fb {

class RuntimeImages {
 public:
  /// Names kept at once: the game needs one (the last picture).
  static constexpr size_t kMaxImages = 4;

  struct Picture {
    uint32_t id = 0;  // the image name's id
    int width = 0, height = 0;
    std::vector<uint32_t> argb;  // ARGB8888, rows top first, width pixels a row
    uint64_t version = 0;        // changes with every put of this name
  };

  static RuntimeImages& get();
  /// The image name of a run-time picture: "run-time:<name>".
  static Image named(std::string_view name);
  /// Whether path is a run-time picture's name (holds a ':').
  static bool isRuntimeName(std::string_view path);

  /// Copies width x height ARGB8888 pixels (pitchBytes a row) under image, replacing what
  /// it held. False with error set when image is no run-time name, a side is outside 1 to
  /// AssetLimits::kMaxImageSide, or kMaxImages other names are kept.
  bool put(const Image& image, int width, int height, const uint32_t* pixels, int pitchBytes, std::string& error);
  /// Forgets the picture of image (sprites showing it draw nothing); false when none was kept.
  bool remove(const Image& image);
  /// The picture kept under the image with this id, or nullptr.
  const Picture* find(uint32_t id) const;
  const std::vector<Picture>& pictures() const { return pictures_; }
  /// Goes on with every put and remove: a cache that saw the same count has nothing to drop.
  uint64_t changes() const { return changes_; }

 private:
  std::vector<Picture> pictures_;
  uint64_t changes_ = 0;
};

}  // namespace fb
