#include "platform/input/stick_repeat.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace fb {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The frames (from 0) at which a stick held at `axis` for `frames` frames steps, and which way.
std::vector<std::pair<int, int>> steps(float axis, int frames) {
  StickRepeat stick;
  std::vector<std::pair<int, int>> out;
  for (int f = 0; f < frames; ++f) {
    if (const int s = stick.update(axis, kFrame)) out.emplace_back(f, s);
  }
  return out;
}

TEST(StickRepeat, TheDeadZoneGivesNothing) {
  for (float axis : {0.0f, 0.2f, -0.3f, 0.49f, -0.49f}) EXPECT_TRUE(steps(axis, 120).empty()) << axis;
}

TEST(StickRepeat, HeldOverItStepsAtOnceThenAfterTheFirstDelayThenAtTheRepeatRate) {
  // 0.4 s is 24 frames, 0.15 s is 9.
  using Steps = std::vector<std::pair<int, int>>;
  EXPECT_EQ(steps(0.8f, 50), (Steps{{0, 1}, {24, 1}, {33, 1}, {42, 1}}));
  EXPECT_EQ(steps(-1.0f, 30), (Steps{{0, -1}, {24, -1}}));
}

TEST(StickRepeat, BackToRestAndOutAgainStepsAgainAtOnce) {
  StickRepeat stick;
  EXPECT_EQ(stick.update(0.9f, kFrame), 1);
  EXPECT_EQ(stick.update(0.9f, kFrame), 0);
  EXPECT_EQ(stick.update(0.1f, kFrame), 0);
  EXPECT_EQ(stick.update(0.9f, kFrame), 1);
  EXPECT_EQ(stick.update(-0.9f, kFrame), -1) << "straight across to the other side";
}

}  // namespace
}  // namespace fb
