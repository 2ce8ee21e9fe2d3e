#include "platform/core/scene_manager.hpp"

#include <chrono>

#include "platform/core/image_info.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"

namespace fb {

SceneManager& SceneManager::get() {
  static SceneManager* m = new SceneManager;  // never destroyed, see Scheduler::get
  return *m;
}

Scene& SceneManager::current() const {
  if (!current_) throw Missing("current scene");
  return *current_;
}

namespace {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
// The browser build has no threads: the file is read when the load is due, which keeps
// the two-frame timing.
constexpr std::launch kReadPolicy = std::launch::deferred;
#else
constexpr std::launch kReadPolicy = std::launch::async;
#endif
}  // namespace

bool SceneManager::request(std::string_view name, bool async) {
  const std::string scene(name);
  if (!manifest_.knows(scene)) {
    Log::error("scene \"" + scene + "\" is not in the game's scene list; load ignored");
    return false;
  }
  Pending p;
  p.name = scene;
  p.async = async;
  const int index = manifest_.indexOf(scene);
  if (async) {
    // Read and checked off the main thread; it replaces the scene two frames on, so the
    // leaving scene runs at least one whole frame more than with an immediate load.
    p.readyFrame = Time::frame() + 2;
    // A scene being prepared is read once, by its preparation.
    if (!preparation_ || preparation_->name != scene) p.result = std::async(kReadPolicy, [scene, index] { return readScene(scene, index); });
  } else {
    p.readyFrame = Time::frame() + 1;
  }
  pending_ = std::move(p);
  return true;
}

bool SceneManager::load(std::string_view name) { return request(name, false); }
bool SceneManager::loadAsync(std::string_view name) { return request(name, true); }

bool SceneManager::loadIndex(int index) {
  if (index < 0 || index >= static_cast<int>(manifest_.sceneOrder.size())) {
    Log::error("no scene at index " + std::to_string(index) + " of the scene order; load ignored");
    return false;
  }
  return request(manifest_.sceneOrder[static_cast<size_t>(index)], false);
}

bool SceneManager::prepare(std::string_view name) {
  const std::string scene(name);
  if (!manifest_.knows(scene)) {
    Log::error("scene \"" + scene + "\" is not in the game's scene list; not prepared");
    return false;
  }
  if (preparation_ && preparation_->name == scene) return true;
  Preparation p;
  p.name = scene;
  const int index = manifest_.indexOf(scene);
  p.reading = std::async(kReadPolicy, [scene, index] { return readScene(scene, index); });
  preparation_ = std::move(p);
  return true;
}

void SceneManager::advancePreparation() {
  if (!preparation_ || preparation_->scene) return;
  Preparation& p = *preparation_;
  if (!p.result) {
    // A deferred read (no threads) runs here, a frame before the scene is built: the two
    // costs fall in separate frames.
    const bool deferred = p.reading.wait_for(std::chrono::seconds(0)) == std::future_status::deferred;
    if (deferred || p.reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready) p.result = p.reading.get();
    return;
  }
  if (p.result->ok()) p.scene = buildScene(*p.result);
}

std::optional<SceneManager::Preparation> SceneManager::takePreparation(const std::string& name) {
  std::optional<Preparation> p = std::move(preparation_);
  preparation_.reset();
  if (!p || p->name != name) return std::nullopt;
  if (!p->result) p->result = p->reading.get();
  return p;
}

bool SceneManager::applyPending() {
  advancePreparation();
  if (!pending_ || Time::frame() < pending_->readyFrame) return false;
  Pending p = std::move(*pending_);
  pending_.reset();
  if (std::optional<Preparation> ready = takePreparation(p.name)) {
    return enterBuilt(std::move(*ready->result), std::move(ready->scene));
  }
  LoadResult result = p.result.valid() ? p.result.get() : readScene(p.name, manifest_.indexOf(p.name));
  return enter(std::move(result));
}

bool SceneManager::enterNow(std::string_view name) {
  const std::string scene(name);
  if (!manifest_.knows(scene)) {
    Log::error("scene \"" + scene + "\" is not in the game's scene list");
    return false;
  }
  pending_.reset();
  preparation_.reset();
  return enter(readScene(scene, manifest_.indexOf(scene)));
}

bool SceneManager::enter(LoadResult result) { return enterBuilt(std::move(result), nullptr); }

bool SceneManager::enterBuilt(LoadResult result, std::unique_ptr<Scene> built) {
  if (!result.ok()) {
    ++failedLoads_;
    for (const auto& e : result.errors) Log::error(e);
    Log::error("scene \"" + result.sceneName + "\" not entered: " + std::to_string(result.errors.size()) +
              (result.errors.size() == 1 ? " error" : " errors"));
    return false;
  }
  // Survivors move out before the old scene goes, so they never see its destruction.
  if (current_) {
    while (true) {
      Object* keep = nullptr;
      for (const auto& r : current_->roots()) {
        if (r->keptAcrossLoads()) {
          keep = r.get();
          break;
        }
      }
      if (!keep) break;
      survivors_.addRoot(current_->detach(*keep));
    }
    current_.reset();
  }
  reportImageProblems(result.images);  // once per file; the scene goes on without them
  current_ = built ? std::move(built) : buildScene(result);
  current_->setFallback(&survivors_);
  survivors_.wakeAll();
  current_->wakeAll();
  // Survivors marked while the new scene woke move over in the next load.
  return true;
}

void SceneManager::reset() {
  pending_.reset();
  preparation_.reset();
  current_.reset();
  while (!survivors_.roots().empty()) survivors_.detach(*survivors_.roots().front());
}

}  // namespace fb
