#pragma once
// Pictures of the finished drink: the current scene drawn without its interface (sorting
// orders 50 and up: buttons, labels, toasts, dialogs) into a 540x960 PNG in the album's
// folder, named drink-N.png with the first N not yet taken. The app sets the folder at
// start-up: the desktop's pictures folder (else the prefs folder), or the screenshots
// folder in headless runs.
#include <functional>
#include <string>

namespace fb {

class PhotoAlbum {
 public:
  /// The interface band starts here; everything drawn below it is in the picture.
  static constexpr int kInterfaceOrder = 50;

  static PhotoAlbum& get();
  /// Empty: no folder, every save fails.
  void setFolder(std::string folder) { folder_ = std::move(folder); }
  const std::string& folder() const { return folder_; }
  /// Draws and writes one picture; the written path, or false with error set (the folder
  /// cannot be made, the file cannot be written, nothing can be drawn).
  bool save(std::string& path, std::string& error);
  /// The path of the last picture written in this run; empty before the first.
  const std::string& lastPath() const { return last_; }
  /// Called with the path of each picture written (the browser build hands it to the page
  /// as a download).
  void setAfterSave(std::function<void(const std::string&)> hook) { afterSave_ = std::move(hook); }

 private:
  std::string folder_;
  std::string last_;
  std::function<void(const std::string&)> afterSave_;
};

}  // namespace fb
