/*
 * Plays a parsed script against the engine. The run method takes the lines in order and execute
 * matches each to a row of the command table, whose handler sets input, changes game state, runs
 * frames or checks a result. Input is set before the frame that should see it, because the game
 * advances only when a frame is run. The pointer's place and its down state are kept between
 * commands and sent again before every frame, so a press lasts until something lets it go.
 * Handlers report trouble by throwing ScriptError, which run turns into a logged failure.
 */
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
#include "platform/input/key_bindings.hpp"
#include "platform/input/nav_keys.hpp"
#include "platform/input/pointer_dispatch.hpp"
#include "platform/lookup/bindings.hpp"
#include "platform/lookup/target.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/screenshot.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace fb {

float parseNumber(const std::string& word);
bool parseBool(const std::string& word);

namespace {

// Bounds of scenario numbers: a count or a span past these is a typing mistake, and a
// value cast to int past INT_MAX would not run at all.
constexpr double kMaxFrames = 10'000'000;  // about 46 hours of game time
// The frame limit as a span at 60 frames a second: 10,000,000 / 60 is about 166,666.67 seconds.
constexpr double kMaxSeconds = kMaxFrames / 60;

// Reads a frame count. The word passes through a float, which holds each whole number up to
// 10,000,000 exactly, so no count in range is altered on the way.
int parseCount(const std::string& word) {
  const double v = parseNumber(word);
  // The floor test rejects fractions such as 2.5, and NaN as well, since NaN is unequal to itself.
  // It has to come before the cast, which is undefined for values an int can't hold.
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
  // Words short enough to be logged whole are left alone. That also passes over an empty word,
  // which a search would find at every position.
  for (const auto& word : words) {
    if (word.size() <= kEchoedBytes) continue;
    const std::string cut = echoedText(word);
    // The search goes on behind the shortened text, so what was just put in is not searched again
    // and the loop moves forward even if the cut text contains the word.
    for (size_t at = failure.find(word); at != std::string::npos; at = failure.find(word, at + cut.size())) {
      failure.replace(at, word.size(), cut);
    }
  }
  return failure;
}

// A key or pad button as the game reads it: a navigation key, the back key, or a key the
// player may choose for an action (Enter, Space, Escape and the letters: see KeyBindings).
ScenarioKey keyboardKey(const std::string& name) {
  // Rows with a direction or tab name a navigation action outright. Enter, space and escape carry
  // only a key code, as letters do, and what they do is looked up in the player's bindings when
  // the key is used.
  static const std::pair<std::string_view, ScenarioKey> kKeys[] = {
      {"up", {NavKey::Up}},
      {"down", {NavKey::Down}},
      {"left", {NavKey::Left}},
      {"right", {NavKey::Right}},
      {"tab", {NavKey::Next}},
      {"shift-tab", {NavKey::Previous}},
      {"enter", {.code = KeyBindings::kReturn}},
      {"space", {.code = KeyBindings::kSpace}},
      {"escape", {.code = KeyBindings::kEscape}},
  };
  for (const auto& [n, key] : kKeys) {
    if (name == n) return key;
  }
  // A letter: its usage number counts from 4 for A.
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return {.code = 4 + (name[0] - 'a')};
  throw ScriptError("no key \"" + name + "\" (up, down, left, right, tab, shift-tab, enter, space, escape, a to z)");
}

// What a chosen key does at this moment.
ScenarioKey bound(ScenarioKey key) {
  // Without a code the action is already fixed, as for arrows, tab and pad buttons, so the
  // bindings have no say.
  if (key.code == 0) return key;
  // An unbound code is sent to the Back case as well. There has_value tells the two apart: a key
  // bound to Back sets back, an unbound one sets none, and then the callers run their frames
  // without touching any input.
  switch (KeyBindings::actionOf(key.code).value_or(KeyAction::Back)) {
    case KeyAction::Press:
      key.nav = NavKey::Press;
      return key;
    case KeyAction::Pause:
      key.nav = NavKey::Pause;
      return key;
    case KeyAction::Back:
      key.back = KeyBindings::actionOf(key.code).has_value();
      key.none = !key.back;
      return key;
  }
  return key;
}

// Pad buttons have fixed meanings and carry no key code, so they skip both the capture for a key
// choice and the binding lookup.
ScenarioKey padButton(const std::string& name) {
  static const std::pair<std::string_view, ScenarioKey> kButtons[] = {
      {"up", {NavKey::Up}},       {"down", {NavKey::Down}}, {"left", {NavKey::Left}},
      {"right", {NavKey::Right}}, {"a", {NavKey::Press}},   {"b", {NavKey::Up, true}},
      {"start", {NavKey::Pause}}, {"rb", {NavKey::Next}},   {"lb", {NavKey::Previous}},
  };
  for (const auto& [n, key] : kButtons) {
    if (name == n) return key;
  }
  throw ScriptError("no pad button \"" + name + "\" (up, down, left, right, a, b, start, lb, rb)");
}

}  // namespace

