#include "recipe/drink_photo.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/render/photo.hpp"
#include "platform/render/text_label.hpp"
#include "platform/sdl/png_file.hpp"
#include "recipe_fixture.hpp"

namespace fb {
namespace {

class DrinkPhotoTest : public test::RecipeTest {
 protected:
  void SetUp() override {
    RecipeTest::SetUp();
    dir_ = std::filesystem::temp_directory_path() / ("fb_photo_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    open("final");
  }
  void TearDown() override {
    PhotoAlbum::get().setFolder({});
    std::filesystem::remove_all(dir_);
    RecipeTest::TearDown();
  }
  DrinkPhoto& camera() { return *object("camera_btn").get<DrinkPhoto>(); }
  std::string toastText() { return object("toast_text").require<TextLabel>().value; }
  int lines(std::string_view text) {
    int n = 0;
    for (const auto& line : Log::lines()) n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
  }
  std::filesystem::path dir_;
};

TEST_F(DrinkPhotoTest, PicturesAreNumberedAfterThoseAlreadyThere) {
  PhotoAlbum::get().setFolder(dir_.string());
  std::ofstream(dir_ / "drink-1.png") << "taken";
  ASSERT_TRUE(camera().call("take"));
  EXPECT_EQ(PhotoAlbum::get().lastPath(), (dir_ / "drink-2.png").string());
  int w = 0, h = 0;
  ASSERT_TRUE(readPngHeader(PhotoAlbum::get().lastPath(), w, h));
  EXPECT_EQ(w, 540);
  EXPECT_EQ(h, 960);
  EXPECT_EQ(toastText(), "Saved");
  ASSERT_TRUE(camera().call("take"));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "drink-3.png"));
}

TEST_F(DrinkPhotoTest, AFolderThatCannotBeMadeIsOneLogLineAndAToast) {
  // A file stands where the folder would go.
  std::ofstream(dir_ / "blocker") << "x";
  PhotoAlbum::get().setFolder((dir_ / "blocker" / "pictures").string());
  ASSERT_TRUE(camera().call("take"));
  EXPECT_EQ(lines("photo not saved"), 1);
  EXPECT_EQ(lines("photo saved"), 0);
  EXPECT_TRUE(object("toast").activeSelf());
  EXPECT_EQ(toastText(), "Photo not saved");
  frames(framesFor(1.7f));
  EXPECT_FALSE(object("toast").activeSelf());
  EXPECT_EQ(scene().name(), "final");

  PhotoAlbum::get().setFolder({});
  ASSERT_TRUE(camera().call("take"));
  EXPECT_EQ(lines("photo not saved: no folder for pictures"), 1);
}

// The browser build hands each written picture to the page: the hook sees every written
// file, complete, and never a failed save.
TEST_F(DrinkPhotoTest, AfterSaveGetsEachWrittenPictureOnly) {
  std::vector<std::string> handed;
  PhotoAlbum::get().setAfterSave([&](const std::string& path) {
    int w = 0, h = 0;
    EXPECT_TRUE(readPngHeader(path, w, h)) << path;
    handed.push_back(path);
  });
  PhotoAlbum::get().setFolder(dir_.string());
  ASSERT_TRUE(camera().call("take"));
  ASSERT_TRUE(camera().call("take"));
  PhotoAlbum::get().setFolder({});
  ASSERT_TRUE(camera().call("take"));
  PhotoAlbum::get().setAfterSave({});
  EXPECT_EQ(handed, (std::vector<std::string>{(dir_ / "drink-1.png").string(), (dir_ / "drink-2.png").string()}));
}

TEST_F(DrinkPhotoTest, ASecondPictureKeepsTheToastUpForItsOwnTime) {
  PhotoAlbum::get().setFolder(dir_.string());
  ASSERT_TRUE(camera().call("take"));
  frames(framesFor(1.0f));
  ASSERT_TRUE(camera().call("take"));
  frames(framesFor(1.0f));
  EXPECT_TRUE(object("toast").activeSelf()) << "the first toast's timer does not hide the second";
  frames(framesFor(0.7f));
  EXPECT_FALSE(object("toast").activeSelf());
}

}  // namespace
}  // namespace fb
