/*
 * Drives Helper's delayed commands by hand and reads the result back from the named objects. A
 * test gives a command to the Helper on "tools", steps frames up to the end of the delay, then
 * checks the sound, particle system or sprite that the command names. The Helper::Instance handle
 * is static and so shared by the tests, which is why it is emptied before a scene starts. The last
 * test takes the plain fixture and builds its own scenes, because it is about that handle.
 */
#include "effects/helper.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "effects_fixture.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/wav_info.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace fb {
namespace {

using test::EffectsTest;

// The objects come in opposite starting states so that each command has a change to show:
// "speaker" and "sparks" start silent for the play commands, "looper" and "fountain" start running
// for the stop commands. "once" does not loop, so its clip can run out.
const char* kTimedScene = R"(
  {"name": "tools", "components": [{"type": "Helper"}]},
  {"name": "speaker", "audio": {"clip": "pop", "loop": true}},
  {"name": "looper", "audio": {"clip": "pop", "loop": true, "playOnAwake": true}},
  {"name": "sparks", "particles": {"burst": 4, "duration": 1}},
  {"name": "fountain", "particles": {"burst": 4, "duration": 1, "looping": true, "playOnAwake": true},
   "children": [{"name": "spray", "particles": {"burst": 2, "duration": 1, "looping": true, "playOnAwake": true}}]},
  {"name": "card", "sprite": {"image": "square", "order": 1}},
  {"name": "once", "audio": {"clip": "music"}},
  {"name": "sleeper", "active": false, "sprite": {"image": "square", "order": 1}}
)";

class HelperTimedTest : public EffectsTest {
 public:
  void SetUp() override {
    EffectsTest::SetUp();
    // Must come before startScene: the first Helper to wake takes the handle, and one left over
    // from an earlier test could hold it.
    Helper::Instance = {};
    startScene(kTimedScene);
  }
  Helper& helper() { return obj("tools").require<Helper>(); }
};

// Each delayed command acts in the routine phase of the frame in which its wait ends: not
// inside the call, not one frame earlier; a delay of 0 or below acts in the next frame.
TEST_F(HelperTimedTest, EachCommandActsWhenItsDelayEndsAndNotBefore) {
  struct Case {
    const char* name;
    std::function<void(Helper&, float)> command;
    std::function<bool(HelperTimedTest&)> acted;
  };
  const Case cases[] = {
      {"PlaySound", [](Helper& h, float d) { h.PlaySound("speaker", d); },
       [](HelperTimedTest& t) { return t.obj("speaker").require<AudioSource>().isPlaying(); }},
      {"StopSound", [](Helper& h, float d) { h.StopSound("looper", d); },
       [](HelperTimedTest& t) { return !t.obj("looper").require<AudioSource>().isPlaying(); }},
      {"PlayParticle", [](Helper& h, float d) { h.PlayParticle("sparks", d); },
       [](HelperTimedTest& t) { return t.obj("sparks").require<ParticleSystem>().isPlaying(); }},
      {"StopParticle (with its child system)", [](Helper& h, float d) { h.StopParticle("fountain", d); },
       [](HelperTimedTest& t) {
         // Both systems have to stop emitting, so a stop that reached the parent alone would fail
         // here.
         return !t.obj("fountain").require<ParticleSystem>().isEmitting() &&
                !t.obj("spray").require<ParticleSystem>().isEmitting();
       }},
      {"SetSortingOrder", [](Helper& h, float d) { h.SetSortingOrder("card", 7, d); },
       [](HelperTimedTest& t) { return t.obj("card").require<SpriteRenderer>().order == 7; }},
  };
  // For 0 and -1 the rule above holds if framesFor gives 1: no frame runs before the second check,
  // and the single frame after it must show the effect.
  for (const float delay : {0.5f, 0.0f, -1.0f}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " after " + std::to_string(delay) + " s");
      // Commands leave their mark on the scene, so each case needs a new one. With the old scene,
      // "card" would still have order 7 from the 0.5 s round and the 0 s round would fail its
      // first check.
      startScene(kTimedScene);
      c.command(helper(), delay);
      EXPECT_FALSE(c.acted(*this)) << "acted inside the call";
      frames(framesFor(delay) - 1);
      EXPECT_FALSE(c.acted(*this)) << "acted a frame early";
      frames(1);
      EXPECT_TRUE(c.acted(*this));
    }
  }
}

