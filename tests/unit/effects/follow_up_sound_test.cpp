#include "effects/follow_up_sound.hpp"

#include <gtest/gtest.h>

#include "effects_fixture.hpp"
#include "platform/audio/audio_source.hpp"

namespace fb {
namespace {

using test::EffectsTest;

// "thud" follows each Play of "swish" 0.15 s later; the clips are long enough to still
// be playing when looked at.
const char* kScene = R"(
  {"name": "swish", "audio": {"clip": "music"}},
  {"name": "thud", "audio": {"clip": "music"},
   "components": [{"type": "FollowUpSound", "fields": {"after": "swish", "delay": 0.15}}]},
  {"name": "other", "audio": {"clip": "music"}}
)";

class FollowUpSoundTest : public EffectsTest {
 public:
  void SetUp() override {
    EffectsTest::SetUp();
    startScene(kScene);
  }
  AudioSource& source(const char* name) { return obj(name).require<AudioSource>(); }
};

// A Play between frames is seen in the next frame's update, and the delay runs from there.
TEST_F(FollowUpSoundTest, ThePlayOfTheFollowedSoundStartsItsOwnAfterTheDelay) {
  source("swish").Play();
  frames(framesFor(0.15f));
  EXPECT_FALSE(source("thud").isPlaying()) << "before the delay";
  frames(1);
  EXPECT_TRUE(source("thud").isPlaying());
}

TEST_F(FollowUpSoundTest, EveryPlayIsFollowedEvenWhenTheyOverlap) {
  source("swish").Play();
  frames(framesFor(0.15f) + 1);
  source("thud").Stop();
  source("swish").Play();  // the first one still plays: this is a restart
  frames(framesFor(0.15f));
  EXPECT_FALSE(source("thud").isPlaying());
  frames(1);
  EXPECT_TRUE(source("thud").isPlaying()) << "the restart is followed too";
}

TEST_F(FollowUpSoundTest, OtherSoundsAndPlaysBeforeItStartedAreNotFollowed) {
  // A scene whose followed sound plays on waking: that play came before the follower.
  startScene(R"(
    {"name": "swish", "audio": {"clip": "music", "playOnAwake": true}},
    {"name": "thud", "audio": {"clip": "music"},
     "components": [{"type": "FollowUpSound", "fields": {"after": "swish", "delay": 0}}]},
    {"name": "other", "audio": {"clip": "music"}}
  )");
  source("other").Play();
  frames(framesFor(0.5f));
  EXPECT_FALSE(source("thud").isPlaying());
}

TEST_F(FollowUpSoundTest, WithTheSoundSwitchedOffNothingIsHeard) {
  AudioSwitches::set(AudioKind::Sound, false);
  source("swish").Play();
  frames(framesFor(0.15f) + 1);
  EXPECT_FALSE(source("thud").isPlaying());
  AudioSwitches::set(AudioKind::Sound, true);
}

}  // namespace
}  // namespace fb
