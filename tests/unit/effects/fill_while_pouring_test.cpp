#include "effects/fill_while_pouring.hpp"

#include <gtest/gtest.h>

#include "effects_fixture.hpp"
#include "platform/render/particle_system.hpp"

namespace fb {
namespace {

using test::EffectsTest;

// A cream layer, empty, that fills in one second of pouring from a bottle's stream.
class FillWhilePouringTest : public EffectsTest {
 public:
  void SetUp() override {
    EffectsTest::SetUp();
    startScene(R"({"name": "bottle", "children": [{"name": "stream", "particles": {"looping": true, "rate": 10}}]},
      {"name": "cream", "scale": [1, 0], "components": [{"type": "FillWhilePouring",
        "fields": {"stream": "bottle/stream", "to": [1, 1], "seconds": 1}}]})");
  }
  ParticleSystem& stream() { return obj("stream").require<ParticleSystem>(); }
  float level() { return obj("cream").localScale().y; }
};

TEST_F(FillWhilePouringTest, RisesOnlyWhileTheStreamPoursAndStopsWhenFull) {
  frames(30);
  EXPECT_FLOAT_EQ(level(), 0);  // nothing poured yet
  stream().Play();
  frames(30);
  EXPECT_NEAR(level(), 0.5f, 0.02f);
  stream().Stop();
  frames(30);
  EXPECT_NEAR(level(), 0.5f, 0.02f);  // stays where it got to
  EXPECT_FLOAT_EQ(obj("cream").localScale().x, 1);
  stream().Play();
  frames(90);
  EXPECT_FLOAT_EQ(level(), 1);  // a second pour goes on from there, and no further than full
}

}  // namespace
}  // namespace fb
