#include "platform/sdl/slow_frame_report.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/core/log.hpp"
#include "support/engine_fixture.hpp"

namespace fb {
namespace {

// A system that takes as long as it is told, in one phase.
class Busy : public FrameSystem {
 public:
  void run(float) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
  int ms = 0;
};

class SlowFrameReportTest : public test::EngineTest {};

TEST_F(SlowFrameReportTest, AFrameOverTheThresholdIsLoggedWithThePhaseItsTimeWentTo) {
  Busy busy;
  engine->addSystem(Phase::Tweens, busy);
  SlowFrameReport report(30);
  report.attach(*engine);
  report.frameStarts();
  engine->frame(1.0f / 60);
  EXPECT_EQ(report.reported(), 0u);  // a quick frame says nothing
  busy.ms = 45;
  report.frameStarts();
  engine->frame(1.0f / 60);
  EXPECT_EQ(report.reported(), 1u);
  EXPECT_TRUE(Log::contains("a slow frame: "));
  EXPECT_TRUE(Log::contains(" ms (tweens "));  // the time went to the tweens phase alone
  engine->frame(1.0f / 60);  // a frame not started through the report is not timed
  EXPECT_EQ(report.reported(), 1u);
  report.detach(*engine);
  engine->removeSystem(busy);
}

}  // namespace
}  // namespace fb
