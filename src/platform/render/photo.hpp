#pragma once
// Pictures of the finished drink: the current scene drawn without the objects marked as
// interface (buttons, labels, toasts, dialogs and what lies under them) into a 540x960
// PNG in the album's folder, named drink-N.png. N goes on from the highest number given
// out so far, kept in the store under "photo", and from the highest drink-N.png in the
// folder: numbers never go back, even when pictures were deleted, so a new picture never
// takes the name of one the player already shared or moved away. The browser build's
// folder lives in the page's memory and is empty after a reload; the store (kept in the
// browser's storage) carries the number on there. The app sets the folder at start-up:
// the desktop's pictures folder (else the prefs folder), or the screenshots folder in
// headless runs.
#include <functional>
#include <string>

#include "platform/core/asset.hpp"

namespace fb {

class PhotoAlbum {
 public:
  /// The store key of the last picture number given out.
  static constexpr const char* kNumberKey = "photo";
  /// The run-time image name of the last picture.
  static constexpr const char* kPictureName = "photo";

  static PhotoAlbum& get();
  /// Empty: no folder, every save fails.
  void setFolder(std::string folder) { folder_ = std::move(folder); }
  const std::string& folder() const { return folder_; }
  /// Draws and writes one picture; the written path, or false with error set (the folder
  /// cannot be made, the file cannot be written, nothing can be drawn).
  bool save(std::string& path, std::string& error);
  /// The number the next picture gets: one past the highest of the stored number and the
  /// drink-N.png files in the folder.
  int nextNumber() const;
  /// The path of the last picture written in this run; empty before the first.
  const std::string& lastPath() const { return last_; }
  /// The path of the picture written before the last one in this run; empty before the second.
  const std::string& previousPath() const { return previous_; }
  /// The last picture written, as the run-time image a sprite shows it by (RuntimeImages,
  /// one name reused for every picture); empty before the first and after a failed save.
  const Image& lastPicture() const { return picture_; }
  /// Called with the path of each picture written (the browser build hands it to the page
  /// as a download).
  void setAfterSave(std::function<void(const std::string&)> hook) { afterSave_ = std::move(hook); }

 private:
  std::string folder_;
  std::string last_;
  std::string previous_;
  Image picture_;
  std::function<void(const std::string&)> afterSave_;
};

}  // namespace fb
