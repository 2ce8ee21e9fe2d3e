/*
 * Checks the settings panel of the main menu against the sound and choice state behind it. The
 * table test calls the slider's rounding directly; the others enter the MainMenu scene, act on its
 * real objects and read the result back from the store, the labels and the sprites. Level and
 * on/off switch are separate state: what is heard, and shown, combines both. Labels are read after
 * a frame has run.
 */
#include "flow/setting_slider.hpp"

#include <gtest/gtest.h>

#include <string>

#include "flow/setting_switch.hpp"
#include "flow/settings_panel.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_label.hpp"
#include "platform/services/store.hpp"
#include "unit/flow/flow_fixture.hpp"

namespace fb {
namespace {

TEST(SettingSliderSteps, APointOfTheTrackGivesTheNearestTenPercent) {
  struct Case {
    float fromLeft, length;
    int percent;
  };
  // Halves go up: 0.1 of 2.2 is 4.5 % and gives 0, 0.12 is 5.5 % and gives 10, 0.77 is 35 % and
  // gives 40. Points beyond either end are clamped, and a track of no length gives 0.
  const Case cases[] = {{0, 2.2f, 0},    {-1, 2.2f, 0},     {1.1f, 2.2f, 50},  {2.2f, 2.2f, 100}, {5, 2.2f, 100},
                        {0.1f, 2.2f, 0}, {0.12f, 2.2f, 10}, {0.77f, 2.2f, 40}, {0.5f, 0.0f, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(SettingSlider::percentAt(c.fromLeft, c.length), c.percent) << c.fromLeft << " of " << c.length;
  }
}

class SettingsPanelTest : public test::FlowTest {
 protected:
  // The settings written by one test would otherwise still be in the store for the next.
  void TearDown() override {
    Store::get().clearMemory();
    FlowTest::TearDown();
  }
  Object& part(const char* name) { return *scene().findAny(name); }
  std::string shown(const char* slider) {
    return scene().findAny(slider)->findInChildren("value")->require<TextLabel>().shown();
  }
};

// One step is ten percent, so three down from the full 100 leave 70, and a source at volume 0.5 is
// heard at 0.35.
TEST_F(SettingsPanelTest, TheSlidersShowWhatIsHeardAndAgreeWithTheSwitches) {
  enterAndStart("MainMenu");
  SettingSlider& music = part("S_Music").require<SettingSlider>();
  music.Step(-3);
  EXPECT_EQ(Store::get().getInt("music_volume"), 70);
  frames(1);
  EXPECT_EQ(shown("S_Music"), "70 %");
  AudioSource source;
  source.music = true;
  source.volume = 0.5f;
  EXPECT_NEAR(source.audibleVolume(), 0.5f * 0.7f, 1e-4f) << "heard through the level";
  // The menu's music button switches it off: the slider shows 0, the level stays.
  AudioSwitches::set(AudioKind::Music, false);
  frames(1);
  EXPECT_EQ(shown("S_Music"), "0 %");
  EXPECT_FLOAT_EQ(part("S_Music").findInChildren("fill")->localScale().x, 0);
  AudioSwitches::set(AudioKind::Music, true);
  frames(1);
  EXPECT_EQ(shown("S_Music"), "70 %");
  // Sliding to nothing is the switch's off; up again is on, from 10 %.
  music.Step(-10);
  EXPECT_FALSE(AudioSwitches::on(AudioKind::Music));
  EXPECT_EQ(AudioSwitches::level(AudioKind::Music), 70);
  // Counts from the 0 that is shown, not from the kept level of 70, which would give 80.
  music.Step(1);
  EXPECT_TRUE(AudioSwitches::on(AudioKind::Music));
  EXPECT_EQ(AudioSwitches::heard(AudioKind::Music), 10);
  music.Step(20);
  EXPECT_EQ(AudioSwitches::heard(AudioKind::Music), 100) << "never past the full volume";
}

TEST_F(SettingsPanelTest, OpenGrowsThePanelAndCloseShrinksIt) {
  enterAndStart("MainMenu");
  SettingsPanel& panel = part("settings_panel").require<SettingsPanel>();
  EXPECT_FLOAT_EQ(part("S_Bg").localScale().x, 0);
  panel.Open();
  // The cast drops a part frame, so one more frame makes sure the whole time has passed.
  frames(static_cast<int>(SettingsPanel::kOpenSeconds * 60) + 1);
  EXPECT_NEAR(part("S_Bg").localScale().x, 1, 1e-3f);
  EXPECT_TRUE(panel.isOpen());
  panel.Close();
  frames(static_cast<int>(SettingsPanel::kOpenSeconds * 60) + 1);
  EXPECT_NEAR(part("S_Bg").localScale().x, 0, 1e-3f);
}

TEST_F(SettingsPanelTest, EachSwitchFlipsItsOwnChoiceAndShowsIt) {
  enterAndStart("MainMenu");
  const char* switches[] = {"S_Vibration", "S_Rumble", "S_Motion", "S_SipTap", "S_LargeText"};
  for (const char* name : switches) {
    SCOPED_TRACE(name);
    SettingSwitch& s = part(name).require<SettingSwitch>();
    const bool before = PlayerSettings::on(s.setting);
    s.Toggle();
    EXPECT_NE(PlayerSettings::on(s.setting), before);
    EXPECT_EQ(part(name).require<SpriteRenderer>().sprite.stem(), before ? "switch_off" : "switch_on");
    for (const char* other : switches) {
      // Comparing pointers is enough, as both come from the same array.
      if (other == name) continue;
      const SettingSwitch& o = part(other).require<SettingSwitch>();
      const bool onByDefault = o.setting == Choice::Vibration || o.setting == Choice::Rumble;
      EXPECT_EQ(PlayerSettings::on(o.setting), onByDefault) << other << " keeps its default";
    }
    // Back to its default, which the later rounds expect of each switch but their own.
    s.Toggle();
  }
}

}  // namespace
}  // namespace fb
