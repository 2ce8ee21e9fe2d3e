#pragma once
// Where screenshots and photos are drawn: an off-screen picture of the current scene. The
// engine declares it; a backend implements it (the desktop and browser builds with SDL's
// software renderer, see sdl/software_target.hpp) and registers it when its object file is
// linked, so render/ never includes a backend.
#include <string>

#include "platform/core/asset.hpp"

namespace fb {

class SnapshotTarget {
 public:
  virtual ~SnapshotTarget() = default;
  /// Clears and draws the current scene with the survivors, at the window's size.
  virtual bool drawCurrent(std::string& error) = 0;
  /// Clears and draws the scene without the objects marked as interface, at 540x960.
  virtual bool drawWithoutInterface(std::string& error) = 0;
  /// Writes the last drawing as a PNG.
  virtual bool savePng(const std::string& path, std::string& error) = 0;
  /// Puts a copy of the last drawing under the run-time image `image` (RuntimeImages), so
  /// a sprite can show it; replaces what that image held.
  virtual bool keepAsImage(const Image& image, std::string& error) = 0;
};

/// The backend's target, made on first use; error set when no backend registered one.
SnapshotTarget* snapshotTarget(std::string& error);
/// Called once by the backend, at static initialisation: the target is made on first use
/// (it opens SDL), not at start.
void registerSnapshotTarget(SnapshotTarget& (*make)());

}  // namespace fb