ScenarioRunner::ScenarioRunner(Engine& engine, HeadlessServices services)
    : engine_(engine), services_(std::move(services)) {}

// Rounds to the nearest frame but never below one, so "wait 0" still runs a frame.
int ScenarioRunner::framesFor(float seconds) {
  return std::max(1, static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

// The pointer is handed over before each frame, not just when it changes, so a held press stays
// held through waits and key presses. A count of zero or less runs nothing.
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
    // An empty text means that the line went through.
    if (failure.empty()) continue;
    Log::error(scriptName + ":" + std::to_string(line.number) + ": " + echoedText(line.text) + ": " +
               echoedFailure(failure, line.words));
    ++failures;
    // A failed expect changes nothing that later lines rely on, so the run goes on and can report
    // several failed checks. Any other failed command ends it.
    if (line.words[0] != "expect") break;  // later steps would run on a wrong state
  }
  const int passed = static_cast<int>(lines.size()) - failures;
  Log::write(failures ? LogLevel::error : LogLevel::info,
             scriptName + ": " + (failures ? "FAILED" : "passed") + " (" + std::to_string(passed) + " commands)");
  return failures ? 1 : 0;
}

// Reads a target starting at word index at: either two numbers as a world point, or one object
// name. It reports in used how many words it took, so the caller can find what follows. In "hold
// 1.5 -2 3" used is 2 and the seconds are w[3]; in "hold Door 3" it is 1 and they are w[2].
Vec3 ScenarioRunner::pointerTarget(const std::vector<std::string>& w, size_t at, size_t& used) const {
  if (at >= w.size()) throw ScriptError("needs a target");
  if (at + 1 < w.size()) {
    char* end1 = nullptr;
    char* end2 = nullptr;
    const float x = std::strtof(w[at].c_str(), &end1);
    const float y = std::strtof(w[at + 1].c_str(), &end2);
    // Both words must be numbers to their last character. The empty tests are needed because
    // strtof stops at once on an empty word, where the end mark would look like a complete number.
    // An object whose name is a number, followed by another number, is therefore read as a point.
    if (*end1 == '\0' && *end2 == '\0' && !w[at].empty() && !w[at + 1].empty()) {
      used = 2;
      return {x, y, 0};
    }
  }
  used = 1;
  return pressPoint(requireTarget(w[at]));
}

// Picks the world point at which to press an object: the collider's centre if it has one,
// otherwise the object's position.
Vec3 ScenarioRunner::pressPoint(const Object& o) {
  const auto* collider = o.get<Collider2D>();
  const Vec3 centre = collider ? collider->worldCenter() : o.position();
  if (Camera::viewContains(centre)) return centre;
  // A player presses only what is in view: of an object partly in it (sliding in) the
  // part nearest its centre, a hundredth of a unit inside the view's edge.
  constexpr float kInside = 0.01f;
  // Each axis is clamped on its own, so a centre beyond the right edge only moves left and keeps
  // its height.
  const Vec3 near{std::clamp(centre.x, -Camera::kHalfWidth + kInside, Camera::kHalfWidth - kInside),
                  std::clamp(centre.y, -Camera::kHalfHeight + kInside, Camera::kHalfHeight - kInside), 0};
  // The clamped point counts only if it lies on the object. Otherwise the centre outside the view
  // is returned, and no other point is tried.
  return PointerDispatch::hits(o, near) ? near : centre;
}

// Moves the pointer and runs the one frame in which the game sees it there. The place is stored in
// screen coordinates and stays in force for later frames.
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
  // Checked before the folder is put in front, since taking just the file name would hide the
  // "..".
  if (climbs || path.is_absolute()) throw ScriptError("a shot name may not leave the screenshots folder");
  if (!services_.screenshotDir.empty()) {
    path = std::filesystem::path(services_.screenshotDir) / path.filename();
  }
  // The error code keeps create_directories from throwing and is not looked at; whether the shot
  // worked is decided by saveScreenshot.
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  std::string error;
  if (!saveScreenshot(path.string(), error)) throw ScriptError("screenshot failed: " + error);
}

