#include "platform/sdl/desktop_backend.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/render/photo.hpp"

namespace fb {
namespace {

// Points XDG_CONFIG_HOME at a fresh folder for one test and puts the old value back.
class ConfigHome {
 public:
  ConfigHome() : root_(std::filesystem::temp_directory_path() / "fb_desktop_backend_test") {
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    if (const char* old = std::getenv("XDG_CONFIG_HOME")) old_ = old;
    setenv("XDG_CONFIG_HOME", root_.c_str(), 1);
  }
  ~ConfigHome() {
    if (old_) {
      setenv("XDG_CONFIG_HOME", old_->c_str(), 1);
    } else {
      unsetenv("XDG_CONFIG_HOME");
    }
    std::filesystem::remove_all(root_);
    PhotoAlbum::get().setFolder({});
  }
  ConfigHome(const ConfigHome&) = delete;
  ConfigHome& operator=(const ConfigHome&) = delete;
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
  std::optional<std::string> old_;
};

TEST(DesktopBackend, PhotosGoToThePicturesFolderWhenOneIsSet) {
  ConfigHome home;
  const auto pictures = home.root() / "Pictures";
  std::filesystem::create_directories(pictures);
  std::ofstream(home.root() / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"" << pictures.string() << "\"\n";
  DesktopBackend backend;
  backend.routePhotos("/tmp/store");
  EXPECT_EQ(PhotoAlbum::get().folder(), pictures.string());
}

TEST(DesktopBackend, PhotosGoToTheStoreFolderWithoutAPicturesFolder) {
  ConfigHome home;  // no user-dirs.dirs in it
  DesktopBackend backend;
  backend.routePhotos("/tmp/store");
  EXPECT_EQ(PhotoAlbum::get().folder(), "/tmp/store");
}

TEST(DesktopBackend, RunFramesEndsWhenAStepSaysStopAndWaitsOutShortFrames) {
  DesktopBackend backend;
  int steps = 0;
  const Uint64 start = SDL_GetPerformanceCounter();
  backend.runFrames([&] { return ++steps < 4; }, [] { return 0.02; });
  const double seconds =
      static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(SDL_GetPerformanceFrequency());
  EXPECT_EQ(steps, 4);
  // Three frames went on, each made to last about 20 ms (a wait is rounded down to a
  // whole millisecond); the last step ended the loop before any wait.
  EXPECT_GE(seconds, 0.05);
  EXPECT_FALSE(backend.framesOutliveRun());
}

}  // namespace
}  // namespace fb
