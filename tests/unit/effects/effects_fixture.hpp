#pragma once
// Effects tests: a fresh engine, both tween systems emptied, and scenes written inline as
// the JSON list of their objects. Images come from the game's own art.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "effects/helper.hpp"
#include "platform/argtween/arg_tween_system.hpp"
#include "platform/core/scene_loader.hpp"
#include "platform/tween/tween_system.hpp"
#include "support/engine_fixture.hpp"

namespace fb::test {

class EffectsTest : public EngineTest {
 public:  // case tables call these through a reference to the test
  void SetUp() override {
    EngineTest::SetUp();
    Log::setQuiet(true);
    TweenSystem::get().killAll();
    ArgTweenSystem::get().stopAll();
  }
  void TearDown() override {
    TweenSystem::get().killAll();
    ArgTweenSystem::get().stopAll();
    EngineTest::TearDown();
    Log::setQuiet(false);
  }

  /// Enters a scene made of these objects (a JSON list body) and runs its first frame, in
  /// which the components start.
  void startScene(const std::string& objects, int startFrames = 1) {
    LoadResult r = readSceneText("inline.json", "{\"objects\": [" + objects + "]}", "inline", -1);
    std::string errors;
    for (const auto& e : r.errors) errors += e + "\n";
    ASSERT_TRUE(r.ok()) << errors;
    ASSERT_TRUE(SceneManager::get().enter(std::move(r)));
    frames(startFrames);
  }
  Object& obj(const std::string& name) {
    Object* o = scene().findAny(name);
    if (!o) throw Missing("test object " + name);
    return *o;
  }
  /// Frames in which a wait of `seconds` begun between frames ends (at least one).
  static int framesFor(float seconds) {
    const int n = static_cast<int>(std::ceil(seconds * 60.0f - 1e-3f));
    return n < 1 ? 1 : n;
  }
  bool logged(const std::string& text) const { return Log::contains(text); }
};

inline void expectNear(Vec3 actual, Vec3 expected, float tol = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

/// What an argument-table tween should be running (duration 0: not checked).
struct ArgExpect {
  ArgTweenKind kind;
  Vec3 end;
  uint8_t axes;  // bit 0 x, bit 1 y, bit 2 z
  float duration;
  float speed;
  ArgEase ease;
  ArgLoop loop;
};

inline void expectArgTween(const ArgTweenInfo& t, const ArgExpect& e) {
  EXPECT_EQ(argKindName(t.kind), argKindName(e.kind));
  EXPECT_EQ(t.axes, e.axes);
  for (int i = 0; i < 3; ++i) {
    if (e.axes & (1 << i)) {
      EXPECT_NEAR(t.end[i], e.end[i], 1e-3f) << "axis " << i;
    }
  }
  EXPECT_NEAR(t.duration, e.duration, 1e-3f);
  EXPECT_FLOAT_EQ(t.speed, e.speed);
  EXPECT_EQ(argEaseName(t.ease), argEaseName(e.ease));
  EXPECT_EQ(argLoopName(t.loop), argLoopName(e.loop));
  EXPECT_FALSE(t.isLocal);
  EXPECT_FLOAT_EQ(t.delay, 0);
}

/// The argument-table tweens of an object checked against a list, oldest first.
inline void expectArgTweens(const Object& o, const std::vector<ArgExpect>& expected) {
  const auto actual = ArgTweenSystem::get().tweensOf(o);
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE("argument-table tween " + std::to_string(i));
    expectArgTween(actual[i], expected[i]);
  }
}

}  // namespace fb::test