// The number in each row is the least count of words, command name included, so "wait" has 2. A 0
// leaves the check to the handler, mostly because a target may be one word or two.
std::span<const ScenarioCommand> ScenarioRunner::commands() {
  using R = ScenarioRunner;
  using W = ScriptWords;
  static const ScenarioCommand kCommands[] = {
      {"wait", "SECONDS", 2, [](R& r, const W& w) { r.frames(framesFor(parseSeconds(w[1]))); },
       "runs frames covering that much game time (at least one)"},
      {"frames", "N", 2, [](R& r, const W& w) { r.frames(parseCount(w[1])); }, "runs N frames"},
      {"set record", "FIELD VALUE", 4,
       [](R&, const W& w) {
         const RecordFields* rec = RecordFields::installed();
         if (!rec || !rec->read(w[2], w[3])) throw ScriptError("cannot set record field " + w[2] + " to " + w[3]);
       },
       "writes a field of the game record"},
      {"set active", "TARGET true|false", 4, [](R&, const W& w) { requireTarget(w[2]).setActive(parseBool(w[3])); },
       "switches an object on or off"},
      {"set drawn", "TARGET true|false", 4,
       [](R&, const W& w) {
         auto* sprite = requireTarget(w[2]).get<SpriteRenderer>();
         if (!sprite) throw ScriptError(w[2] + " has no sprite");
         sprite->setEnabled(parseBool(w[3]));
       },
       "shows or hides an object's sprite alone (the object and its children stay)"},
      {"load", "NAME", 2,
       [](R& r, const W& w) {
         // Taken before the load, so that only a failure during this load or the frame after it
         // counts, not one from earlier in the run.
         const int failedBefore = SceneManager::get().failedLoads();
         if (!SceneManager::get().load(w[1])) throw ScriptError("unknown scene " + w[1]);
         r.frames(1);
         if (SceneManager::get().failedLoads() != failedBefore) throw ScriptError("scene " + w[1] + " failed to load");
       },
       "loads a scene directly and at once"},
      {"random", "U", 2,
       [](R&, const W& w) {
         const float u = parseNumber(w[1]);
         // The range is half open: 0 is accepted, 1 is not.
         if (u < 0 || u >= 1) throw ScriptError("a draw must be in [0, 1)");
         Random::force(u);
       },
       "the next random draw of the game is U"},
      {"tap", "TARGET", 0,
       [](R& r, const W& w) {
         size_t used = 0;
         const Vec3 at = r.pointerTarget(w, 1, used);
         r.pointerAt(at, true);
         r.pointerAt(at, false);
       },
       "press in one frame, release in the next"},
      {"tap-binding", "OPERATION [ARG]", 0, [](R& r, const W& w) { r.tapBinding(w); },
       "taps the first active, interactable button bound to that operation"},
      {"hold", "TARGET SECONDS", 0,
       [](R& r, const W& w) {
         size_t used = 0;
         const Vec3 at = r.pointerTarget(w, 1, used);
         // Possible only now that the target's length is known: a named object needs 2 arguments
         // in all, a point needs 3.
         if (w.size() < 2 + used) throw ScriptError("needs " + std::to_string(1 + used) + " argument(s)");
         r.pointerAt(at, true);
         // The pressing frame counts as part of the hold, hence one less here. If the span comes
         // to 30 frames, the pointer is down for 1 + 29 and goes up in the 31st.
         r.frames(framesFor(parseSeconds(w[1 + used])) - 1);
         r.pointerAt(at, false);
       },
       "press, keep holding, release after SECONDS"},
      {"press", "TARGET", 0,
       [](R& r, const W& w) {
         size_t used = 0;
         r.pointerAt(r.pointerTarget(w, 1, used), true);
       },
       "press and keep holding"},
      {"drag", "TARGET", 0,
       [](R& r, const W& w) {
         size_t used = 0;
         // The same step as press. What makes it a drag is that the pointer was already down, so
         // the game sees it move without a release between.
         r.pointerAt(r.pointerTarget(w, 1, used), true);
       },
       "move the held pointer there over one frame"},
      {"release", "", 0,
       [](R& r, const W&) {
         // Only the down state changes; the pointer is let go where it last was.
         r.pointerDown_ = false;
         r.frames(1);
       },
       "let go"},
      {"key", "NAME [SECONDS]", 2, [](R& r, const W& w) { r.pressKey(keyboardKey(w[1]), w); },
       "press a key (up, down, left, right, tab, shift-tab, enter, space, p, escape) for one frame or SECONDS"},
      {"key-down", "NAME", 2, [](R& r, const W& w) { r.holdKey(keyboardKey(w[1]), true); },
       "press a key and keep it held"},
      {"key-up", "NAME", 2, [](R& r, const W& w) { r.holdKey(keyboardKey(w[1]), false); }, "let a held key go"},
      {"pad", "NAME [SECONDS]", 2, [](R& r, const W& w) { r.pressKey(padButton(w[1]), w); },
       "press a pad button (up, down, left, right, a, b, start, lb, rb) for one frame or SECONDS"},
      {"pad-down", "NAME", 2, [](R& r, const W& w) { r.holdKey(padButton(w[1]), true); },
       "press a pad button and keep it held"},
      {"pad-up", "NAME", 2, [](R& r, const W& w) { r.holdKey(padButton(w[1]), false); }, "let a held pad button go"},
      {"expect", "WHAT ...", 0, [](R& r, const W& w) { r.expect(w); }, "checks the game's state (see Checks)"},
      {"window", "W H", 3,
       [](R&, const W& w) {
         const float width = parseNumber(w[1]);
         const float height = parseNumber(w[2]);
         // The limits are tested before the casts below, which drop any fraction: 100.9 becomes
         // 100.
         if (width < 90 || height < 160 || width > 4096 || height > 4096)
           throw ScriptError("a window of 90x160 to 4096x4096");
         Camera::setWindowSize(static_cast<int>(width), static_cast<int>(height));
       },
       "the window is W x H pixels from now on"},
      {"monkey", "SECONDS", 2, [](R& r, const W& w) { r.monkey(framesFor(parseSeconds(w[1]))); },
       "random taps, drags, holds and back keys for SECONDS of game time"},
      {"shot", "FILE.png", 2, [](R& r, const W& w) { r.shot(w[1]); }, "screenshot of this frame"},
  };
  return kCommands;
}

