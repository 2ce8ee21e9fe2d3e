/*
 * Checks how audio sources behave inside a running scene: starting when the scene wakes, outliving
 * a scene change, obeying the sound and music switches, and counting plays. The fixture writes a
 * small game with two scenes and one sound into a temporary folder, points the asset roots at it
 * and hands its manifest to the scene manager. Each test then enters scene "a" and reaches its
 * sources by object name. The scene manager and asset roots are shared by the process, so setup
 * fills them again for each test.
 */
#include "platform/audio/audio_source.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/audio/headless_audio.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/services/store.hpp"
#include "support/engine_fixture.hpp"

namespace fb {
namespace {

namespace fs = std::filesystem;

// A 2-second, 8 kHz mono WAV of silence.
std::string twoSeconds() {
  // WAV numbers are little-endian, so the lowest byte goes first: 8000 is 0x1F40 and le(s, 8000,
  // 4) appends 40 1F 00 00.
  auto le = [](std::string& s, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
  };
  std::string s = "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus 32000 of
  // samples.
  le(s, 36 + 32000, 4);
  s += "WAVEfmt ";
  le(s, 16, 4);
  le(s, 1, 2);
  le(s, 1, 2);
  le(s, 8000, 4);
  // Bytes per second: 8000 samples of 2 bytes each. The 32000 data bytes divided by 16000 give the
  // 2 seconds.
  le(s, 16000, 4);
  le(s, 2, 2);
  le(s, 16, 2);
  s += "data";
  le(s, 32000, 4);
  s.append(32000, '\0');
  return s;
}

class AudioSourceScenes : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The process id keeps test processes running at the same time out of each other's folder.
    root_ = fs::temp_directory_path() / ("fb_audio_scenes_" + std::to_string(::getpid()));
    fs::create_directories(root_ / "scenes");
    fs::create_directories(root_ / "sounds");
    std::ofstream(root_ / "sounds" / "tune.wav", std::ios::binary) << twoSeconds();
    std::ofstream(root_ / "game.json") << R"({"appId": "t", "sceneOrder": ["a", "b"]})";
    // Only "tune" sets the music flag. The object named "music" does not, so it counts as a sound,
    // as "quiet" and "local" do.
    std::ofstream(root_ / "scenes" / "a.json") << R"({"objects": [
      {"name": "music", "survive": true, "audio": {"clip": "tune", "loop": true, "playOnAwake": true}},
      {"name": "local", "audio": {"clip": "tune", "loop": true, "playOnAwake": true}},
      {"name": "quiet", "audio": {"clip": "tune"}},
      {"name": "tune", "audio": {"clip": "tune", "loop": true, "volume": 0.5, "music": true}}]})";
    std::ofstream(root_ / "scenes" / "b.json") << R"({"objects": []})";
    Assets::get().setRoots({root_});
    std::string error;
    auto manifest = loadManifest((root_ / "game.json").string(), error);
    ASSERT_TRUE(manifest) << error;
    SceneManager::get().setManifest(*manifest);
    HeadlessAudio::get().clear();
  }
  void TearDown() override {
    EngineTest::TearDown();
    fs::remove_all(root_);
  }
  // Uses findAny, so inactive objects are found too. The name must exist, as the result is
  // dereferenced unchecked.
  AudioSource& source(const char* name) { return *scene().findAny(name)->get<AudioSource>(); }
  fs::path root_;
};

TEST_F(AudioSourceScenes, PlayOnAwakeStartsWithTheSceneAndSurvivorsPlayOn) {
  ASSERT_TRUE(enter("a"));
  AudioSource& music = source("music");
  AudioSource& local = source("local");
  EXPECT_TRUE(music.isPlaying());
  EXPECT_TRUE(local.isPlaying());
  EXPECT_FALSE(source("quiet").isPlaying());
  // A plain reference would dangle once "b" replaces "a"; the Ref can still be asked whether its
  // target exists.
  Ref<AudioSource> localRef(local);
  ASSERT_TRUE(SceneManager::get().load("b"));
  frames(2);
  EXPECT_EQ(scene().name(), "b");
  EXPECT_FALSE(localRef);          // gone with its scene
  EXPECT_TRUE(music.isPlaying());  // the surviving object's source never stopped
}