TEST_F(HelperTimedTest, ObjectIsLookedUpWhenTheDelayEnds) {
  // "sleeper" is inactive at the time of the call, so a lookup made here would be too early to
  // count on.
  helper().SetSortingOrder("sleeper", 9, 0.2f);
  frames(3);
  obj("sleeper").setActive(true);  // active by the time the wait ends
  frames(framesFor(0.2f));
  EXPECT_EQ(obj("sleeper").require<SpriteRenderer>().order, 9);
}

TEST_F(HelperTimedTest, MissingObjectEndsOnlyItsOwnCommand) {
  helper().SetSortingOrder("nobody", 3, 0.1f);
  helper().PlaySound("card", 0.1f);  // an object without an audio source
  helper().SetSortingOrder("card", 5, 0.1f);
  frames(framesFor(0.1f));
  EXPECT_EQ(obj("card").require<SpriteRenderer>().order, 5);
  EXPECT_TRUE(logged("missing"));
  // The two commands that failed must have ended as well, not stayed behind in the scheduler.
  EXPECT_EQ(Scheduler::get().routineCount(), 0u);
}

TEST_F(HelperTimedTest, TwoOrdersForOneObjectLeaveTheOneThatEndsLast) {
  // A second command does not cancel the first. The order becomes 9 after 0.2 s and then 3 after
  // 0.5 s, although 3 was asked for first.
  helper().SetSortingOrder("card", 3, 0.5f);
  helper().SetSortingOrder("card", 9, 0.2f);
  frames(framesFor(0.2f));
  EXPECT_EQ(obj("card").require<SpriteRenderer>().order, 9);
  frames(framesFor(0.5f));
  EXPECT_EQ(obj("card").require<SpriteRenderer>().order, 3);
}

TEST_F(HelperTimedTest, PlaySoundLeavesAPlayingSoundWhereItIs) {
  AudioSource& source = obj("once").require<AudioSource>();
  const double length = WavInfo::clipSeconds(source.clip);
  // The clip has to outlast the 0.4 s played before the command, or there would be no playing
  // sound to leave alone.
  ASSERT_GT(length, 0.5);
  source.Play();
  frames(framesFor(0.4f));
  helper().PlaySound("once", 0);
  // Runs just past the clip's natural end. A 2 s clip would get 0.4 s and then 1.6 s more;
  // restarted by the command, it would still have about 0.4 s to go.
  frames(framesFor(static_cast<float>(length) - 0.4f) + 1);
  EXPECT_FALSE(source.isPlaying()) << "a restarted clip would still be playing";
}

TEST_F(HelperTimedTest, StopOnSomethingNotPlayingChangesNothing) {
  helper().StopSound("speaker", 0);
  helper().StopParticle("sparks", 0);
  frames(1);
  EXPECT_FALSE(obj("speaker").require<AudioSource>().isPlaying());
  EXPECT_FALSE(obj("sparks").require<ParticleSystem>().isPlaying());
  // Something that is merely stopped is not reported; the log entry is for an absent object or
  // part.
  EXPECT_FALSE(logged("missing"));
}

TEST_F(EffectsTest, InstanceIsTheFirstHelperToWakeAndReadsAsNoneOnceItsSceneIsGone) {
  Helper::Instance = {};
  startScene(R"({"name": "first", "components": [{"type": "Helper"}]},
                {"name": "second", "components": [{"type": "Helper"}]},
                {"name": "card", "sprite": {"image": "square"}})");
  ASSERT_TRUE(Helper::Instance);
  EXPECT_EQ(&Helper::Instance->object(), &obj("first"));
  Helper::Instance->SetSortingOrder("card", 4, 1);  // dropped with its scene

  startScene(R"({"name": "plain"})");
  EXPECT_FALSE(Helper::Instance) << "a destroyed Helper reads as none";
  frames(framesFor(1));
  // "card" does not exist in the plain scene, so a command that had outlived its own scene would
  // have logged here.
  EXPECT_FALSE(logged("missing"));

  // The handle is not emptied by hand this time: once it reads as none, the next Helper to wake
  // can take it.
  startScene(R"({"name": "third", "components": [{"type": "Helper"}]})");
  ASSERT_TRUE(Helper::Instance);
  EXPECT_EQ(&Helper::Instance->object(), &obj("third"));
}

}  // namespace
}  // namespace fb
