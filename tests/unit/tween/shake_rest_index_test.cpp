#include "platform/tween/shake_rest_index.hpp"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <utility>

namespace fb {
namespace {

TEST(ShakeRestIndex, LaterShakesOfOnePropertyShareTheFirstRestValue) {
  ShakeRestIndex index;
  const HandleId a{7, 1};
  EXPECT_EQ(index.join(a, TweenKind::ShakePosition, {1, 2, 0}), Vec3(1, 2, 0));
  EXPECT_EQ(index.join(a, TweenKind::ShakePosition, {1.3f, 2.1f, 0}), Vec3(1, 2, 0));  // mid-shake value ignored
  EXPECT_EQ(index.join(a, TweenKind::ShakeScale, {3, 3, 1}), Vec3(3, 3, 1));           // another property
  EXPECT_EQ(index.join({7, 2}, TweenKind::ShakePosition, {5, 5, 0}), Vec3(5, 5, 0));   // another generation
  index.leave(a, TweenKind::ShakePosition);
  // One of the two still runs: a third joins them.
  EXPECT_EQ(index.join(a, TweenKind::ShakePosition, {9, 9, 0}), Vec3(1, 2, 0));
  index.leave(a, TweenKind::ShakePosition);
  index.leave(a, TweenKind::ShakePosition);
  // None left: the next one rests where the property is.
  EXPECT_EQ(index.join(a, TweenKind::ShakePosition, {9, 9, 0}), Vec3(9, 9, 0));
}

// Many properties joining and leaving in a random order, growing and shrinking the table
// through collisions and back-shifts, against a plain map.
TEST(ShakeRestIndex, AgreesWithAMapUnderRandomJoinsAndLeaves) {
  ShakeRestIndex index;
  std::map<std::pair<uint32_t, int>, std::pair<int, Vec3>> model;
  std::mt19937 random(5);
  for (int step = 0; step < 20000; ++step) {
    const uint32_t subject = 1 + random() % 300;
    const TweenKind kind = random() % 2 ? TweenKind::ShakePosition : TweenKind::ShakeScale;
    const auto key = std::make_pair(subject, static_cast<int>(kind));
    auto it = model.find(key);
    if (it != model.end() && random() % 2) {
      index.leave({subject, 1}, kind);
      if (--it->second.first == 0) model.erase(it);
      continue;
    }
    const Vec3 current{static_cast<float>(step), 0, 0};
    const Vec3 rest = index.join({subject, 1}, kind, current);
    if (it == model.end()) {
      ASSERT_EQ(rest, current) << step;
      model[key] = {1, current};
    } else {
      ASSERT_EQ(rest, it->second.second) << step;
      ++it->second.first;
    }
    ASSERT_EQ(index.size(), model.size()) << step;
  }
}

}  // namespace
}  // namespace fb
