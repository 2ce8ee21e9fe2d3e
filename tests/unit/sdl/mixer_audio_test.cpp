#include "platform/sdl/mixer_audio.hpp"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/audio/headless_audio.hpp"
#include "platform/core/assets.hpp"
#include "platform/core/log.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/services/store.hpp"

namespace fb {
namespace {

// SDL_mixer on SDL's dummy audio driver: real channels and chunks, no sound device.
class MixerAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Assets::get().setRoots({FB_BUILD_ASSETS});
    ASSERT_TRUE(mixer_.open());
    AudioBackend::set(&mixer_);
  }
  void TearDown() override {
    AudioBackend::set(nullptr);
    mixer_.close();
  }
  AudioSource& source(const char* clip, bool loop) {
    auto& s = scene_.create(clip).add<AudioSource>();
    s.clip = Clip(clip);
    s.loop = loop;
    return s;
  }
  MixerAudio mixer_;
  Scene scene_{"s", -1};
};

TEST_F(MixerAudioTest, SourcesPlayOnTheirOwnChannelsUntilStopped) {
  AudioSource& music = source("music", true);
  AudioSource& pour = source("pour", false);
  music.Play();
  pour.Play();
  EXPECT_TRUE(music.isPlaying());
  EXPECT_TRUE(pour.isPlaying());
  pour.Stop();
  EXPECT_FALSE(pour.isPlaying());
  EXPECT_TRUE(music.isPlaying());  // stopping one leaves the other
  music.Stop();
  EXPECT_FALSE(music.isPlaying());
}

TEST_F(MixerAudioTest, ChannelVolumeFollowsTheMusicSwitch) {
  AudioSource& music = source("music", true);
  music.music = true;
  music.volume = 0.5f;
  music.Play();
  ASSERT_TRUE(music.isPlaying());
  const int full = Mix_Volume(0, -1);  // the first free channel; -1 asks without changing
  EXPECT_EQ(full, MIX_MAX_VOLUME / 2);
  AudioSwitches::set(AudioKind::Music, false);
  mixer_.run(0);
  EXPECT_EQ(Mix_Volume(0, -1), 0);
  EXPECT_TRUE(music.isPlaying());
  AudioSwitches::set(AudioKind::Music, true);
  mixer_.run(0);
  EXPECT_EQ(Mix_Volume(0, -1), full);
}

TEST_F(MixerAudioTest, AShortClipEndsByItself) {
  AudioSource& click = source("click", false);
  click.Play();
  EXPECT_TRUE(click.isPlaying());
  for (int i = 0; i < 100 && click.isPlaying(); ++i) SDL_Delay(10);
  EXPECT_FALSE(click.isPlaying());
}

// The window opens its sound device after sources may have started on the silent clock:
// installing the mixer takes over the loops and the one-shots not yet heard.
TEST_F(MixerAudioTest, SourcesPlayingOnTheClockGoOnInTheMixerOnceItIsInstalled) {
  AudioBackend::set(nullptr);
  Time::reset();
  AudioSource& music = source("music", true);
  AudioSource& pour = source("pour", false);  // 3.5 s long
  AudioSource& click = source("click", false);
  AudioSource& idle = source("coin", false);
  music.Play();
  pour.Play();
  for (int i = 0; i < 30; ++i) Time::advance(1.0f / 60.0f);
  click.Play();  // in this frame: nothing of it heard yet
  ASSERT_TRUE(pour.isPlaying());
  AudioBackend::set(&mixer_);
  struct Case {
    const AudioSource& source;
    bool heard;
  };
  const Case cases[] = {{music, true}, {click, true}, {pour, false}, {idle, false}};
  for (const auto& c : cases) {
    const char* name = c.source.clip.path().c_str();
    EXPECT_EQ(mixer_.isPlaying(c.source), c.heard) << name;
    EXPECT_FALSE(HeadlessAudio::get().isPlaying(c.source)) << name << ": the clock let go of it";
  }
  EXPECT_EQ(Mix_Playing(-1), 2);  // two channels really mixing
  Time::reset();
}

TEST_F(MixerAudioTest, StartingAChannelIsLoggedWithTheClipName) {
  Log::clear();
  source("music", true).Play();
  source("pour", false).Play();
  EXPECT_TRUE(Log::contains("audio: playing \"music\" (looped)"));
  EXPECT_TRUE(Log::contains("audio: playing \"pour\""));
  EXPECT_FALSE(Log::contains("audio: playing \"pour\" (looped)"));
}

TEST_F(MixerAudioTest, MissingClipDoesNotPlay) {
  AudioSource& s = source("no_such_sound", false);
  s.Play();
  EXPECT_FALSE(s.isPlaying());
}

// Everything the process writes to stderr while run() runs.
template <typename F>
std::string stderrOf(F run) {
  const std::string path = testing::TempDir() + "/fb_stderr.txt";
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  FILE* file = std::fopen(path.c_str(), "w");
  dup2(fileno(file), STDERR_FILENO);
  run();
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  std::fclose(file);
  std::stringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

// ALSA asked for a device that does not exist prints its own errors straight to stderr;
// the game prints one line of its own and nothing else.
TEST(MixerAudioSilent, WithoutADeviceSaysSoOnceAndNothingElse) {
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  setenv("AUDIODEV", "fb_no_such_device", 1);
  MixerAudio mixer;
  Log::clear();
  Log::setQuiet(false);
  bool opened = true;
  const std::string printed = stderrOf([&] { opened = mixer.open(); });
  Log::setQuiet(true);
  unsetenv("AUDIODEV");
  EXPECT_FALSE(opened);
  EXPECT_EQ(printed, "no sound device; running silent\n");
  EXPECT_TRUE(Log::contains("audio: "));  // the driver's reason stays in the log, at debug
}

}  // namespace
}  // namespace fb
