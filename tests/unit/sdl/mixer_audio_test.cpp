#include "platform/sdl/mixer_audio.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/assets.hpp"
#include "platform/core/scene.hpp"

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

TEST_F(MixerAudioTest, AShortClipEndsByItself) {
  AudioSource& click = source("click", false);
  click.Play();
  EXPECT_TRUE(click.isPlaying());
  for (int i = 0; i < 100 && click.isPlaying(); ++i) SDL_Delay(10);
  EXPECT_FALSE(click.isPlaying());
}

TEST_F(MixerAudioTest, MissingClipDoesNotPlay) {
  AudioSource& s = source("no_such_sound", false);
  s.Play();
  EXPECT_FALSE(s.isPlaying());
}

}  // namespace
}  // namespace fb
