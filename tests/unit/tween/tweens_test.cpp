/*
 * Runs tweens on real objects one frame at a time and compares the resulting transforms, sprite
 * colours and callbacks with values worked out by hand. Expected values assume 60 frames a second,
 * plus one opening frame that shows the start value, so 1 + 30 frames is the middle of a
 * one-second tween. Tweens live in the shared TweenSystem, which is why table-driven tests clear
 * it between rows. Linear easing is set wherever a midpoint is checked, since another curve would
 * shift it.
 */
#include "platform/tween/tweens.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/core/missing.hpp"
#include "platform/core/random.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "tween_fixture.hpp"

namespace fb {
namespace {

using test::expectVec;
using test::TweenTest;

// Each kind drives its own property to its end value; the halfway value shows the kind
// writes the right property in the right space (a parent at (10, 0) rotated by 90 degrees
// and scaled by 2 separates world from local).
TEST_F(TweenTest, EachKindDrivesItsPropertyToItsEnd) {
  struct Case {
    const char* name;
    std::function<Tween(Object&)> start;
    // Reads back in the space the tween is meant to drive, so a world tween that wrote local
    // values would miss its row's numbers.
    std::function<Vec3(const Object&)> read;
    Vec3 half;
    Vec3 end;
  };
  auto local = [](const Object& o) { return o.localPosition(); };
  auto world = [](const Object& o) { return o.position(); };
  const Case cases[] = {
      {"move",
       [](Object& o) {
         return tweens::move(o, {10, 4, 0}, 1);
       },
       world,
       {10, 3, 0},
       {10, 4, 0}},
      {"localMove",
       [](Object& o) {
         return tweens::localMove(o, {2, 0, 0}, 1);
       },
       local,
       {1.5f, 0, 0},
       {2, 0, 0}},
      {"localMoveX", [](Object& o) { return tweens::localMoveX(o, 3, 1); }, local, {2, 0, 0}, {3, 0, 0}},
      {"localMoveY", [](Object& o) { return tweens::localMoveY(o, -1, 1); }, local, {1, -0.5f, 0}, {1, -1, 0}},
      {"scale",
       [](Object& o) {
         return tweens::scale(o, {0, 3, 1}, 1);
       },
       [](const Object& o) { return o.localScale(); },
       {0.5f, 2, 1},
       {0, 3, 1}},
      {"rotate",
       [](Object& o) { return tweens::rotate(o, 170, 1); },
       [](const Object& o) {
         // Both angles are checked: the parent adds 90 degrees, so turning from world 90 to 170
         // passes 130 halfway, while the local angle goes from 0 through 40 to 80.
         return Vec3{o.rotation(), o.localRotation(), 0};
       },
       {130, 40, 0},
       {170, 80, 0}},
      {"localRotate",
       [](Object& o) { return tweens::localRotate(o, 20, 1); },
       [](const Object& o) {
         return Vec3{o.localRotation(), 0, 0};
       },
       {10, 0, 0},
       {20, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TweenSystem::get().killAll();
    Object& parent = make("parent", {10, 0, 0});
    parent.setLocalRotation(90);
    parent.setLocalScale({2, 2, 1});
    Object& o = parent.addChild(std::make_unique<Object>("o"));
    // The parent scales (1, 0) to (2, 0), turns it to (0, 2) and shifts it by 10 in x. A world
    // move to y = 4 is therefore at y = 3 halfway.
    o.setLocalPosition({1, 0, 0});  // world (10, 2)
    c.start(o).ease(Ease::Linear);
    frames(1 + 30);
    expectVec(c.read(o), c.half, 1e-3f);
    frames(30);
    expectVec(c.read(o), c.end, 1e-3f);
    destroy(parent);
  }
}

TEST_F(TweenTest, OneAxisMovesLeaveTheOtherAxesToOthers) {
  Object& o = make("o", {0, 1, 2});
  tweens::localMoveX(o, 4, 1).ease(Ease::Linear);
  frames(1 + 30);
  // Written mid-tween: a tween that stored the whole starting vector would put back y = 1 and z =
  // 2 on its next frame.
  o.setLocalPosition({o.localPosition().x, 7, 8});  // someone else moves y and z
  frames(30);
  expectVec(o.localPosition(), {4, 7, 8});
}

TEST_F(TweenTest, RotationModesChooseTheirWayRound) {
  struct Case {
    const char* name;
    float startAngle;
    float end;
    RotateMode mode;
    int loops;
    float half;   // angle read back halfway through the first loop (world, unwrapped)
    float final;  // angle at the end
  };
  // Worked midpoints: 350 to 10 starts from -10 and passes 0; 10 to 300 starts from 370 and passes
  // 335; 390 is read as 30 and passes 195. Add treats 180 as an amount, so two incremental loops
  // from 15 pass 105 and finish at 15 + 360 = 375.
  const Case cases[] = {
      // The shorter way starts from the equivalent of the start angle next to the end angle,
      // so it ends exactly on the end angle.
      {"shortest across 0", 350, 10, RotateMode::Shortest, 1, 0, 10},
      {"shortest backwards", 10, 300, RotateMode::Shortest, 1, 335, 300},
      {"direct full turn", 0, 360, RotateMode::Direct, 1, 180, 360},
      {"direct reads the angle in [0, 360)", 390, 360, RotateMode::Direct, 1, 195, 360},
      {"direct towards negative", 30, -270, RotateMode::Direct, 1, -120, -270},
      {"add spins twice incrementally", 15, 180, RotateMode::Add, 2, 105, 375},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TweenSystem::get().killAll();
    Object& o = make("o");
    o.setLocalRotation(c.startAngle);
    tweens::rotate(o, c.end, 1, c.mode).ease(Ease::Linear).loops(c.loops, LoopType::Incremental);
    frames(1 + 30);
    EXPECT_NEAR(o.rotation(), c.half, 1e-3f);
    // Runs half a second beyond the last loop, so this also checks that the angle stays put after
    // the end.
    frames(60 * c.loops);
    EXPECT_NEAR(o.rotation(), c.final, 1e-3f);
    destroy(o);
  }
}

TEST_F(TweenTest, JumpReachesItsPeakAboveThePathAndLandsOnTheEnd) {
  struct Case {
    int jumps;
    float at;  // fraction of the duration
    Vec3 expected;
  };
  // Height follows a parabola, 4 * 3 * t * (1 - t) within a jump: a quarter of the way gives 2.25
  // and the middle gives 3. With two jumps, 0.25 and 0.75 are the peaks and 0.5 is the landing
  // between them, while x advances evenly throughout.
  const Case cases[] = {
      {1, 0.5f, {1, 3, 0}},     {1, 0.25f, {0.5f, 2.25f, 0}}, {1, 1, {2, 0, 0}},
      {2, 0.25f, {0.5f, 3, 0}}, {2, 0.5f, {1, 0, 0}},         {2, 0.75f, {1.5f, 3, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.jumps) + " jumps at " + std::to_string(c.at));
    TweenSystem::get().killAll();
    Object& o = make("o");
    tweens::localJump(o, {2, 0, 0}, 3, c.jumps, 1).ease(Ease::Linear);
    frames(1 + static_cast<int>(std::lround(60 * c.at)));
    expectVec(o.localPosition(), c.expected, 1e-3f);
    destroy(o);
  }
}

TEST_F(TweenTest, WorldJumpWithDefaultEasePeaksAtItsPowerOverTheLine) {
  Object& parent = make("parent", {0, -1, 0});
  Object& o = parent.addChild(std::make_unique<Object>("o"));
  bool landed = false;
  tweens::jump(o, {2, -5, 0}, 7, 1, 1.5f).onComplete([&] { landed = true; });
  float arc = 0;  // height above the straight path from (0, -1) to (2, -5)
  // 91 frames are the opening one plus 90 for the 1.5 seconds, just enough to land.
  for (int i = 0; i < 91; ++i) {
    frames(1);
    const Vec3 p = o.position();
    // The line's height is derived from the current x rather than from time, so the measurement
    // holds for whatever default ease is in force. At x = 1 the line is at -3, so a full-height
    // jump is at y = 4 there.
    arc = std::max(arc, p.y - (-1 - 4 * (p.x / 2)));
  }
  EXPECT_TRUE(landed);
  expectVec(o.position(), {2, -5, 0});
  EXPECT_NEAR(arc, 7, 0.01f);
}

TEST_F(TweenTest, ShakeMovesWithinItsStrengthAndReturnsToTheStart) {
  for (TweenKind kind : {TweenKind::ShakePosition, TweenKind::ShakeScale}) {
    SCOPED_TRACE(std::string(kindName(kind)));
    Object& o = make("o", {1, 2, 3});
    o.setLocalScale({1, 1, 1});
    auto read = [&] { return kind == TweenKind::ShakePosition ? o.localPosition() : o.localScale(); };
    const Vec3 start = read();
    bool done = false;
    Tween t = kind == TweenKind::ShakePosition ? tweens::shakePosition(o, 0.5f, 0.3f, 20, 90)
                                               : tweens::shakeScale(o, 0.5f, 0.3f, 20, 90);
    t.onComplete([&] { done = true; });
    float farthest = 0;
    for (int i = 0; i < 31; ++i) {
      frames(1);
      const Vec3 d = read() - start;
      EXPECT_EQ(d.z, 0.0f);
      farthest = std::max(farthest, std::hypot(d.x, d.y));
    }
    EXPECT_TRUE(done);
    // Exact equality is intended: the last frame must restore the start value itself, with no
    // rounding residue from added offsets.
    EXPECT_EQ(read(), start);
    EXPECT_GT(farthest, 0.1f);
    // Strength limits x and y separately, so a diagonal offset can reach 0.3 times the square root
    // of 2, about 0.424. The lower bound above rules out a shake that never moves.
    EXPECT_LE(farthest, 0.3f * std::sqrt(2.0f) + 1e-4f);
    destroy(o);
  }
}

TEST_F(TweenTest, ShakeOfNoDurationShowsNoMovementAndSnappingRounds) {
  Object& o = make("o", {1, 2, 0});
  tweens::shakePosition(o, 0, 0.5f, 0, 0);
  frames(1);
  expectVec(o.localPosition(), {1, 2, 0}, 0);
  tweens::shakePosition(o, 1, 3.0f, 10, 90, true);
  for (int i = 0; i < 61; ++i) {
    // The start is at whole coordinates, so snapped positions must be whole on every frame,
    // including the final return.
    frames(1);
    const Vec3 p = o.localPosition();
    EXPECT_EQ(p.x, std::round(p.x));
    EXPECT_EQ(p.y, std::round(p.y));
  }
  expectVec(o.localPosition(), {1, 2, 0}, 0);
}

TEST_F(TweenTest, ShakeNeverDrawsFromTheGameRandom) {
  Random::seed(42);
  const double first = Random::value();
  // Reseeding rewinds the sequence. If a shake took even one number from it, the next draw would
  // be the second value instead of the first.
  Random::seed(42);
  Object& o = make("o");
  tweens::shakePosition(o, 0.5f, 1, 10, 90);
  tweens::shakeScale(o, 0.5f, 1, 10, 90);
  frames(31);
  EXPECT_EQ(Random::value(), first);
}

TEST_F(TweenTest, FadeDrivesTheSpriteAlpha) {
  Object& o = make("o");
  SpriteRenderer& sprite = o.add<SpriteRenderer>();
  sprite.color = {0.2f, 0.4f, 0.6f, 1};
  tweens::fade(o, 0, 3).ease(Ease::Linear);
  frames(1 + 90);
  EXPECT_NEAR(sprite.color.a, 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(sprite.color.r, 0.2f);
  frames(90);
  EXPECT_FLOAT_EQ(sprite.color.a, 0);
  // A finished tween must also leave the object's list, not merely stop changing the alpha.
  EXPECT_EQ(TweenSystem::get().tweensOf(o).size(), 0u);
  Object& bare = make("bare");
  // Without a sprite renderer there is no alpha to drive, so the call throws at once instead of
  // waiting for the first frame.
  EXPECT_THROW(tweens::fade(bare, 0, 1), Missing);
}

TEST_F(TweenTest, FadeEndsSilentlyWhenItsSpriteGoes) {
  Object& o = make("o");
  SpriteRenderer& sprite = o.add<SpriteRenderer>();
  bool done = false;
  tweens::fade(sprite, 0, 1).onComplete([&] { done = true; });
  EXPECT_EQ(TweenSystem::get().tweensOf(o).size(), 1u);  // listed under the sprite's object
  // Destroyed before any frame has run; the 61 frames that follow would have completed the
  // one-second fade, so a callback that still fired would show up here.
  destroy(o);
  frames(61);
  EXPECT_FALSE(done);
  EXPECT_EQ(TweenSystem::get().count(), 0u);
}

}  // namespace
}  // namespace fb
