/*
 * Keeps copies of pixel pictures in a short list searched by image id, and passes each picture's
 * size on to the image headers. put() checks its input before it changes anything, so a refused
 * call leaves an earlier picture as it was. put() and remove() advance one shared change counter.
 */
#include "platform/core/runtime_images.hpp"

#include <algorithm>
#include <cstring>

#include "platform/core/asset_limits.hpp"
#include "platform/core/image_info.hpp"

namespace fb {
namespace {
constexpr std::string_view kPrefix = "run-time:";
}  // namespace

RuntimeImages& RuntimeImages::get() {
  static RuntimeImages images;
  return images;
}

Image RuntimeImages::named(std::string_view name) {
  return Image(std::string(kPrefix) + std::string(name));
}

// Any ':' counts, not just the prefix that named() adds.
bool RuntimeImages::isRuntimeName(std::string_view path) {
  return path.find(':') != std::string_view::npos;
}

bool RuntimeImages::put(const Image& image, int width, int height, const uint32_t* pixels, int pitchBytes,
                        std::string& error) {
  if (image.empty() || !isRuntimeName(image.path())) {
    error = "\"" + image.path() + "\" is no name for a picture made at run time";
    return false;
  }
  constexpr int kSide = AssetLimits::kMaxImageSide;
  // The side limits are tested first, so the product in the pitch test cannot overflow; a width of
  // 3 needs a pitch of at least 12 bytes.
  if (!pixels || width < 1 || height < 1 || width > kSide || height > kSide ||
      pitchBytes < width * static_cast<int>(sizeof(uint32_t))) {
    error = "a picture of " + std::to_string(width) + "x" + std::to_string(height) + " pixels cannot be kept";
    return false;
  }
  auto it = std::find_if(pictures_.begin(), pictures_.end(), [&](const Picture& p) { return p.id == image.id(); });
  if (it == pictures_.end()) {
    // The limit stops new names only; a name already kept can still be replaced when the list is
    // full.
    if (pictures_.size() >= kMaxImages) {
      error = "already " + std::to_string(kMaxImages) + " pictures made at run time";
      return false;
    }
    pictures_.push_back({image.id(), 0, 0, {}, 0});
    it = pictures_.end() - 1;
  }
  Picture& p = *it;
  p.width = width;
  p.height = height;
  // resize keeps the capacity: a picture of the same size as the one it replaces allocates nothing.
  p.argb.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  const auto* row = reinterpret_cast<const unsigned char*>(pixels);
  // Source rows may be padded, so they are copied one by one: with width 3 and pitch 16, 12 bytes
  // are copied and row moves on by 16.
  for (int y = 0; y < height; ++y, row += pitchBytes)
    std::memcpy(p.argb.data() + static_cast<size_t>(y) * static_cast<size_t>(width), row, width * sizeof(uint32_t));
  // The counter never goes back, so a name removed and put again gets a version it has not had
  // before.
  p.version = ++changes_;
  setRuntimeImageHeader(image, {static_cast<float>(width), static_cast<float>(height)});
  return true;
}

bool RuntimeImages::remove(const Image& image) {
  const size_t before = pictures_.size();
  std::erase_if(pictures_, [&](const Picture& p) { return p.id == image.id(); });
  if (pictures_.size() == before) return false;
  ++changes_;
  setRuntimeImageHeader(image, {0, 0});
  return true;
}

const RuntimeImages::Picture* RuntimeImages::find(uint32_t id) const {
  for (const Picture& p : pictures_) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

}  // namespace fb