namespace {

// Whether the line starts with the command's name: its one word, or both of its two.
bool names(const ScenarioCommand& c, const ScriptWords& w) {
  const size_t space = c.name.find(' ');
  if (space == std::string_view::npos) return w[0] == c.name;
  // A two-word command is that command only with all its words ("set record x" is none).
  return w.size() >= c.words && w[0] == c.name.substr(0, space) && w.size() > 1 && w[1] == c.name.substr(space + 1);
}

}  // namespace

// The first row that matches by name is run. Words beyond those a handler reads are ignored, while
// too few for the row's count is an error.
void ScenarioRunner::execute(const ScriptLine& line) {
  const auto& w = line.words;
  for (const ScenarioCommand& c : commands()) {
    if (!names(c, w)) continue;
    if (w.size() < c.words) throw ScriptError("needs " + std::to_string(c.words - 1) + " argument(s)");
    c.run(*this, w);
    return;
  }
  throw ScriptError("unknown command");
}

void ScenarioRunner::monkey(int n) {
  // The running count gives each monkey command in a script its own sequence, while the run's seed
  // makes the whole script repeatable.
  Monkey m(Random::seedUsed() * 6364136223846793005ull + static_cast<uint64_t>(++monkeys_));
  // Each call is one frame: the back key is set first because pointerAt runs the frame that has to
  // see it.
  m.run(n, [this](Vec3 at, bool down, bool back) {
    Input::setBackKey(back);
    pointerAt(at, down);
  });
  // The last gesture may have ended with the back key down, and it must not leak into the next
  // command.
  Input::setBackKey(false);
  Log::info(m.summary());
}

// Changes a key's state and runs one frame; the key then stays as set for the commands that
// follow.
void ScenarioRunner::holdKey(ScenarioKey key, bool held) {
  // Only a key going down can be captured as a new binding, and it is offered under its raw code
  // before the lookup of its present action.
  if (held && key.code && KeyBindings::capture(key.code)) {
    frames(1);
    return;
  }
  key = bound(key);
  if (key.back) {
    Input::setBackKey(held);
  } else if (!key.none) {
    NavKeys::set(key.nav, held);
  }
  frames(1);
}

void ScenarioRunner::pressKey(ScenarioKey key, const ScriptWords& w) {
  // The optional third word is the time held; without it the key is down for one frame.
  const int held = w.size() > 2 ? framesFor(parseSeconds(w[2])) : 1;
  // Taken for the settings' key choice: the key does nothing else, down or up.
  if (key.code && KeyBindings::capture(key.code)) {
    // As many frames as an ordinary key takes, held ones plus one for going up, so the script's
    // timing stays the same.
    frames(held + 1);
    return;
  }
  // Looked up once and kept, so the release below goes to the same action even if the bindings
  // change while the key is held.
  key = bound(key);
  if (key.back)
    Input::setBackKey(true);
  else if (!key.none)
    NavKeys::set(key.nav, true);
  frames(held);
  if (key.back)
    Input::setBackKey(false);
  else if (!key.none)
    NavKeys::set(key.nav, false);
  // The back key has always been let go without a frame of its own; the others are seen
  // going up, as a real key is.
  if (!key.back) frames(1);
}

void ScenarioRunner::tapBinding(const std::vector<std::string>& w) {
  if (w.size() < 2) throw ScriptError("needs an operation");
  // A null argument stands for a command given without ARG.
  Object* button = findBoundButton(w[1], w.size() > 2 ? &w[2] : nullptr);
  if (!button) throw ScriptError("no active, interactable button bound to " + w[1]);
  // Worked out once, so press and release fall on the same point even if the button moves in the
  // frame between.
  const Vec3 at = pressPoint(*button);
  pointerAt(at, true);
  pointerAt(at, false);
}

}  // namespace fb
