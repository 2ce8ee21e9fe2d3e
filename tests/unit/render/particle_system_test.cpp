/*
 * Drives particle systems by hand in steps of a sixtieth of a second and compares the live
 * particle count, positions and playing state with values worked out from rate, burst and
 * lifetime. Most tests build a bare scene, attach a preset emitter, change a few settings, call
 * Play and then step time. The last test lets the engine's own frames do the stepping instead.
 */
#include "platform/render/particle_system.hpp"

#include <gtest/gtest.h>

#include "platform/core/random.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_loader.hpp"
#include "support/engine_fixture.hpp"

namespace fb {
namespace {

constexpr float kStep = 1.0f / 60.0f;

// The small margin guards against t falling just short of the target through rounding, which would
// add one more step. 0.3 s comes to about 18 steps.
void run(ParticleSystem& ps, float seconds) {
  for (float t = 0; t < seconds - 1e-6f; t += kStep) ps.simulate(kStep);
}

// The returned reference belongs to the object, so it is valid only while the scene lives. With no
// lifetime spread every particle dies at 0.5 s, which makes the counts predictable. Tests adjust
// the settings before Play.
ParticleSystem& emitter(Object& o) {
  auto& ps = o.add<ParticleSystem>();
  ps.burst = 5;
  ps.rate = 60;
  ps.duration = 1;
  ps.looping = true;
  ps.lifetime = 0.5f;
  ps.lifetimeRandom = 0;
  return ps;
}

TEST(ParticleSystem, StopEndsEmissionAndLiveParticlesFinish) {
  Scene scene("s", -1);
  auto& ps = emitter(scene.create("fx"));
  ps.Play();
  run(ps, 0.3f);
  const size_t out = ps.particles().size();
  // The burst gives 5 and the rate adds about 60 * 0.3 = 18, all younger than 0.5 s.
  EXPECT_GT(out, 5u);
  ps.Stop();
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_EQ(ps.particles().size(), out);  // nothing vanishes at Stop
  run(ps, 0.1f);
  EXPECT_GT(ps.particles().size(), 0u);
  EXPECT_LE(ps.particles().size(), out);  // and nothing new comes
  run(ps, 0.5f);
  EXPECT_EQ(ps.particles().size(), 0u);  // every one lived its 0.5 s and died
}

TEST(ParticleSystem, PlayAndStopReachChildSystems) {
  Scene scene("s", -1);
  Object& root = scene.create("root");
  auto& a = emitter(root);
  Object& child = root.addChild(std::make_unique<Object>("child"));
  auto& b = emitter(child);
  Object& grandchild = child.addChild(std::make_unique<Object>("grandchild"));
  auto& c = emitter(grandchild);
  Object& sibling = scene.create("sibling");
  auto& d = emitter(sibling);
  a.Play();
  for (ParticleSystem* ps : {&a, &b, &c}) EXPECT_TRUE(ps->isPlaying());
  EXPECT_FALSE(d.isPlaying());
  // Stopping b also stops c below it but leaves its parent a alone.
  b.Stop();  // from the middle: its subtree only
  EXPECT_TRUE(a.isPlaying());
  EXPECT_FALSE(b.isPlaying());
  EXPECT_FALSE(c.isPlaying());
}

TEST(ParticleSystem, NonLoopingCycleEndsWhenTheLastParticleDies) {
  Scene scene("s", -1);
  auto& ps = emitter(scene.create("fx"));
  ps.looping = false;
  ps.rate = 0;
  ps.burst = 8;
  ps.duration = 0.2f;
  ps.Play();
  // The burst is born inside Play itself, before any step has run.
  EXPECT_EQ(ps.particles().size(), 8u);
  // 0.25 s is past the 0.2 s cycle but short of the 0.5 s lifetime. The next run brings the total
  // to 0.55 s, when all eight are dead.
  run(ps, 0.25f);
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_TRUE(ps.isPlaying());  // its particles are still out
  run(ps, 0.3f);
  EXPECT_EQ(ps.particles().size(), 0u);
  EXPECT_FALSE(ps.isPlaying());
  ps.Play();  // a finished burst plays again
  EXPECT_EQ(ps.particles().size(), 8u);
}

TEST(ParticleSystem, RateEmitsPerSecondAndLoopsRepeatTheBurst) {
  Scene scene("s", -1);
  auto& ps = emitter(scene.create("fx"));
  ps.burst = 10;
  ps.rate = 30;
  ps.lifetime = 10;
  ps.maxParticles = 1000;
  ps.Play();
  run(ps, 0.5f);
  EXPECT_NEAR(static_cast<double>(ps.particles().size()), 10 + 15, 1.0);
  // The total is now 1.05 s, so the rate has given about 31 and the burst has come twice. Nothing
  // has died, as particles live 10 s.
  run(ps, 0.55f);  // the second cycle starts with another burst
  EXPECT_NEAR(static_cast<double>(ps.particles().size()), 10 + 31 + 10, 2.0);
  // Another second would add about 30 by rate and a further burst, well past 55, so the cap must
  // hold the count there.
  ps.maxParticles = 55;
  run(ps, 1.0f);
  EXPECT_EQ(ps.particles().size(), 55u);
}

TEST(ParticleSystem, PlayOnALoopingSystemThatIsEmittingChangesNothing) {
  Scene scene("s", -1);
  auto& ps = emitter(scene.create("fx"));
  ps.Play();
  run(ps, 0.2f);
  const size_t before = ps.particles().size();
  ps.Play();
  EXPECT_EQ(ps.particles().size(), before);
}

TEST(ParticleSystem, GravityPullsDownAndWorldSpaceParticlesStayBehind) {
  Scene scene("s", -1);
  Object& o = scene.create("fx");
  o.setLocalPosition({1, 2, 0});
  auto& ps = o.add<ParticleSystem>();
  ps.burst = 1;
  ps.rate = 0;
  ps.speed = 0;
  ps.speedRandom = 0;
  ps.radius = 0;
  ps.gravity = 10;
  ps.lifetime = 5;
  ps.Play();
  ASSERT_EQ(ps.particles().size(), 1u);
  EXPECT_FLOAT_EQ(ps.particles()[0].position.x, 1.0f);  // born at the emitter, in world units
  // The emitter moves after the birth. Were positions relative to it, the particle would be
  // carried along to x = -3.
  o.setLocalPosition({-3, 0, 0});
  run(ps, 1.0f);
  EXPECT_NEAR(ps.particles()[0].position.x, 1.0f, 1e-5f);
  // The fall is 10 * 1 / 2 = 5 from a start at y = 2. The tolerance leaves room for the error of
  // stepping in sixtieths, which is around 0.08.
  EXPECT_NEAR(ps.particles()[0].position.y, 2.0f - 5.0f, 0.2f);  // about g t^2 / 2
}

TEST(ParticleSystem, NoiseNeverDrawsFromTheGameRandom) {
  Random::seed(5);
  Random::force(0.25);
  Scene scene("s", -1);
  auto& ps = emitter(scene.create("fx"));
  // The burst and some 30 particles from the rate give many chances to use up the forced value by
  // mistake.
  ps.burst = 50;
  ps.Play();
  run(ps, 0.5f);
  EXPECT_DOUBLE_EQ(Random::value(), 0.25);  // the forced draw still waits for the game
}

class ParticleSimulationTest : public test::EngineTest {};

TEST_F(ParticleSimulationTest, EveryEngineFrameAdvancesLiveSystemsOnce) {
  ASSERT_TRUE(enter("first"));
  Object& o = scene().create("fx");
  auto& ps = emitter(o);
  // With no rate, the first particle comes from the burst, so its age equals the time since Play.
  ps.rate = 0;
  ps.lifetime = 10;
  ps.Play();
  frames(3);
  ASSERT_FALSE(ps.particles().empty());
  // Three steps make 0.05 s. A system stepped twice a frame would show 0.1 s.
  EXPECT_NEAR(ps.particles()[0].age, 3 * kStep, 1e-5f);  // one step a frame
  o.setActive(false);  // switched off: its particles go with it
  frames(1);
  EXPECT_TRUE(ps.particles().empty());
  EXPECT_FALSE(ps.isPlaying());
}

}  // namespace
}  // namespace fb
