/*
 * Checks that the background music is one source that keeps playing across scene loads. A counting
 * backend takes the place of the sound device and records each play and stop by source, so a
 * restart or a second copy shows up as a number. The tests then load scenes through SceneManager
 * and look for the music among its surviving objects.
 */
#include "flow/bg_sound_script.hpp"

#include <gtest/gtest.h>

#include <map>

#include "platform/audio/audio_source.hpp"
#include "unit/flow/flow_fixture.hpp"

namespace fb {
namespace {

using test::FlowTest;

// Counts what each source asks of the sound device.
class CountingAudio : public AudioBackend {
 public:
  void play(const AudioSource& s) override {
    ++plays[&s];
    playing[&s] = true;
  }
  void stop(const AudioSource& s) override {
    ++stops[&s];
    playing[&s] = false;
  }
  bool isPlaying(const AudioSource& s) const override {
    auto it = playing.find(&s);
    // A source that was never played has no entry and reads as not playing.
    return it != playing.end() && it->second;
  }
  // Keyed by address, so the music and a copy of it are counted apart.
  std::map<const AudioSource*, int> plays, stops;
  std::map<const AudioSource*, bool> playing;
};

class MusicTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    AudioBackend::set(&audio);
  }
  void TearDown() override {
    FlowTest::TearDown();
    // The backend is a member of this fixture and dies with it, so the global pointer must be
    // cleared first.
    AudioBackend::set(nullptr);
  }
  void loadAndRun(const char* name) {
    SceneManager::get().load(name);
    frames(2);
    ASSERT_EQ(scene().name(), name);
  }
  CountingAudio audio;
};

TEST_F(MusicTest, TheMusicPlaysOnceAndOnThroughEveryLoadWithoutACopy) {
  enterAndStart("startup");
  const AudioSource* music = &scene().findAny("music")->require<AudioSource>();
  // Long enough for the startup scene to move on to the menu by itself.
  frames(240);
  ASSERT_EQ(scene().name(), "MainMenu");
  for (const char* next : {"loading", "Selection", "fruit_selection", "glass", "decoration", "final", "loading",
                           "MainMenu", "Selection"}) {
    // Names that the manifest does not know are skipped.
    if (!SceneManager::get().manifest().knows(next)) continue;
    SceneManager::get().load(next);
    frames(2);
  }
  ASSERT_EQ(SceneManager::get().survivors().roots().size(), 1u);
  EXPECT_EQ(&SceneManager::get().survivors().roots()[0]->require<AudioSource>(), music);
  EXPECT_EQ(audio.plays[music], 1) << "never restarted";
  EXPECT_EQ(audio.stops[music], 0) << "never stopped";
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(MusicTest, ReopeningTheMusicSceneKeepsTheFirstMusicAndSilencesTheCopyAtOnce) {
  enterAndStart("startup");
  const AudioSource* music = &scene().findAny("music")->require<AudioSource>();
  SceneManager::get().load("startup");
  frames(1);  // the copy wakes (and starts to play) with its scene; its start removes it
  // Two sources have played, the first music and the copy, so the loop below has a copy to check.
  ASSERT_EQ(audio.plays.size(), 2u);
  for (const auto& [source, plays] : audio.plays) {
    if (source == music) continue;
    EXPECT_EQ(plays, 1);
    EXPECT_GE(audio.stops[source], 1) << "the copy stops in the frame it started";
    EXPECT_FALSE(audio.playing[source]);
  }
  loadAndRun("MainMenu");
  ASSERT_EQ(SceneManager::get().survivors().roots().size(), 1u);
  EXPECT_EQ(&SceneManager::get().survivors().roots()[0]->require<AudioSource>(), music);
  EXPECT_EQ(audio.plays[music], 1);
  EXPECT_EQ(audio.stops[music], 0);
}

}  // namespace
}  // namespace fb
