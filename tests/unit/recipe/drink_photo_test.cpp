/*
 * Takes pictures through the camera button of the "final" scene and checks what reaches the disk,
 * the store, the log and the screen. A take goes from the button's script to the shared
 * PhotoAlbum, which picks the next number and writes a PNG into its folder; toast, flash and
 * preview then report the outcome. Tests set the folder before the first take, since the fixture
 * only creates a directory and leaves the album unaware of it. Failures are provoked with an
 * unusable folder or none.
 */
#include "recipe/drink_photo.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/core/runtime_images.hpp"
#include "platform/render/photo.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_label.hpp"
#include "platform/sdl/png_file.hpp"
#include "platform/services/store.hpp"
#include "recipe_fixture.hpp"

namespace fb {
namespace {

class DrinkPhotoTest : public test::RecipeTest {
 protected:
  void SetUp() override {
    RecipeTest::SetUp();
    // The process id keeps test processes that run at the same time out of each other's folder;
    // the removal below clears what an earlier process with the same id may have left.
    dir_ = std::filesystem::temp_directory_path() / ("fb_photo_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    open("final");
  }
  void TearDown() override {
    // The album outlives the test, so it must let go of the folder before the folder is deleted.
    PhotoAlbum::get().setFolder({});
    std::filesystem::remove_all(dir_);
    RecipeTest::TearDown();
  }
  DrinkPhoto& camera() { return *object("camera_btn").get<DrinkPhoto>(); }
  std::string toastText() { return object("toast_text").require<TextLabel>().value; }
  bool flashShown() { return object("photo_flash").activeSelf(); }
  float flashAlpha() { return object("photo_flash").require<SpriteRenderer>().alpha(); }
  bool previewShown() { return object("photo_thumb").activeSelf(); }
  const Image& previewImage() { return object("photo_thumb_picture").require<SpriteRenderer>().sprite; }
  // Counts the log lines that contain the text. "photo saved" does not occur within "photo not
  // saved", so successes and failures are counted apart.
  int lines(std::string_view text) {
    int n = 0;
    for (const auto& line : Log::lines()) n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
  }
  std::filesystem::path dir_;
};

TEST_F(DrinkPhotoTest, PicturesAreNumberedAfterThoseAlreadyThere) {
  PhotoAlbum::get().setFolder(dir_.string());
  // The content is no PNG: the name alone is enough to claim number 1.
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

// Numbers never go back: a new picture follows the highest number given out (kept in the
// store, which outlives a reload of the browser's in-memory folder) and the highest file
// in the folder, so it never takes the name of a deleted or moved picture.
TEST_F(DrinkPhotoTest, NumbersGoOnFromTheHighestGivenOutOrInTheFolder) {
  PhotoAlbum::get().setFolder(dir_.string());
  struct Case {
    const char* what;
    int stored;
    std::vector<std::string> files;
    std::string written;
  };
  const std::vector<Case> cases = {
      {"an empty folder, nothing given out", 0, {}, "drink-1.png"},
      {"a gap below the highest file", 0, {"drink-1.png", "drink-4.png"}, "drink-5.png"},
      {"pictures deleted after number 6", 6, {"drink-2.png"}, "drink-7.png"},
      {"files past the stored number", 3, {"drink-9.png"}, "drink-10.png"},
      {"other names do not count", 0, {"drink-x.png", "drink-12.jpg", "mydrink-20.png", "drink-0.png"}, "drink-1.png"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    // Set anew for each case, because the take before it has raised the stored number. Without
    // this, the gap case's 5 would turn the next expected results into higher ones wherever the
    // stored number is below it.
    Store::get().setInt(PhotoAlbum::kNumberKey, c.stored);
    for (const auto& f : c.files) std::ofstream(dir_ / f) << "taken";
    ASSERT_TRUE(camera().call("take"));
    EXPECT_EQ(PhotoAlbum::get().lastPath(), (dir_ / c.written).string()) << c.what;
    // The prefix "drink-" is six characters long and stoi stops at the dot, so "drink-10.png"
    // gives 10.
    const int number = std::stoi(c.written.substr(6));
    EXPECT_EQ(Store::get().getInt(PhotoAlbum::kNumberKey), number) << c.what;
  }
}

TEST_F(DrinkPhotoTest, AFolderThatCannotBeMadeIsOneLogLineAndAToast) {
  // A file stands where the folder would go.
  std::ofstream(dir_ / "blocker") << "x";
  // A path below a regular file cannot be created as a directory, whatever rights the test runs
  // with.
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
  // The whole message is matched because the first failure also logged "photo not saved"; the
  // short text would now count both.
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
  // With no folder the third take fails, so the hook must not run and the list stays at two paths.
  PhotoAlbum::get().setFolder({});
  ASSERT_TRUE(camera().call("take"));
  // The hook holds a reference to the local vector while the album lives on, so it is taken off
  // before the vector goes.
  PhotoAlbum::get().setAfterSave({});
  EXPECT_EQ(handed, (std::vector<std::string>{(dir_ / "drink-1.png").string(), (dir_ / "drink-2.png").string()}));
}

// The preview shows the picture that was written: the run-time image its sprite names holds
// the saved file's pixels. The flash is up in the frame of the picture and gone 0.3 s on.
TEST_F(DrinkPhotoTest, ASavedPictureFlashesAndIsPreviewedFromItsOwnPixels) {
  PhotoAlbum::get().setFolder(dir_.string());
  ASSERT_FALSE(flashShown());
  ASSERT_FALSE(previewShown());
  ASSERT_TRUE(camera().call("take"));
  EXPECT_TRUE(flashShown());
  EXPECT_FLOAT_EQ(flashAlpha(), 0.9f);
  ASSERT_TRUE(previewShown());
  EXPECT_EQ(previewImage(), PhotoAlbum::get().lastPicture());
  const RuntimeImages::Picture* shown = RuntimeImages::get().find(previewImage().id());
  ASSERT_NE(shown, nullptr);
  PngImage saved;
  std::string error;
  ASSERT_TRUE(readPng(PhotoAlbum::get().lastPath(), saved, error)) << error;
  // The sizes must agree before the loop, which indexes the shown pixels by the saved picture's
  // length.
  ASSERT_EQ(shown->width, saved.width);
  ASSERT_EQ(shown->height, saved.height);
  size_t differ = 0;
  for (size_t i = 0; i < saved.rgba.size(); ++i) {
    const uint32_t argb = shown->argb[i];
    // Rotates ARGB into RGBA by moving the top byte to the bottom: 0xFF102030 becomes 0x102030FF.
    // Differences are added up so that a wrong picture gives one failure instead of one for each
    // pixel.
    differ += (argb << 8 | argb >> 24) != saved.rgba[i] ? 1 : 0;
  }
  EXPECT_EQ(differ, 0u);

  frames(framesFor(0.15f));
  EXPECT_TRUE(flashShown());
  EXPECT_GT(flashAlpha(), 0.0f);
  EXPECT_LT(flashAlpha(), 0.9f);
  // Now 0.31 s after the take, just past the flash's 0.3 s, while the preview is still up.
  frames(framesFor(0.16f));
  EXPECT_FALSE(flashShown());
  EXPECT_TRUE(previewShown());
  // The first four terms add up to 2.55 s from the take. Taking off the 0.31 s already run and
  // adding 0.05 s of margin leaves 2.29 s to wait.
  frames(framesFor(0.15f + 0.6f + 1.5f + 0.3f - 0.31f + 0.05f));
  EXPECT_FALSE(previewShown());
}

// A picture that is not written gets the flash (the shutter went) but no preview.
TEST_F(DrinkPhotoTest, AFailedSaveFlashesWithoutAPreview) {
  std::ofstream(dir_ / "blocker") << "x";
  PhotoAlbum::get().setFolder((dir_ / "blocker" / "pictures").string());
  ASSERT_TRUE(camera().call("take"));
  EXPECT_EQ(toastText(), "Photo not saved");
  EXPECT_TRUE(flashShown());
  EXPECT_FALSE(previewShown());
  EXPECT_TRUE(PhotoAlbum::get().lastPicture().empty());
  // Long enough for the flash to end, and for a preview that wrongly came up late to be noticed.
  frames(framesFor(1.0f));
  EXPECT_FALSE(flashShown());
  EXPECT_FALSE(previewShown());
}

TEST_F(DrinkPhotoTest, ASecondPictureKeepsTheToastUpForItsOwnTime) {
  PhotoAlbum::get().setFolder(dir_.string());
  ASSERT_TRUE(camera().call("take"));
  frames(framesFor(1.0f));
  ASSERT_TRUE(camera().call("take"));
  // The first toast is now 2 s old, beyond the 1.7 s after which a lone toast is gone, but the
  // second is only 1 s old. The 0.7 s below brings the second to 1.7 s as well.
  frames(framesFor(1.0f));
  EXPECT_TRUE(object("toast").activeSelf()) << "the first toast's timer does not hide the second";
  frames(framesFor(0.7f));
  EXPECT_FALSE(object("toast").activeSelf());
}

}  // namespace
}  // namespace fb
