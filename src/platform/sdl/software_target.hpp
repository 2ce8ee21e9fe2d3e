#pragma once
// An off-screen drawing target of the camera's window size (540x960 unless a run sets
// another): SDL's software renderer on a surface. Needs no window and no display, and
// draws with the same SceneRenderer as the window. Kept for the process, so its rasters
// are made once per size.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/snapshot_target.hpp"

namespace fb {

class SoftwareTarget : public SnapshotTarget {
 public:
  static SoftwareTarget& get();
  ~SoftwareTarget() override;

  /// Clears and draws the current scene with the survivors, at the window's size. False
  /// when SDL cannot make the surface or renderer (error set).
  bool drawCurrent(std::string& error) override;
  /// Clears and draws the scene without the objects marked as interface, at 540x960
  /// whatever the window (pictures of the drink).
  bool drawWithoutInterface(std::string& error) override;
  /// Writes the last drawing as a PNG.
  bool savePng(const std::string& path, std::string& error) override;
  /// Copies the last drawing into RuntimeImages under image.
  bool keepAsImage(const Image& image, std::string& error) override;
  /// RGBA of one pixel of the last drawing (tests): 0xRRGGBBAA.
  uint32_t pixel(int x, int y) const;

 private:
  SoftwareTarget();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace fb
