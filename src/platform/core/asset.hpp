#pragma once
// Asset names. Images and sound clips are named by their path below assets/art or
// assets/sounds without extension ("fruit/mango"); names are interned once when a scene
// is loaded, so a sprite swap at run time copies an integer.
#include <cstdint>
#include <string>
#include <string_view>

namespace fb {

class AssetName {
 public:
  AssetName() = default;
  explicit AssetName(std::string_view path);
  /// The path as written in the scene file ("fruit/mango"); empty for none.
  const std::string& path() const;
  /// The file name without folder or extension ("mango").
  std::string_view stem() const;
  bool empty() const { return id_ == 0; }
  uint32_t id() const { return id_; }
  friend bool operator==(const AssetName&, const AssetName&) = default;

 private:
  uint32_t id_ = 0;
};

/// A sprite image (SVG or PNG under assets/art).
struct Image : AssetName {
  using AssetName::AssetName;
};
/// A sound clip (WAV under assets/sounds).
struct Clip : AssetName {
  using AssetName::AssetName;
};

}  // namespace fb
