#pragma once
// SceneManager: which scene is current, which objects survive, and pending loads.
// Loads never replace the scene inside the call that asks for them:
//   load / loadIndex   the scene is replaced at the start of the next frame.
//   loadAsync          the file is read and checked on a worker thread while the current
//                      scene keeps running (handlers, input, routines); it replaces the
//                      current scene at the start of the second frame after the call.
// A scene that fails to load is not entered: the error is logged and the current scene
// goes on. A later request replaces an earlier pending one.
//   prepare            ahead of a load (a loading screen's target): the file is read and
//                      checked (on a worker thread where there are threads, else in the
//                      frame after the call) and, in the frame after that, built without
//                      waking. The current scene is not touched. A load of that name enters
//                      the prepared scene instead of reading the file again; a load of any
//                      other scene drops it. Errors found while preparing are reported by
//                      the load, as for a scene read at the load.
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/manifest.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_loader.hpp"

namespace fb {

class SceneManager {
 public:
  static SceneManager& get();

  void setManifest(Manifest manifest) { manifest_ = std::move(manifest); }
  const Manifest& manifest() const { return manifest_; }

  /// Asks for an immediate load by name. False (and a log line) for a name the manifest
  /// does not know.
  bool load(std::string_view name);
  /// Asks for an immediate load by index in the scene order. False when out of range.
  bool loadIndex(int index);
  /// Asks for an asynchronous load by name.
  bool loadAsync(std::string_view name);

  /// Starts preparing the scene name (one at a time: a new name drops the last). False
  /// (and a log line) for a name the manifest does not know.
  bool prepare(std::string_view name);
  /// The prepared scene once it is built (not woken, no fallback), for the window to make
  /// its pictures ahead; nullptr before then and when none is asked for.
  const Scene* prepared() const { return preparation_ ? preparation_->scene.get() : nullptr; }
  /// The name being prepared; empty when none.
  std::string_view preparing() const { return preparation_ ? std::string_view(preparation_->name) : ""; }
  /// Takes a preparation one step on (its file read, then its scene built); engine only,
  /// once a frame before a pending load is applied.
  void advancePreparation();

  /// The current scene; throws Missing before the first scene was entered.
  Scene& current() const;
  Scene* currentOrNull() const { return current_.get(); }
  /// Objects kept across loads.
  Scene& survivors() { return survivors_; }

  /// Applies a pending load whose time has come; engine only. Returns true when the
  /// scene was replaced.
  bool applyPending();
  /// Loads, builds and enters a scene at once (start-up, tests). False on failure.
  bool enterNow(std::string_view name);
  /// Builds and enters a scene read elsewhere (tests, benchmarks). False on errors.
  bool enter(LoadResult result);
  /// Drops the current scene and survivors; engine only.
  void reset();
  bool hasPending() const { return pending_.has_value(); }
  /// How many loads so far found errors and left the current scene in place.
  int failedLoads() const { return failedLoads_; }

 private:
  struct Pending {
    std::string name;
    bool async = false;
    uint64_t readyFrame = 0;
    std::future<LoadResult> result;
  };
  struct Preparation {
    std::string name;
    std::future<LoadResult> reading;
    std::optional<LoadResult> result;  // once read
    std::unique_ptr<Scene> scene;      // once built (only from a result without errors)
  };
  bool request(std::string_view name, bool async);
  /// The preparation of name, read now when it is not yet; dropped whatever its name.
  std::optional<Preparation> takePreparation(const std::string& name);
  bool enterBuilt(LoadResult result, std::unique_ptr<Scene> built);

  Manifest manifest_;
  std::unique_ptr<Scene> current_;
  Scene survivors_{"survivors", -1};
  std::optional<Pending> pending_;
  std::optional<Preparation> preparation_;
  int failedLoads_ = 0;
};

}  // namespace fb
