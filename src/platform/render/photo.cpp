#include "platform/render/photo.hpp"

#include <filesystem>

#include "platform/sdl/software_target.hpp"

namespace fb {

PhotoAlbum& PhotoAlbum::get() {
  static PhotoAlbum album;
  return album;
}

bool PhotoAlbum::save(std::string& path, std::string& error) {
  if (folder_.empty()) {
    error = "no folder for pictures";
    return false;
  }
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (!fs::is_directory(folder_, ec)) {
    error = "cannot make the folder " + folder_;
    return false;
  }
  fs::path file;
  for (int n = 1;; ++n) {
    file = fs::path(folder_) / ("drink-" + std::to_string(n) + ".png");
    if (!fs::exists(file, ec)) break;
  }
  SoftwareTarget& target = SoftwareTarget::get();
  if (!target.drawBelowOrder(kInterfaceOrder, error) || !target.savePng(file.string(), error)) return false;
  path = file.string();
  last_ = path;
  if (afterSave_) afterSave_(path);
  return true;
}

}  // namespace fb
