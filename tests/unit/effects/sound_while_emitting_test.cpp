/*
 * Checks that a looping sound plays while a particle system emits and stops when it does. The
 * tests start, stop or deactivate the particles, run frames, and ask whether the audio source on a
 * separate object is playing. A change made between frames shows in the sound after the next
 * frame.
 */
#include "effects/sound_while_emitting.hpp"

#include <gtest/gtest.h>

#include "effects_fixture.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/render/particle_system.hpp"

namespace fb {
namespace {

using test::EffectsTest;

// Both clips loop, so a sound that ends was stopped and did not just run out.
const char* kScene = R"(
  {"name": "stream", "particles": {"rate": 50, "duration": 1, "looping": true}},
  {"name": "drops", "particles": {"rate": 50, "duration": 0.5}},
  {"name": "pour", "audio": {"clip": "pour", "loop": true},
   "components": [{"type": "SoundWhileEmitting", "fields": {"particles": "stream"}}]},
  {"name": "drip", "audio": {"clip": "pop", "loop": true},
   "components": [{"type": "SoundWhileEmitting", "fields": {"particles": "drops"}}]}
)";

class SoundWhileEmittingTest : public EffectsTest {
 public:
  void SetUp() override {
    EffectsTest::SetUp();
    startScene(kScene);
  }
  bool heard(const char* name) { return obj(name).require<AudioSource>().isPlaying(); }
  ParticleSystem& particles(const char* name) { return obj(name).require<ParticleSystem>(); }
};

TEST_F(SoundWhileEmittingTest, TheSoundRunsFromTheStreamsStartToItsStop) {
  frames(5);
  EXPECT_FALSE(heard("pour")) << "before the stream";
  particles("stream").Play();
  frames(1);
  EXPECT_TRUE(heard("pour"));
  frames(120);
  EXPECT_TRUE(heard("pour")) << "a looping stream keeps it on";
  particles("stream").Stop();
  frames(1);
  EXPECT_FALSE(heard("pour"));
}

TEST_F(SoundWhileEmittingTest, ItStopsWhenAStreamEndsOfItselfOrIsSwitchedOff) {
  particles("drops").Play();
  particles("stream").Play();
  frames(framesFor(0.4f));
  EXPECT_TRUE(heard("drip"));
  // 0.4 s and 0.2 s make 0.6 s, past the 0.5 s that "drops" emits without looping.
  frames(framesFor(0.2f));
  EXPECT_FALSE(heard("drip")) << "the half-second burst is over";
  obj("stream").setActive(false);
  frames(1);
  EXPECT_FALSE(heard("pour"));
}

TEST_F(SoundWhileEmittingTest, SwitchedBackOnMidStreamTheSoundComesIn) {
  AudioSwitches::set(AudioKind::Sound, false);
  particles("stream").Play();
  frames(2);
  EXPECT_FALSE(heard("pour"));
  // The stream is not played again here, so the sound must follow its current state and not only
  // the moment it starts.
  AudioSwitches::set(AudioKind::Sound, true);
  frames(1);
  EXPECT_TRUE(heard("pour"));
}

}  // namespace
}  // namespace fb
