/*
 * Checks that a StartBinding calls the operation named by its strings once, when its object
 * starts, and logs a line if it can't. Probe's counter records the calls. The first test runs a
 * table of targets, arguments and failures; the second delays the start by keeping the object
 * inactive.
 */
#include "platform/input/start_binding.hpp"

#include <gtest/gtest.h>

#include "platform/core/log.hpp"
#include "support/engine_fixture.hpp"
#include "support/probe.hpp"

namespace fb {
namespace {

using test::EngineTest;

TEST_F(EngineTest, StartBindingCallsItsOperationOnceWhenTheSceneStarts) {
  struct Case {
    const char* component;
    const char* operation;
    Arg arg;
    bool onOtherObject;
    int counter;      // of the probe that should be reached
    const char* log;  // a line expected when nothing could be called
  };
  const Case cases[] = {
      {"Probe", "bump", {}, false, 1, nullptr},
      {"Probe", "bumpBy", 4, false, 4, nullptr},
      {"Probe", "bumpBy", 5, true, 5, nullptr},
      {"Probe", "nothing", {}, false, 0, "has no operation \"nothing\""},
      {"Probe", "bumpBy", std::string("four"), false, 0, "Probe.bumpBy: argument \"four\" does not fit"},
      {"Button", "bump", {}, false, 0, "no Button on"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.component) + "." + c.operation);
    ASSERT_TRUE(enter("first"));
    Log::clear();
    Object& other = scene().create("other");
    Probe& far = other.add<Probe>();
    Object& self = scene().create("self");
    Probe& near = self.add<Probe>();
    StartBinding& binding = self.add<StartBinding>();
    binding.component = c.component;
    binding.operation = c.operation;
    binding.arg = c.arg;
    // Without a target the binding looks for the component on its own object, so "near" is the
    // probe reached.
    if (c.onOtherObject) binding.target = &other;
    EXPECT_EQ(near.counter + far.counter, 0) << "nothing before the start phase";
    // Three frames expose a repeated call: bumpBy 4 would reach 12 instead of 4.
    frames(3);
    EXPECT_EQ((c.onOtherObject ? far : near).counter, c.counter) << "once, not every frame";
    EXPECT_EQ((c.onOtherObject ? near : far).counter, 0);
    if (c.log) {
      EXPECT_TRUE(Log::contains(c.log));
    }
    // Drops this case's objects, so the next one starts with new probes at zero.
    SceneManager::get().reset();
  }
}

TEST_F(EngineTest, StartBindingOnAnInactiveObjectWaitsUntilItIsActivated) {
  ASSERT_TRUE(enter("first"));
  Object& self = scene().create("self");
  // Switched off before the components are added, so neither can start in the two frames that
  // follow.
  self.setActive(false);
  Probe& probe = self.add<Probe>();
  StartBinding& binding = self.add<StartBinding>();
  binding.component = "Probe";
  binding.operation = "bump";
  frames(2);
  EXPECT_EQ(probe.counter, 0);
  self.setActive(true);
  frames(2);
  EXPECT_EQ(probe.counter, 1);
}

}  // namespace
}  // namespace fb
