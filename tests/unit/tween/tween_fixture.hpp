#pragma once
// Shared set-up for property tween tests: a clean tween system, the log cleared, and
// objects that live outside any scene (tweens only need their transforms).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/log.hpp"
#include "platform/core/object.hpp"
#include "platform/tween/tween_system.hpp"

namespace fb::test {

inline constexpr float kFrame = 1.0f / 60.0f;

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TweenSystem::get().killAll();
    TweenSystem::get().seedShakes(7);
    Log::clear();
  }
  void TearDown() override { TweenSystem::get().killAll(); }

  /// A root object outside any scene.
  Object& make(const std::string& name, Vec3 position = {0, 0, 0}) {
    owned_.push_back(std::make_unique<Object>(name));
    owned_.back()->setLocalPosition(position);
    return *owned_.back();
  }
  /// Destroys an object made by make().
  void destroy(Object& object) {
    std::erase_if(owned_, [&](const auto& o) { return o.get() == &object; });
  }
  /// Runs the tween phase of n frames of 1/60 s.
  void frames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) TweenSystem::get().run(dt);
  }

 private:
  std::vector<std::unique_ptr<Object>> owned_;
};

inline void expectVec(Vec3 actual, Vec3 expected, float tol = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

}  // namespace fb::test
