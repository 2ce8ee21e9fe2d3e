/*
 * Runs the "startup" and "loading" screens to their end and checks where they lead, how the stored
 * "ads" count grows and when an advert is shown. Each screen adds one to the count. "startup" goes
 * on to "MainMenu", while "loading" opens the scene named in the game record, so that name is set
 * before entering it.
 */
#include "flow/loading.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/log.hpp"
#include "platform/services/store.hpp"
#include "unit/flow/flow_fixture.hpp"

namespace fb {
namespace {

using test::FlowTest;

// From a scene's start frame, its load is asked for 3.5 s later and replaces it one frame on.
constexpr int kScreenFrames = 211;

TEST_F(FlowTest, TheCountCarriesOverAndAdvertsFollowItsParity) {
  struct Case {
    int left;  // "ads" left by earlier runs
    bool advertOnFirstLoading;
  };
  // With 0 left, the two screens store 1 and 2, and the even 2 shows an advert on "loading". With
  // 7 left they store 8 and 9, so "loading" shows none, and the even 8 belongs to "startup".
  for (Case c : {Case{0, true}, Case{1, false}, Case{2, true}, Case{7, false}}) {
    SCOPED_TRACE(c.left);
    // endRun leaves the store and the advert recorder alone, so each case sets up both.
    Store::get().open({});
    Store::get().setInt("ads", c.left);
    adverts.reset();
    enterAndStart("startup");
    frames(kScreenFrames);
    ASSERT_EQ(scene().name(), "MainMenu");
    EXPECT_EQ(Store::get().getInt("ads"), c.left + 1);
    EXPECT_EQ(adCount(AdRequest::InterstitialShow), 0) << "the startup screen never asks for one";

    GameManager::Instance().name = "Selection";
    enterAndStart("loading");
    frames(kScreenFrames);
    EXPECT_EQ(scene().name(), "Selection");
    EXPECT_EQ(Store::get().getInt("ads"), c.left + 2);
    EXPECT_EQ(adCount(AdRequest::InterstitialRequest), 1);
    EXPECT_EQ(adCount(AdRequest::InterstitialShow), c.advertOnFirstLoading ? 1 : 0);
    endRun();
  }
}

TEST_F(FlowTest, ASecondRunContinuesTheCountFromTheStoreFile) {
  const auto folder = std::filesystem::temp_directory_path() / ("fb_flow_store_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  auto oneRun = [&] {
    // Drops the values held in memory, so the second run can get its count of 2 only from the
    // folder.
    Store::get().clearMemory();
    Store::get().open(folder);
    enterAndStart("startup");
    frames(kScreenFrames);
    GameManager::Instance().name = "Selection";
    enterAndStart("loading");
    frames(kScreenFrames);
    ASSERT_EQ(scene().name(), "Selection");
    endRun();
  };
  oneRun();
  EXPECT_EQ(Store::get().getInt("ads"), 2);
  EXPECT_EQ(adCount(AdRequest::InterstitialShow), 1);
  oneRun();
  EXPECT_EQ(Store::get().getInt("ads"), 4) << "the second run's screens store 3 and 4";
  // The recorder is not reset between the runs, so this is one advert from each.
  EXPECT_EQ(adCount(AdRequest::InterstitialShow), 2);
  std::filesystem::remove_all(folder);
}

TEST_F(FlowTest, ATargetThatIsNoSceneOpensTheMainMenu) {
  struct Case {
    std::optional<std::string> name;
    const char* opened;
  };
  const Case cases[] = {{std::nullopt, "MainMenu"},
                        {"", "MainMenu"},
                        {"kitchen", "MainMenu"},
                        {"../startup", "MainMenu"},
                        {"final", "final"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.value_or("(absent)"));
    Log::clear();
    GameManager::Instance().name = c.name;
    enterAndStart("loading");
    frames(kScreenFrames);
    EXPECT_EQ(scene().name(), c.opened);
    // An absent name equals no string, so it counts as a fallback like the unknown ones.
    const bool fellBack = c.opened != c.name;
    EXPECT_EQ(Log::contains("opening \"MainMenu\" instead"), fellBack);
    EXPECT_EQ(GameManager::Instance().name, c.name) << "the record is read, not cleared";
    endRun();
  }
}

}  // namespace
}  // namespace fb
