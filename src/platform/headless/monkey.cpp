/*
 * Plays random gestures through a callback that runs one frame at a time. Each round picks a start
 * point, mostly on something pressable, then a tap, drag, hold, back key or nothing, then a short
 * pause. Every frame goes through step, which counts down the shared budget, so a gesture that
 * outlasts it is cut short. All draws come from the monkey's own generator, so adding or
 * reordering one changes the rest of a seeded run.
 */
#include "platform/headless/monkey.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_manager.hpp"
#include "platform/input/button.hpp"
#include "platform/input/pointer_dispatch.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/render/camera.hpp"

namespace fb {
namespace {

// Measures from the world origin, the centre of the view here; points exactly on the edge are out.
bool inView(Vec3 p) { return std::fabs(p.x) < Camera::kHalfWidth && std::fabs(p.y) < Camera::kHalfHeight; }

// Where a press on o lands: its collider's centre, else its position.
Vec3 pressPoint(const Object& o) {
  if (const auto* collider = o.get<Collider2D>()) return collider->worldCenter();
  return o.position();
}

}  // namespace

int Monkey::between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

float Monkey::chance() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_); }

Vec3 Monkey::anyPoint() {
  std::uniform_real_distribution<float> x(-Camera::kHalfWidth, Camera::kHalfWidth);
  std::uniform_real_distribution<float> y(-Camera::kHalfHeight, Camera::kHalfHeight);
  return {x(rng_), y(rng_), 0.0f};
}

bool Monkey::aimedPoint(Vec3& out) {
  // Positions only: the objects may be gone a frame later.
  std::vector<Vec3> points;
  auto collect = [&](Object& o) {
    if (!PointerDispatch::hitTestable(o)) return true;
    const auto* button = o.get<Button>();
    // A collider without a button remains a candidate; only a button that is present but inactive
    // or disabled rules its object out.
    if (button && !button->isActiveAndEnabled()) return true;
    const Vec3 p = pressPoint(o);
    if (inView(p)) points.push_back(p);
    return true;
  };
  auto& scenes = SceneManager::get();
  if (Scene* s = scenes.currentOrNull()) s->visit(collect);
  scenes.survivors().visit(collect);
  // between needs lo <= hi, so an empty list must leave before the draw below.
  if (points.empty()) return false;
  out = points[static_cast<size_t>(between(0, static_cast<int>(points.size()) - 1))];
  return true;
}

// Runs before each round and once at the end, so a scene that comes and goes within one round is
// not listed.
void Monkey::noteScene() {
  const Scene* s = SceneManager::get().currentOrNull();
  if (!s) return;
  if (std::find(stats_.scenes.begin(), stats_.scenes.end(), s->name()) == stats_.scenes.end()) {
    stats_.scenes.push_back(s->name());
  }
}

void Monkey::step(Vec3 at, bool down, bool back) {
  if (left_ <= 0) return;
  (*frame_)(at, down, back);
  --left_;
  ++stats_.frames;
}

void Monkey::run(int frames, const Frame& frame) {
  // Points at the caller's function, so it is valid only during this call and is cleared at the
  // end.
  frame_ = &frame;
  left_ = frames;
  Vec3 last = anyPoint();
  while (left_ > 0) {
    noteScene();
    Vec3 start;
    // Tries to aim in 85 of 100 rounds; with nothing pressable in view it falls back to a random
    // point and is not counted as aimed.
    const bool aimed = chance() < 0.85f && aimedPoint(start);
    if (!aimed) start = anyPoint();
    if (aimed) ++stats_.aimed;
    const float kind = chance();
    if (kind < 0.6f) {  // tap: down one frame, up the next
      ++stats_.taps;
      step(start, true, false);
      step(start, false, false);
    } else if (kind < 0.75f) {  // drag to anywhere over a few frames
      ++stats_.drags;
      // Half of the drags end where the previous round started.
      const Vec3 end = chance() < 0.5f ? anyPoint() : last;
      const int n = between(2, 30);
      // Includes both ends: with n = 2 the pointer is held at 0, 0.5 and 1 of the way, three
      // frames, and released in a fourth.
      for (int i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        step(start + (end - start) * t, true, false);
      }
      step(end, false, false);
    } else if (kind < 0.92f) {  // hold in place
      ++stats_.holds;
      for (int i = between(10, 90); i > 0; --i) step(start, true, false);
      step(start, false, false);
    } else if (kind < 0.95f) {  // back key: rare, or scenes are left before they are played
      ++stats_.backKeys;
      for (int i = between(1, 3); i > 0; --i) step(last, false, true);
    }
    last = start;
    for (int i = between(0, 12); i > 0; --i) step(last, false, false);  // let tweens and loads run
  }
  noteScene();
  frame_ = nullptr;
}

std::string Monkey::summary() const {
  std::string scenes;
  for (const auto& s : stats_.scenes) scenes += (scenes.empty() ? "" : ", ") + s;
  return "monkey: " + std::to_string(stats_.frames) + " frames, " + std::to_string(stats_.taps) + " taps, " +
         std::to_string(stats_.drags) + " drags, " + std::to_string(stats_.holds) + " holds, " +
         std::to_string(stats_.backKeys) + " back keys, " + std::to_string(stats_.aimed) +
         " aimed at pressable objects; scenes: " + scenes;
}

}  // namespace fb
