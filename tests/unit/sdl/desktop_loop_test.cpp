/*
 * Drives DesktopLoop by hand: events are pushed into SDL's queue, step() runs a frame, and the
 * tests compare what Input reported during it. The fixture opens the loop on its engine and
 * records a sample in each Input phase, so a test reads as events in, samples out. The later tests
 * build their own Engine and loop to vary DesktopOptions, and reset the engine globals first
 * because scenes, assets and audio sit behind process-wide singletons. The variables that pick
 * SDL's drivers must be set before open().
 */
#include "platform/sdl/desktop_loop.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/audio/audio_source.hpp"
#include "platform/audio/headless_audio.hpp"
#include "platform/core/scene_loader.hpp"
#include "platform/input/input.hpp"
#include "platform/sdl/mixer_audio.hpp"
#include "support/engine_fixture.hpp"

namespace fb {
namespace {

// The window loop on SDL's dummy video driver: no display needed, the event queue real.
class DesktopLoopTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(enter("pointer"));
    loop_ = std::make_unique<DesktopLoop>(DesktopOptions{});
    std::string error;
    ASSERT_TRUE(loop_->open(*engine, error)) << error;
    // Installed after open(), so seen_ starts with the first step() of the test.
    engine->setPhaseObserver([this](Phase p) {
      if (p == Phase::Input) seen_.push_back({Input::pointerWentDown(), Input::pointerHeld(), Input::backKeyHeld()});
    });
  }
  void TearDown() override {
    // The observer captures this fixture, so it goes first; the loop was opened on *engine and is
    // destroyed before the base teardown runs.
    engine->setPhaseObserver(nullptr);
    loop_.reset();
    EngineTest::TearDown();
  }
  // SDL marks mouse events made from touches with SDL_TOUCH_MOUSEID, so a which of 0 is a real
  // mouse. The state field stays zero even for a press: only the type tells press from release.
  static void mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = 0;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }
  // Only the scancode is filled in, the keycode stays zero, so the loop has to recognise the key
  // by scancode.
  static void key(Uint32 type, SDL_Scancode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    SDL_PushEvent(&e);
  }
  struct Seen {
    bool wentDown, held, back;
    friend bool operator==(const Seen&, const Seen&) = default;
  };
  std::unique_ptr<DesktopLoop> loop_;
  std::vector<Seen> seen_;
};

// Both events wait in the queue before the first step, yet the release shows only in the second
// sample. The third shows that the press is not repeated.
TEST_F(DesktopLoopTest, AClickInsideOneFrameIsStillAPressThenARelease) {
  mouse(SDL_MOUSEBUTTONDOWN, 100, 200);
  mouse(SDL_MOUSEBUTTONUP, 100, 200);
  ASSERT_TRUE(loop_->step());
  ASSERT_TRUE(loop_->step());
  ASSERT_TRUE(loop_->step());
  EXPECT_EQ(seen_, (std::vector<Seen>{{true, true, false}, {false, false, false}, {false, false, false}}));
  EXPECT_EQ(Input::pointerScreen(), Vec2(100, 200));
}

// wentDown is true for the first frame only, while held and back last until the releases queued
// before the third step.
TEST_F(DesktopLoopTest, HeldMouseAndEscapeStayHeldUntilReleased) {
  mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
  key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
  loop_->step();
  loop_->step();
  mouse(SDL_MOUSEBUTTONUP, 10, 10);
  key(SDL_KEYUP, SDL_SCANCODE_ESCAPE);
  loop_->step();
  EXPECT_EQ(seen_, (std::vector<Seen>{{true, true, true}, {false, true, true}, {false, false, false}}));
}

TEST_F(DesktopLoopTest, ATapOfEscapeIsHeldForOneFrame) {
  key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
  key(SDL_KEYUP, SDL_SCANCODE_ESCAPE);
  loop_->step();
  loop_->step();
  EXPECT_EQ(seen_, (std::vector<Seen>{{false, false, true}, {false, false, false}}));
}

