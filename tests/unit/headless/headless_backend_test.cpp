/*
 * Checks that installing the headless backend routes the global services into its recorders, and
 * that its frame loop ends when the step returns false.
 */
#include "platform/headless/headless_backend.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/photo.hpp"

namespace fb {
namespace {

class HeadlessBackendTest : public ::testing::Test {
 protected:
  // The services are global while each backend is a local of its test, so they are reset before
  // another test could reach a recorder that is gone.
  void TearDown() override {
    Adverts::set(nullptr);
    LinkOpener::set(nullptr);
    Announcer::set(nullptr);
    PhotoAlbum::get().setFolder({});
  }
};

// The folder given to install does not become the save folder, which stays empty.
TEST_F(HeadlessBackendTest, InstallRecordsLinksAdvertsAndAnnouncementsAndSendsPhotosToTheScreenshots) {
  HeadlessBackend backend;
  backend.setScreenshotFolder("/tmp/shots");
  backend.install("/tmp/store");
  LinkOpener::get().open("https://example.org/a");
  Adverts::get().showBanner();
  ASSERT_EQ(backend.recordedLinks().opened().size(), 1u);
  EXPECT_EQ(backend.recordedLinks().opened().back(), "https://example.org/a");
  EXPECT_EQ(backend.recordedAdverts().count(AdRequest::BannerShow), 1);
  Announcer::get().say("Pick your fun!");
  EXPECT_EQ(backend.recordedAnnouncer().said(), std::vector<std::string>{"Pick your fun!"});
  // Photos go beside the screenshots, not into the store's folder.
  EXPECT_EQ(PhotoAlbum::get().folder(), "/tmp/shots");
  // A headless store starts empty in memory.
  EXPECT_EQ(backend.saveFolder(), "");
  EXPECT_FALSE(backend.framesOutliveRun());
}

TEST_F(HeadlessBackendTest, RunFramesStepsUntilAStepSaysStop) {
  HeadlessBackend backend;
  int steps = 0;
  // The step returns true for counts 1 to 4 and false at 5, and that last call counts too.
  backend.runFrames([&] { return ++steps < 5; }, [] { return 1.0; });
  EXPECT_EQ(steps, 5);
}

}  // namespace
}  // namespace fb
