#include "platform/headless/scenario_runner.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/record_fields.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/engine.hpp"
#include "platform/headless/monkey.hpp"
#include "platform/input/input.hpp"
#include "platform/input/pointer_dispatch.hpp"
#include "platform/lookup/bindings.hpp"
#include "platform/lookup/target.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/screenshot.hpp"

namespace fb {

float parseNumber(const std::string& word);
bool parseBool(const std::string& word);

namespace {

// Bounds of scenario numbers: a count or a span past these is a typing mistake, and a
// value cast to int past INT_MAX would not run at all.
constexpr double kMaxFrames = 10'000'000;  // about 46 hours of game time
constexpr double kMaxSeconds = kMaxFrames / 60;

int parseCount(const std::string& word) {
  const double v = parseNumber(word);
  if (v < 0 || v > kMaxFrames || std::floor(v) != v) {
    throw ScriptError("\"" + word + "\" is not a whole number from 0 to 10000000");
  }
  return static_cast<int>(v);
}

float parseSeconds(const std::string& word) {
  const float v = parseNumber(word);
  if (v < 0 || v > kMaxSeconds) throw ScriptError("\"" + word + "\" is not a number of seconds from 0 to 166666");
  return v;
}

// The failure as logged: a long word it quotes is cut as the line that holds it is.
std::string echoedFailure(std::string failure, const std::vector<std::string>& words) {
  for (const auto& word : words) {
    if (word.size() <= kEchoedBytes) continue;
    const std::string cut = echoedText(word);
    for (size_t at = failure.find(word); at != std::string::npos; at = failure.find(word, at + cut.size())) {
      failure.replace(at, word.size(), cut);
    }
  }
  return failure;
}

}  // namespace

ScenarioRunner::ScenarioRunner(Engine& engine, HeadlessServices services)
    : engine_(engine), services_(std::move(services)) {}

int ScenarioRunner::framesFor(float seconds) {
  return std::max(1, static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

void ScenarioRunner::frames(int n) {
  for (int i = 0; i < n; ++i) {
    Input::setPointer(pointer_, pointerDown_);
    engine_.frame(kFrameSeconds);
  }
}

int ScenarioRunner::run(const std::vector<ScriptLine>& lines, const std::string& scriptName) {
  int failures = 0;
  for (const auto& line : lines) {
    std::string failure;
    try {
      execute(line);
    } catch (const ScriptError& e) {
      failure = e.what();
    } catch (const std::out_of_range&) {
      failure = "too few arguments";  // a word index past the end of a short line
    }
    if (failure.empty()) continue;
    Log::error(scriptName + ":" + std::to_string(line.number) + ": " + echoedText(line.text) + ": " +
               echoedFailure(failure, line.words));
    ++failures;
    if (line.words[0] != "expect") break;  // later steps would run on a wrong state
  }
  const int passed = static_cast<int>(lines.size()) - failures;
  Log::write(failures ? LogLevel::error : LogLevel::info,
             scriptName + ": " + (failures ? "FAILED" : "passed") + " (" + std::to_string(passed) + " commands)");
  return failures ? 1 : 0;
}

Vec3 ScenarioRunner::pointerTarget(const std::vector<std::string>& w, size_t at, size_t& used) const {
  if (at >= w.size()) throw ScriptError("needs a target");
  if (at + 1 < w.size()) {
    char* end1 = nullptr;
    char* end2 = nullptr;
    const float x = std::strtof(w[at].c_str(), &end1);
    const float y = std::strtof(w[at + 1].c_str(), &end2);
    if (*end1 == '\0' && *end2 == '\0' && !w[at].empty() && !w[at + 1].empty()) {
      used = 2;
      return {x, y, 0};
    }
  }
  used = 1;
  return pressPoint(requireTarget(w[at]));
}

Vec3 ScenarioRunner::pressPoint(const Object& o) {
  const auto* collider = o.get<Collider2D>();
  const Vec3 centre = collider ? collider->worldCenter() : o.position();
  if (Camera::viewContains(centre)) return centre;
  // A player presses only what is in view: of an object partly in it (sliding in) the
  // part nearest its centre, a hundredth of a unit inside the view's edge.
  constexpr float kInside = 0.01f;
  const Vec3 near{std::clamp(centre.x, -Camera::kHalfWidth + kInside, Camera::kHalfWidth - kInside),
                  std::clamp(centre.y, -Camera::kHalfHeight + kInside, Camera::kHalfHeight - kInside), 0};
  return PointerDispatch::hits(o, near) ? near : centre;
}

void ScenarioRunner::pointerAt(Vec3 world, bool down) {
  pointer_ = Camera::worldToScreen(world);
  pointerDown_ = down;
  frames(1);
}

void ScenarioRunner::shot(const std::string& file) {
  if (!file.ends_with(".png")) throw ScriptError("shot needs a file name ending in .png");
  std::filesystem::path path = file;
  // Only the file name is kept under --screenshots, so "../x.png" would silently land
  // inside the folder as x.png; without it, the name is taken as given. Either way a name
  // that climbs out or starts from the root is a mistake in the script.
  const bool climbs = std::any_of(path.begin(), path.end(), [](const auto& part) { return part == ".."; });
  if (climbs || path.is_absolute()) throw ScriptError("a shot name may not leave the screenshots folder");
  if (!services_.screenshotDir.empty()) {
    path = std::filesystem::path(services_.screenshotDir) / path.filename();
  }
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  std::string error;
  if (!saveScreenshot(path.string(), error)) throw ScriptError("screenshot failed: " + error);
}

void ScenarioRunner::execute(const ScriptLine& line) {
  const auto& w = line.words;
  const std::string& cmd = w[0];
  auto need = [&](size_t n) {
    if (w.size() < n) throw ScriptError("needs " + std::to_string(n - 1) + " argument(s)");
  };
  size_t used = 0;
  if (cmd == "wait") {
    need(2);
    frames(framesFor(parseSeconds(w[1])));
  } else if (cmd == "frames") {
    need(2);
    frames(parseCount(w[1]));
  } else if (cmd == "set" && w.size() >= 4 && w[1] == "record") {
    const RecordFields* rec = RecordFields::installed();
    if (!rec || !rec->read(w[2], w[3])) throw ScriptError("cannot set record field " + w[2] + " to " + w[3]);
  } else if (cmd == "set" && w.size() >= 4 && w[1] == "active") {
    requireTarget(w[2]).setActive(parseBool(w[3]));
  } else if (cmd == "load") {
    need(2);
    const int failedBefore = SceneManager::get().failedLoads();
    if (!SceneManager::get().load(w[1])) throw ScriptError("unknown scene " + w[1]);
    frames(1);
    if (SceneManager::get().failedLoads() != failedBefore) throw ScriptError("scene " + w[1] + " failed to load");
  } else if (cmd == "random") {
    need(2);
    const float u = parseNumber(w[1]);
    if (u < 0 || u >= 1) throw ScriptError("a draw must be in [0, 1)");
    Random::force(u);
  } else if (cmd == "tap") {
    Vec3 at = pointerTarget(w, 1, used);
    pointerAt(at, true);
    pointerAt(at, false);
  } else if (cmd == "tap-binding") {
    tapBinding(w);
  } else if (cmd == "hold") {
    Vec3 at = pointerTarget(w, 1, used);
    need(2 + used);
    pointerAt(at, true);
    frames(framesFor(parseSeconds(w[1 + used])) - 1);
    pointerAt(at, false);
  } else if (cmd == "press" || cmd == "drag") {
    pointerAt(pointerTarget(w, 1, used), true);
  } else if (cmd == "release") {
    pointerDown_ = false;
    frames(1);
  } else if (cmd == "key") {
    need(3);
    if (w[1] != "escape") throw ScriptError("only the escape key is known");
    Input::setBackKey(true);
    frames(framesFor(parseSeconds(w[2])));
    Input::setBackKey(false);
  } else if (cmd == "expect") {
    expect(w);
  } else if (cmd == "window") {
    need(3);
    const float width = parseNumber(w[1]);
    const float height = parseNumber(w[2]);
    if (width < 90 || height < 160 || width > 4096 || height > 4096)
      throw ScriptError("a window of 90x160 to 4096x4096");
    Camera::setWindowSize(static_cast<int>(width), static_cast<int>(height));
  } else if (cmd == "monkey") {
    need(2);
    monkey(framesFor(parseSeconds(w[1])));
  } else if (cmd == "shot") {
    need(2);
    shot(w[1]);
  } else {
    throw ScriptError("unknown command");
  }
}

void ScenarioRunner::monkey(int n) {
  Monkey m(Random::seedUsed() * 6364136223846793005ull + static_cast<uint64_t>(++monkeys_));
  m.run(n, [this](Vec3 at, bool down, bool back) {
    Input::setBackKey(back);
    pointerAt(at, down);
  });
  Input::setBackKey(false);
  Log::info(m.summary());
}

void ScenarioRunner::tapBinding(const std::vector<std::string>& w) {
  if (w.size() < 2) throw ScriptError("needs an operation");
  Object* button = findBoundButton(w[1], w.size() > 2 ? &w[2] : nullptr);
  if (!button) throw ScriptError("no active, interactable button bound to " + w[1]);
  const Vec3 at = pressPoint(*button);
  pointerAt(at, true);
  pointerAt(at, false);
}

}  // namespace fb
