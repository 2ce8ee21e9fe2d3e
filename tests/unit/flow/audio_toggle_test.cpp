/*
 * Checks that a toggle flips its own audio switch, shows the state in its sprite, and that the
 * state survives a restart. The switches are kept in Store, which is pointed at a temporary
 * directory for each test, so that a second run can be played by opening the same directory again.
 */
#include "flow/audio_toggle.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/audio/audio_source.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/services/store.hpp"
#include "unit/flow/flow_fixture.hpp"

namespace fb {
namespace {

namespace fs = std::filesystem;

class AudioToggleTest : public test::FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    // The process id keeps test processes that run side by side out of each other's files.
    dir_ = fs::temp_directory_path() / ("fb_toggles_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    Store::get().open(dir_);
  }
  void TearDown() override {
    FlowTest::TearDown();
    // Store is moved off the directory before the directory is deleted.
    Store::get().open({});
    fs::remove_all(dir_);
  }
  std::string picture(const char* name) {
    return std::string(scene().findAny(name)->require<SpriteRenderer>().sprite.stem());
  }
  fs::path dir_;
};

TEST_F(AudioToggleTest, EachToggleFlipsItsOwnSwitchAndShowsIt) {
  enterAndStart("MainMenu");
  EXPECT_EQ(picture("sound_toggle"), "btn_sound_on");
  EXPECT_EQ(picture("music_toggle"), "btn_music_on");
  AudioToggle& sound = scene().findAny("sound_toggle")->require<AudioToggle>();
  sound.Toggle();
  EXPECT_FALSE(AudioSwitches::on(AudioKind::Sound));
  EXPECT_TRUE(AudioSwitches::on(AudioKind::Music));
  EXPECT_EQ(picture("sound_toggle"), "btn_sound_off");
  EXPECT_EQ(picture("music_toggle"), "btn_music_on");
  sound.Toggle();
  EXPECT_TRUE(AudioSwitches::on(AudioKind::Sound));
  EXPECT_EQ(picture("sound_toggle"), "btn_sound_on");
}

TEST_F(AudioToggleTest, TheSwitchesOutlastARestart) {
  enterAndStart("MainMenu");
  scene().findAny("sound_toggle")->require<AudioToggle>().Toggle();
  scene().findAny("music_toggle")->require<AudioToggle>().Toggle();
  endRun();
  Store::get().open(dir_);  // read back from the disk, as the next run does
  enterAndStart("startup");
  const AudioSource& music = scene().findAny("music")->require<AudioSource>();
  EXPECT_TRUE(music.isPlaying());
  // A switch that is off mutes the music without stopping it: the source still plays, at volume 0.
  EXPECT_FLOAT_EQ(music.audibleVolume(), 0);
  enterAndStart("MainMenu");
  EXPECT_EQ(picture("sound_toggle"), "btn_sound_off");
  EXPECT_EQ(picture("music_toggle"), "btn_music_off");
}

}  // namespace
}  // namespace fb
