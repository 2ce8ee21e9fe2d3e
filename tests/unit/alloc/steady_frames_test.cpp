// Every scene the game ships, run headless: once it has settled, a frame allocates nothing
// on the heap. The scenes come from the manifest, so a scene added to it is checked too.
// This program replaces the global operator new to count; the counter only reads what
// happens inside engine frames.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/assets.hpp"
#include "platform/core/manifest.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/input/focus_navigation.hpp"
#include "platform/input/input.hpp"
#include "platform/input/nav_keys.hpp"
#include "platform/render/camera.hpp"
#include "platform/services/adverts.hpp"
#include "platform/services/links.hpp"
#include "support/engine_fixture.hpp"

namespace {
std::atomic<long long> gAllocations{0};
}

// GCC cannot see that these replacements pair malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return operator new(size);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

namespace fb::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Frames a scene gets to settle after it is entered (starts, intro tweens and routines,
// lists growing to their size, caches filling, a scene prepared ahead built), then frames
// run in all. A scene that hands over to another one is measured on in the next scene once
// that one has settled.
constexpr int kSettle = 300;
constexpr int kRun = 900;

// Every scene of the manifest: the scene order, then the extra scenes.
std::vector<std::string> shippedScenes() {
  std::string error;
  auto m = loadManifest(FB_SOURCE_DIR "/assets/game.json", error);
  if (!m) return {"<no manifest: " + error + ">"};
  std::vector<std::string> names = m->sceneOrder;
  names.insert(names.end(), m->extraScenes.begin(), m->extraScenes.end());
  return names;
}

class SteadyFrames : public EngineTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Assets::get().setRoots({FB_SOURCE_DIR "/assets", FB_BUILD_ASSETS});
    std::string error;
    auto m = loadManifest(FB_SOURCE_DIR "/assets/game.json", error);
    ASSERT_TRUE(m) << error;
    SceneManager::get().setManifest(*m);
    Adverts::set(&adverts);
    LinkOpener::set(&links);
  }
  void TearDown() override {
    EngineTest::TearDown();
    Adverts::set(nullptr);
    LinkOpener::set(nullptr);
  }

  struct Count {
    long long allocations = 0;
    int frames = 0;  // settled frames measured
  };

  Count run(const std::string& name) {
    Count c;
    if (!enter(name)) return c;
    const Scene* scene = SceneManager::get().currentOrNull();
    int settle = kSettle;
    for (int f = 0; f < kRun; ++f) {
      const long long before = gAllocations.load(std::memory_order_relaxed);
      engine->frame(kFrame);
      const long long spent = gAllocations.load(std::memory_order_relaxed) - before;
      // A scene prepared ahead (the loading screen, while a scene that hands off is shown)
      // is read on a worker and built in a later frame, as a load is.
      const bool building = !SceneManager::get().preparing().empty() && !SceneManager::get().prepared();
      // Headless frames take no time: the worker is given some to read in.
      if (building) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      if (SceneManager::get().currentOrNull() != scene || SceneManager::get().hasPending() || building) {
        scene = SceneManager::get().currentOrNull();
        settle = kSettle;
        continue;
      }
      if (settle > 0) {
        --settle;
        continue;
      }
      c.allocations += spent;
      ++c.frames;
    }
    return c;
  }

  /// Frames until a scene prepared ahead (the menu prepares the loading screen) is read
  /// and built, then kSettle more: what the test measures comes after that work.
  void settle() {
    // The scene's start (the frame after entering) is what asks for the preparation.
    for (int f = 0; f < kSettle; ++f) engine->frame(kFrame);
    for (int f = 0; f < 5000 && !SceneManager::get().preparing().empty() && !SceneManager::get().prepared(); ++f) {
      engine->frame(kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (int f = 0; f < kSettle; ++f) engine->frame(kFrame);
  }

  RecordingAdverts adverts;
  RecordingLinkOpener links;
};

TEST_P(SteadyFrames, AllocatesNothingOnceSettled) {
  const Count c = run(GetParam());
  ASSERT_GT(c.frames, 0) << GetParam() << " was not entered or never settled";
  EXPECT_EQ(c.allocations, 0) << c.allocations << " heap allocations in " << c.frames << " settled frames";
}

INSTANTIATE_TEST_SUITE_P(Shipped, SteadyFrames, ::testing::ValuesIn(shippedScenes()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

// A control held, dragged off and let go (a cancel, so the scene stays): its squash and
// spring back allocate nothing either. The first press fills the hit test's caches, so
// the second one is measured.
TEST_F(SteadyFrames, AHeldControlAllocatesNothing) {
  ASSERT_TRUE(enter("MainMenu"));
  settle();
  Object* play = SceneManager::get().current().findAny("play_btn");
  ASSERT_TRUE(play && play->activeInHierarchy());
  const Vec3 own = play->localScale();
  auto frameWith = [&](Vec3 world, bool down) {
    Input::setPointer(Camera::worldToScreen(world), down);
    const long long before = gAllocations.load(std::memory_order_relaxed);
    engine->frame(kFrame);
    return gAllocations.load(std::memory_order_relaxed) - before;
  };
  auto holdAndCancel = [&] {
    long long spent = 0;
    for (int f = 0; f < 30; ++f) spent += frameWith(play->position(), true);
    EXPECT_LT(play->localScale().x, own.x) << "held";
    for (int f = 0; f < 10; ++f) spent += frameWith({2.5f, -1, 0}, true);
    for (int f = 0; f < 30; ++f) spent += frameWith({2.5f, -1, 0}, false);
    EXPECT_EQ(play->localScale(), own) << "sprung back";
    return spent;
  };
  holdAndCancel();
  EXPECT_EQ(holdAndCancel(), 0);
}

// The keyboard focus shown and still (the ring following its control, the controls
// gathered every frame) allocates nothing once the ring exists; the first key press
// makes it and fills the lists.
TEST_F(SteadyFrames, AShownFocusRingAllocatesNothing) {
  ASSERT_TRUE(enter("MainMenu"));
  settle();
  NavKeys::set(NavKey::Next, true);
  engine->frame(kFrame);
  NavKeys::set(NavKey::Next, false);
  for (int f = 0; f < kSettle; ++f) engine->frame(kFrame);
  ASSERT_NE(FocusNavigation::get().focused(), nullptr);
  const long long before = gAllocations.load(std::memory_order_relaxed);
  for (int f = 0; f < 60; ++f) engine->frame(kFrame);
  EXPECT_EQ(gAllocations.load(std::memory_order_relaxed) - before, 0);
  EXPECT_NE(FocusNavigation::get().focused(), nullptr) << "still shown";
}

// The counter is the one in use: an allocation between two reads is seen.
TEST(AllocationCounter, SeesAnAllocation) {
  const long long before = gAllocations.load(std::memory_order_relaxed);
  auto* kept = new std::vector<int>(100);
  const long long spent = gAllocations.load(std::memory_order_relaxed) - before;
  delete kept;
  EXPECT_GE(spent, 1);
}

}  // namespace
}  // namespace fb::test