TEST_F(AudioSourceScenes, FieldsComeFromTheSceneFile) {
  ASSERT_TRUE(enter("a"));
  AudioSource& music = source("music");
  EXPECT_EQ(music.clip.path(), "tune");
  EXPECT_TRUE(music.loop);
  EXPECT_TRUE(music.playOnAwake);
  EXPECT_FLOAT_EQ(music.volume, 1.0f);
}

TEST_F(AudioSourceScenes, TheSwitchesSilenceTheirOwnKindOfSource) {
  struct Case {
    bool soundOn, musicOn;
    bool soundPlays;
    float soundHeard, musicHeard;  // the music plays in every case
  };
  // "quiet" has the default volume 1 and "tune" has 0.5, so these are the values heard when a
  // switch is on.
  const Case cases[] = {
      {true, true, true, 1.0f, 0.5f},
      {false, true, false, 0.0f, 0.5f},
      {true, false, true, 1.0f, 0.0f},
      {false, false, false, 0.0f, 0.0f},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(enter("a"));
    AudioSwitches::set(AudioKind::Sound, c.soundOn);
    AudioSwitches::set(AudioKind::Music, c.musicOn);
    AudioSource& sound = source("quiet");
    AudioSource& music = source("tune");
    EXPECT_TRUE(music.music);
    sound.Play();
    music.Play();
    // A sound asked to play while its switch is off does not start at all, whereas music starts
    // and runs on at volume 0.
    EXPECT_EQ(sound.isPlaying(), c.soundPlays) << c.soundOn << c.musicOn;
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FLOAT_EQ(sound.audibleVolume(), c.soundHeard);
    EXPECT_FLOAT_EQ(music.audibleVolume(), c.musicHeard);
  }
  // The last case leaves both switches off, and the store keeps that as 1 under the "off" keys.
  EXPECT_EQ(Store::get().getInt("sound_off"), 1);
  EXPECT_EQ(Store::get().getInt("music_off"), 1);
}

// Every Play counts, heard or not: effects that show the game's answer follow the count.
TEST_F(AudioSourceScenes, PlaysCountEveryAskWhateverTheSwitch) {
  ASSERT_TRUE(enter("a"));
  EXPECT_EQ(source("local").plays(), 1u) << "its play on waking";
  AudioSource& quiet = source("quiet");
  EXPECT_EQ(quiet.plays(), 0u);
  quiet.Play();
  quiet.Play();  // a restart
  AudioSwitches::set(AudioKind::Sound, false);
  quiet.Play();
  AudioSwitches::set(AudioKind::Sound, true);
  quiet.Stop();
  // Two plays with the switch on and one with it off make 3; Stop and the switch changes add
  // nothing.
  EXPECT_EQ(quiet.plays(), 3u);
}

TEST_F(AudioSourceScenes, SwitchingOffWhilePlayingSilencesAndOnAgainGoesOnWithoutARestart) {
  ASSERT_TRUE(enter("a"));
  AudioSource& music = source("tune");
  AudioSource& sound = source("local");  // a looped sound, playing since its scene woke
  music.Play();
  EXPECT_TRUE(AudioSwitches::on(AudioKind::Music)) << "on by default";
  EXPECT_TRUE(AudioSwitches::on(AudioKind::Sound)) << "on by default";
  AudioSwitches::set(AudioKind::Music, false);
  AudioSwitches::set(AudioKind::Sound, false);
  frames(30);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_TRUE(sound.isPlaying());
  EXPECT_FLOAT_EQ(music.audibleVolume(), 0);
  EXPECT_FLOAT_EQ(sound.audibleVolume(), 0);
  AudioSwitches::set(AudioKind::Music, true);
  EXPECT_FLOAT_EQ(music.audibleVolume(), 0.5f);
  EXPECT_TRUE(music.isPlaying());
}

}  // namespace
}  // namespace fb
