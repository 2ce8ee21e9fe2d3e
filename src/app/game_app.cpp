/*
 * Carries a run from its parsed options to an exit code. The manifest is loaded first, because the
 * scene names, the content check and the first scene all depend on it; then the run either checks
 * the content and ends, or picks a backend, opens the store in the save folder and plays headless
 * or in a window. Both kinds of run share the scene manager, the store and the seeded random
 * source. Code 2 marks an option or script that cannot be used, 1 a failure in the content or the
 * run.
 */
#include "app/game_app.hpp"

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/art_bounds.hpp"
#include "app/contrast_check.hpp"
#include "app/glass_layout_check.hpp"
#include "app/text_check.hpp"
#include "flow/game_manager.hpp"
#include "platform/core/assets.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/record_fields.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/engine.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/headless/scenario_runner.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/photo.hpp"
#include "platform/render/screenshot.hpp"
#include "platform/sdl/asset_check.hpp"
#include "platform/sdl/desktop.hpp"
#include "platform/services/application.hpp"
#include "platform/services/store.hpp"
#include "platform/text/language_choice.hpp"
#ifdef __EMSCRIPTEN__
#include "platform/web/web_backend.hpp"
#else
#include "platform/sdl/desktop_backend.hpp"
#endif

namespace fb {
namespace {

// Needs a game.json under one of the roots; a folder given in the options is listed ahead of the
// one beside the program. False means the reason has been logged and no manifest was set.
bool setUpContent(const Options& options) {
  std::vector<std::filesystem::path> roots;
  if (!options.assets.empty()) roots.emplace_back(options.assets);
  if (auto own = Assets::besideExecutable()) roots.push_back(*own);
  Assets::get().setRoots(roots);
  auto manifestPath = Assets::get().file("game.json");
  if (!manifestPath) {
    Log::error("no assets/game.json found next to the program");
    return false;
  }
  std::string error;
  auto manifest = loadManifest(manifestPath->string(), error);
  if (!manifest) {
    Log::error(error);
    return false;
  }
  // Must come before the move below, which may leave the manifest's strings empty.
  Application::setIdentifier(manifest->appId);
  SceneManager::get().setManifest(std::move(*manifest));
  return true;
}

/// The backend of a window run: the one place the build's target picks it.
Backend& windowBackend() {
#ifdef __EMSCRIPTEN__
  // Static, since a reference to it is returned. It is built on the first call, so a headless run
  // never constructs it.
  static WebBackend backend;
#else
  static DesktopBackend backend;
#endif
  return backend;
}

std::string prefsFolder(const Options& options, Backend& backend) {
  return options.prefs.empty() ? backend.saveFolder() : options.prefs;
}

/// Every scene that can be opened by name, in the order, then the extra scenes.
std::string knownScenes(const Manifest& m) {
  std::string names;
  for (const auto* list : {&m.sceneOrder, &m.extraScenes}) {
    for (const auto& name : *list) names += (names.empty() ? "" : ", ") + name;
  }
  return names;
}

// Without a scene option the manifest's order must hold at least one name, since front() on an
// empty list is undefined.
std::string firstScene(const Options& options) {
  return options.scene.empty() ? SceneManager::get().manifest().sceneOrder.front() : options.scene;
}

int runScript(Engine& engine, const Options& options, HeadlessServices services) {
  std::error_code ec;
  // On some systems a folder opens as a stream without error and only reading it fails, which
  // would end in the misleading message about having no commands.
  if (std::filesystem::is_directory(options.script, ec)) {
    Log::error(options.script + ": is a folder, not a script");
    return 2;
  }
  std::ifstream in(options.script);
  if (!in) {
    Log::error(options.script + ": cannot be read");
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::vector<ScriptLine> lines;
  std::string error;
  if (!parseScript(text.str(), lines, error, options.defines)) {
    Log::error(options.script + ": " + error);
    return 2;
  }
  if (lines.empty()) {
    // A run that checks nothing must not pass as if it had.
    Log::error(options.script + ": has no commands");
    return 2;
  }
  ScenarioRunner runner(engine, std::move(services));
  return runner.run(lines, options.script);
}

int runHeadless(const Options& options, HeadlessBackend& backend) {
  // 540 by 960 is exactly 9:16, the shape of the camera's own area.
  Camera::setWindowSize(540, 960);
  Engine engine;
  if (!SceneManager::get().enterNow(firstScene(options))) return 1;
  // Holds pointers into the backend's recordings, so the backend must outlive the runner; runGame
  // keeps it static.
  HeadlessServices services{&backend.recordedAdverts(), &backend.recordedLinks(), &backend.recordedAnnouncer(),
                            options.screenshots};
  // A script decides the length of its run itself: the frame count and the last.png picture below
  // apply only without one.
  if (!options.script.empty()) return runScript(engine, options, services);
  ScenarioRunner runner(engine, services);
  // A negative count means none was given and becomes one frame; an explicit 0 stays 0.
  runner.frames(options.frames < 0 ? 1 : options.frames);
  if (!options.screenshots.empty()) {
    std::string error;
    if (!saveScreenshot((std::filesystem::path(options.screenshots) / "last.png").string(), error)) {
      Log::error("screenshot: " + error);
      return 1;
    }
  }
  return 0;
}

int runWindowed(const Options& options, Backend& backend) {
  // Static: in the browser the frames go on after this function has unwound, and that
  // unwinding runs destructors (WebAssembly exceptions), so nothing the frames use may be
  // a local here.
  static std::unique_ptr<Engine> engine;
  // The engine must exist before the backend is attached to it.
  engine = std::make_unique<Engine>();
  backend.attach(*engine);
  DesktopOptions desktop;
  // Entered once the window and the sound device are open: the startup music starts on
  // waking and must start on the device, not on the silent clock.
  desktop.enterFirstScene = [scene = firstScene(options)] { return SceneManager::get().enterNow(scene); };
  desktop.screenshotDir = options.screenshots;
  // Here a negative count becomes 0, unlike the headless run, where it becomes 1.
  desktop.maxFrames = options.frames < 0 ? 0 : options.frames;
  const int code = runDesktop(desktop, backend);
  // Destroyed now if the frames have ended with the run; otherwise it is left alive, because later
  // frames still use it.
  if (!backend.framesOutliveRun()) engine.reset();
  return code;
}

}  // namespace

// Returns the number of problems, 0 when there are none, and prints each on its own line. The
// manifest must already be set.
int checkContent() {
  const Manifest& m = SceneManager::get().manifest();
  std::vector<std::string> scenes = m.sceneOrder;
  scenes.insert(scenes.end(), m.extraScenes.begin(), m.extraScenes.end());
  int errors = 0;
  std::vector<LoadResult> read;
  for (const auto& name : scenes) {
    LoadResult r = readScene(name, m.indexOf(name));
    for (const auto& e : r.errors) std::printf("%s\n", e.c_str());
    errors += static_cast<int>(r.errors.size());
    // This check and the next return nothing for a scene that failed to read, so such a scene adds
    // just its read errors here.
    for (const auto& e : artBoundsProblems(r)) {
      std::printf("%s\n", e.c_str());
      ++errors;
    }
    for (const auto& e : backdropProblems(r)) {
      std::printf("%s\n", e.c_str());
      ++errors;
    }
    // Moved only after the checks above have used it. The checks below take the whole list, so
    // they wait until each scene has been read.
    read.push_back(std::move(r));
  }
  for (const auto& e : checkGlassLayout(read)) {
    std::printf("%s\n", e.c_str());
    ++errors;
  }
  for (const auto& e : contrastProblems(read)) {
    std::printf("%s\n", e.c_str());
    ++errors;
  }
  for (const auto& e : textProblems(read)) {
    std::printf("%s\n", e.c_str());
    ++errors;
  }
  for (const auto& e : AssetCheck::problems(read)) {
    std::printf("%s\n", e.c_str());
    ++errors;
  }
  std::printf("content: %zu scenes checked, %d errors\n", scenes.size(), errors);
  return errors;
}

void installRecordFields() {
  // Static because its address is handed over and must stay valid after this function returns.
  static const RecordFields fields = RecordFields::of<GameManager>(&GameManager::Instance);
  RecordFields::install(&fields);
}

int runGame(const Options& options) {
  Log::setLevel(options.logLevel);
  installRecordFields();
  if (!setUpContent(options)) return 1;
  // Tested after the manifest is loaded, as the known names come from there.
  if (!options.scene.empty() && !SceneManager::get().manifest().knows(options.scene)) {
    Log::error("unknown scene \"" + options.scene +
               "\"; the scenes are: " + knownScenes(SceneManager::get().manifest()));
    return 2;
  }
  // Comes before any folder is made or the store opened, so a check leaves no saves behind. The
  // count is folded to 0 or 1 because many systems keep only the low 8 bits of an exit code: 256
  // errors would read as success.
  if (options.checkContent) return checkContent() == 0 ? 0 : 1;
  if (!options.screenshots.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(options.screenshots, ec);
    // Only the error code is tested: create_directories also returns false when the folder already
    // exists, which is fine here.
    if (ec) {
      Log::error("--screenshots " + options.screenshots + ": cannot create the folder (" + ec.message() + ")");
      return 2;
    }
  }
  std::string prefsProblem;
  if (!options.prefs.empty() && !Store::prepareFolder(options.prefs, prefsProblem)) {
    Log::error("--prefs " + options.prefs + ": " + prefsProblem);
    return 2;
  }
  // Seeded before any scene is entered, so scene code that draws numbers starts from the given
  // seed.
  Random::seed(options.seed);
  static HeadlessBackend headless;
  headless.setScreenshotFolder(options.screenshots);
  Backend& backend = options.headless ? headless : windowBackend();
  // Without a folder in the options the chosen backend names it, so the backend is picked first;
  // the store and the backend then get the same folder.
  const std::string saveFolder = prefsFolder(options, backend);
  Store::get().open(saveFolder);
  LanguageChoice::start(options.lang);
  backend.install(saveFolder);
  const int code = options.headless ? runHeadless(options, headless) : runWindowed(options, backend);
  SceneManager::get().reset();
  return code;
}

}  // namespace fb
