/*
 * Drives a bowl's mixing animation through its whole life: starting, stopping, flipping, and
 * handing over to a second bowl. StartAnimation repeats at a fixed interval, and each repetition
 * shows the next image and advances a counter towards the length of the list. CompleteAnimation
 * acts only once that counter has reached the limit, which is why the hand-over tests use an empty
 * list. The tests read private progress through the type's field table, and read running motions
 * from the tween system.
 */
#include "effects/bowl_mixing_animation.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "effects/drag.hpp"
#include "effects/indicator_effects.hpp"
#include "effects/scale_btn_effect.hpp"
#include "effects_fixture.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/registry.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace fb {
namespace {

using test::EffectsTest;
using test::expectNear;

// The frames text is pasted in as raw JSON, so it must be a complete array. "stage" sits at y =
// -1, which makes local and world positions of its children differ; the expected tween ends below
// depend on that.
std::string bowlScene(const std::string& frames) {
  return R"(
  {"name": "mixer", "components": [{"type": "BowlMixingAnimation", "fields":
     {"animArray": )" +
         frames + R"(, "waitInSeconds": 0.5, "NameOfSprite": "frame"}}]},
  {"name": "s_mixer", "audio": {"clip": "pop", "loop": true, "playOnAwake": true}},
  {"name": "stage", "position": [0, -1], "children": [
    {"name": "bowl", "position": [0.5, 0], "collider2d": {"box": [1, 1]},
     "components": [{"type": "Drag"}, {"type": "IndicatorEffects"}],
     "children": [{"name": "frame", "sprite": {"image": "effects/bowl", "alpha": 0}}]},
    {"name": "bowl_1", "position": [4, 0], "scale": [1.5, 2], "collider2d": {"box": [1, 1]}},
    {"name": "mold", "position": [1, 0.5]}]},
  {"name": "out", "position": [1, 2], "collider2d": {"box": [1, 1]}, "components": [{"type": "Drag"}]},
  {"name": "in", "position": [5, 5]}
)";
}
const char* kThreeFrames = R"(["effects/mix_0", "effects/mix_1", "effects/mix_2"])";

class BowlMixingTest : public EffectsTest {
 public:
  void start(const char* frameList = kThreeFrames) { startScene(bowlScene(frameList)); }
  BowlMixingAnimation& anim() { return obj("mixer").require<BowlMixingAnimation>(); }
  // Reads a field by its name through the type information and returns it as text, so expectations
  // compare with strings such as "true" or "3".
  std::string field(const char* name) { return anim().typeInfo()->field(name)->show(anim()); }
  const SpriteRenderer& frameSprite() { return obj("frame").require<SpriteRenderer>(); }
  void complete() { anim().CompleteAnimation("out", "in", 2, -1, 0.8f); }
};

TEST_F(BowlMixingTest, SceneStartSetsTheCounters) {
  start();
  // Flag is true while a start is allowed; StartAnimation turns it false and StopAnimation turns
  // it back.
  EXPECT_EQ(field("Flag"), "true");
  EXPECT_EQ(field("counterOfLimit"), "0");
  EXPECT_EQ(field("limit"), "3");
}

// Frame i comes (i + 1) intervals after StartAnimation; each frame's flip is on from 0.5 s
// to 1 s after it, so with an interval of 0.5 s the flips of neighbouring frames overlap.
TEST_F(BowlMixingTest, FramesAndFlipsFollowTheInterval) {
  start();
  anim().StartAnimation();
  struct Step {
    int at;  // frames after StartAnimation (30 per interval)
    const char* sprite;
    bool flipped;
    int shown;
  };
  // Image 0 comes at frame 30 and its flip lasts from 60 to 90; image 1 flips from 90 to 120 and
  // image 2 from 120 to 150. Joined together they keep the sprite flipped from 60 until 150, with
  // no gap at 90 or 120. The counter stays at 3 although the repetition goes on.
  const Step steps[] = {
      {29, "bowl", false, 0},  {30, "mix_0", false, 1},  {59, "mix_0", false, 1},
      {60, "mix_1", true, 2},  {90, "mix_2", true, 3},   {120, "mix_2", true, 3},
      {149, "mix_2", true, 3}, {150, "mix_2", false, 3}, {240, "mix_2", false, 3},
  };
  int at = 0;
  for (const auto& s : steps) {
    SCOPED_TRACE("frame " + std::to_string(s.at));
    frames(s.at - at);
    at = s.at;
    EXPECT_EQ(frameSprite().sprite.stem(), s.sprite);
    EXPECT_EQ(frameSprite().flipX, s.flipped);
    EXPECT_EQ(field("counterOfLimit"), std::to_string(s.shown));
  }
  EXPECT_FLOAT_EQ(frameSprite().alpha(), 1) << "faded in over 0.5 s";
  EXPECT_EQ(Scheduler::get().invokeCount(), 1u) << "the repetition runs on until stopped";
  anim().StopAnimation();
  // The cancelled repetition is counted as gone only after a frame has run.
  frames(1);
  EXPECT_EQ(Scheduler::get().invokeCount(), 0u);
}

TEST_F(BowlMixingTest, SecondStartDoesNothingAndStopKeepsTheCounter) {
  start();
  anim().StartAnimation();
  anim().StartAnimation();
  EXPECT_EQ(Scheduler::get().invokeCount(), 1u);
  EXPECT_EQ(field("Flag"), "false");
  frames(framesFor(0.5f));
  anim().StopAnimation();
  EXPECT_EQ(field("Flag"), "true");
  frames(framesFor(1));
  EXPECT_EQ(field("counterOfLimit"), "1") << "stopped";
  anim().StartAnimation();
  // 29 frames after the restart the old image must still be there. The wait begins anew, and the
  // kept counter of 1 makes mix_1 the next image instead of mix_0.
  frames(framesFor(0.5f) - 1);
  EXPECT_EQ(frameSprite().sprite.stem(), "mix_0");
  frames(1);
  EXPECT_EQ(frameSprite().sprite.stem(), "mix_1") << "the next frame, one fresh interval later";
}

TEST_F(BowlMixingTest, ShakeLayerFlipsWithoutAFrame) {
  start();
  // Called directly, without StartAnimation, so the flip on at 0.5 s and off at 1 s is seen apart
  // from any change of image.
  anim().ShakeLayer();
  frames(framesFor(0.5f));
  EXPECT_TRUE(frameSprite().flipX);
  frames(framesFor(0.5f));
  EXPECT_FALSE(frameSprite().flipX);
  EXPECT_EQ(frameSprite().sprite.stem(), "bowl");
}

TEST_F(BowlMixingTest, CompleteBeforeTheLastFrameDoesNothingAtAll) {
  start();
  anim().StartAnimation();
  // After 60 frames two of the three images have been shown, one short of the limit. Killing the
  // tweens StartAnimation left makes a count of 0 prove that CompleteAnimation added none.
  frames(framesFor(1));
  TweenSystem::get().killAll();
  complete();
  frames(1);
  EXPECT_EQ(TweenSystem::get().count(), 0u);
  EXPECT_TRUE(obj("s_mixer").require<AudioSource>().isPlaying());
  EXPECT_NE(obj("out").get<Drag>(), nullptr);
  EXPECT_NE(obj("bowl").get<Drag>(), nullptr);
}

// The hand-over: what CompleteAnimation starts and removes at once, and what the end of
// the 1 s slide of "bowl_1" attaches.
TEST_F(BowlMixingTest, CompleteHandsOverFromBowlToBowl1) {
  start("[]");  // no frames: every frame has been shown from the start
  complete();
  frames(1);
  EXPECT_EQ(obj("out").get<Drag>(), nullptr);
  EXPECT_EQ(obj("bowl").get<Drag>(), nullptr);
  EXPECT_EQ(obj("bowl").get<IndicatorEffects>(), nullptr);
  EXPECT_FALSE(obj("s_mixer").require<AudioSource>().isPlaying());
  struct Case {
    const char* object;
    TweenKind kind;
    Vec3 end;
    float duration;
    Ease ease;
    bool completion;
  };
  // "out" keeps its own y of 2 and leaves to x = -10, while "in" goes to the point passed to
  // complete(). Those two use the 0.8 s argument; the bowls slide for 1 s whatever is passed. Only
  // the slide of "bowl_1" carries a completion, which does the attaching checked further down.
  const Case cases[] = {
      {"out", TweenKind::Move, {-10, 2, 0}, 0.8f, kDefaultEase, false},
      {"in", TweenKind::Move, {2, -1, 0}, 0.8f, kDefaultEase, false},
      {"bowl_1", TweenKind::LocalMoveX, {-1.7f, 0, 0}, 1, kDefaultEase, true},
      {"bowl", TweenKind::LocalMoveX, {-10.7f, 0, 0}, 1, Ease::OutBack, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.object);
    const auto all = TweenSystem::get().tweensOf(obj(c.object));
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].kind, c.kind);
    expectNear(all[0].end, c.end);
    EXPECT_FLOAT_EQ(all[0].duration, c.duration);
    EXPECT_EQ(all[0].ease, c.ease);
    EXPECT_EQ(all[0].hasCompletion, c.completion);
    EXPECT_EQ(all[0].loops, 1);
    EXPECT_FLOAT_EQ(all[0].delay, 0);
    EXPECT_TRUE(all[0].id.empty());
  }

  // One frame has already run, so 58 more make 59, the last frame before the 60-frame slide ends.
  // The single frame after it must bring all the attachments at once.
  frames(framesFor(1) - 2);
  EXPECT_EQ(obj("bowl_1").get<Drag>(), nullptr) << "not before the slide has ended";
  EXPECT_EQ(obj("bowl_1").get<ScaleBtnEffect>(), nullptr);
  frames(1);
  EXPECT_NE(obj("bowl_1").get<Drag>(), nullptr);
  EXPECT_NE(obj("bowl_1").get<ScaleBtnEffect>(), nullptr);
  EXPECT_NE(obj("mold").get<IndicatorEffects>(), nullptr);
  expectNear(obj("bowl").localScale(), {0, 0, 0});
  expectNear(obj("bowl_1").localPosition(), {-1.7f, 0, 0});

  frames(1);  // the added components start
  // The target is the object's own scale plus 0.1 in width and height: 1.5 to 1.6 and 2 to 2.1.
  // The axes mask leaves out z, so its 0 is not compared.
  test::expectArgTweens(
      obj("bowl_1"),
      {{ArgTweenKind::ScaleTo, {1.6f, 2.1f, 0}, 0b011, 0.5f, 0, ArgEase::easeOutElastic, ArgLoop::pingPong}});
  EXPECT_EQ(obj("bowl_1").require<ScaleBtnEffect>().pulse().isActive(), true);
  // The move is in world space: "mold" at local y 0.5 under the stage at -1 is at world y -0.5,
  // and 0.2 lower gives -0.7.
  test::expectArgTweens(obj("mold"),
                        {{ArgTweenKind::MoveTo, {1, -0.7f, 0}, 0b111, 0.3f, 0, ArgEase::easeOutSine, ArgLoop::pingPong},
                         {ArgTweenKind::RotateTo, {0, 0, 0}, 0b100, 0.5f, 0, ArgEase::linear, ArgLoop::pingPong}});
}

TEST_F(BowlMixingTest, CompleteEndsAtAMissingObject) {
  start("[]");
  // The empty list opens the limit check, so it is the lookup of "nobody" that ends the call,
  // before the sound is stopped or a tween is made.
  anim().CompleteAnimation("nobody", "in", 2, -1, 0.8f);
  frames(1);
  EXPECT_TRUE(logged("missing"));
  EXPECT_TRUE(obj("s_mixer").require<AudioSource>().isPlaying()) << "later steps do not happen";
  EXPECT_EQ(TweenSystem::get().count(), 0u);
}

TEST_F(BowlMixingTest, EmptyListNeverChangesTheSprite) {
  start("[]");
  anim().StartAnimation();
  // Four intervals pass without an image to show; neither the sprite nor its flip may be touched.
  frames(framesFor(2));
  EXPECT_EQ(frameSprite().sprite.stem(), "bowl");
  EXPECT_FALSE(frameSprite().flipX);
}

}  // namespace
}  // namespace fb