// The second step() gets no new event: once ended, the loop stays ended.
TEST_F(DesktopLoopTest, ClosingTheWindowEndsTheLoop) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  EXPECT_FALSE(loop_->step());
  EXPECT_FALSE(loop_->step());
}

// With maxFrames at 3 the third step() itself returns false; no fourth call is needed to learn
// that the run is over.
TEST(DesktopLoopFrames, StopsAfterTheGivenNumberOfFrames) {
  resetEngineGlobals();
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  Engine engine;
  DesktopOptions options;
  options.maxFrames = 3;
  DesktopLoop loop(options);
  std::string error;
  ASSERT_TRUE(loop.open(engine, error)) << error;
  EXPECT_TRUE(loop.step());
  EXPECT_TRUE(loop.step());
  EXPECT_FALSE(loop.step());
}

constexpr const char* kMusicScene =
    R"({"objects": [{"name": "music", "audio": {"clip": "music", "loop": true, "playOnAwake": true}}]})";

// The first scene's music starts as the scene wakes: the loop enters it only once the
// sound device is open, so the music starts on the mixer, not on the silent clock.
TEST(DesktopLoopFirstScene, IsEnteredWithTheSoundDeviceOpenAndItsMusicPlaysThere) {
  resetEngineGlobals();
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Assets::get().setRoots({FB_BUILD_ASSETS});
  Engine engine;
  bool deviceWasOpen = false;
  DesktopOptions options;
  options.enterFirstScene = [&] {
    // HeadlessAudio is what get() returns while no other backend is installed, so a different
    // address means the mixer is already in place.
    deviceWasOpen = &AudioBackend::get() != &HeadlessAudio::get();
    return SceneManager::get().enter(readSceneText("music.json", kMusicScene, "music", -1));
  };
  {
    DesktopLoop loop(options);
    std::string error;
    ASSERT_TRUE(loop.open(engine, error)) << error;
    EXPECT_TRUE(deviceWasOpen);
    const auto& music = SceneManager::get().current().require("music").require<AudioSource>();
    EXPECT_TRUE(music.isPlaying());
    // Channel -1 counts over all channels: exactly one is playing, the music.
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_TRUE(loop.step());
  }
  // The entered scene belongs to the global manager, so it is dropped here, after the loop is gone
  // but while engine still exists.
  SceneManager::get().reset();
}

// A backend with a sound output of its own (the browser's) installed it before the loop
// opens: the loop opens no sound device (in a browser SDL's would be a script processor on
// the main thread), and the first scene's music plays on what the backend installed.
TEST(DesktopLoopFirstScene, WithoutTheSoundDeviceTheMusicPlaysOnTheBackendsOwnSound) {
  resetEngineGlobals();
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Assets::get().setRoots({FB_BUILD_ASSETS});
  Engine engine;
  DesktopOptions options;
  options.openSoundDevice = false;
  options.enterFirstScene = [] {
    return SceneManager::get().enter(readSceneText("music.json", kMusicScene, "music", -1));
  };
  {
    DesktopLoop loop(options);
    std::string error;
    ASSERT_TRUE(loop.open(engine, error)) << error;
    // The dummy driver would have let audio start, so 0 shows the loop never asked for it.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_EQ(&AudioBackend::get(), &HeadlessAudio::get());
    const auto& music = SceneManager::get().current().require("music").require<AudioSource>();
    EXPECT_TRUE(music.isPlaying());
    EXPECT_TRUE(loop.step());
  }
  SceneManager::get().reset();
}

// A callback returning false makes open() fail with an empty error, so callers must test the
// result, not the text.
TEST(DesktopLoopFirstScene, ThatCannotBeEnteredEndsTheRun) {
  resetEngineGlobals();
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  Engine engine;
  DesktopOptions options;
  options.enterFirstScene = [] { return false; };
  DesktopLoop loop(options);
  std::string error;
  EXPECT_FALSE(loop.open(engine, error));
  EXPECT_EQ(error, "");  // the loader has said why
}

}  // namespace
}  // namespace fb
