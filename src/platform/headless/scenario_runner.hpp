#pragma once
// Runs a scenario script against the real game in headless mode, one fixed frame of
// 1/60 s at a time. docs/scenarios.md describes the commands; their grammar is a contract.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/headless/script.hpp"
#include "platform/input/nav_keys.hpp"

namespace fb {

class Engine;
class Object;
class RecordingAdverts;
class RecordingAnnouncer;
class RecordingLinkOpener;

struct HeadlessServices {
  RecordingAdverts* adverts = nullptr;
  RecordingLinkOpener* links = nullptr;
  RecordingAnnouncer* announcer = nullptr;
  std::string screenshotDir;
};

/// A key or pad button of the scenario language: the back key, or a navigation key. A
/// keyboard key the player may choose for an action carries its usage number (`code`,
/// KeyBindings) and does what the bindings give it when it is pressed.
struct ScenarioKey {
  NavKey nav = NavKey::Up;
  bool back = false;
  int code = 0;       // 0: a fixed key (an arrow, Tab, a pad button)
  bool none = false;  // a chosen key that does nothing now
};

class ScenarioRunner;
using ScriptWords = std::vector<std::string>;

/// One command of the scenario language. The line matches when its first words are the
/// name; it then needs at least `words` words in all (0: the command checks its own).
struct ScenarioCommand {
  std::string_view name;  // one word, or two ("set record")
  std::string_view arguments;
  size_t words;
  void (*run)(ScenarioRunner& runner, const ScriptWords& w);
  std::string_view doc;
};

class ScenarioRunner {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  ScenarioRunner(Engine& engine, HeadlessServices services);
  /// Runs every line; returns 0 when all pass, 1 on a failed expectation or command.
  /// Failures log "<script>:<line>: <command>: <what>" as errors.
  int run(const std::vector<ScriptLine>& lines, const std::string& scriptName);
  /// Runs n frames with the current input.
  void frames(int n);
  /// Frames that cover a span of game time, at least one.
  static int framesFor(float seconds);
  /// The language's commands (`expect` has its own table of checks); docs/scenarios.md
  /// lists exactly these.
  static std::span<const ScenarioCommand> commands();
  /// The checks of `expect` (`expect scene`, `expect pos`...), as the docs list them.
  static std::vector<std::string_view> checks();

 private:
  void execute(const ScriptLine& line);
  void expect(const std::vector<std::string>& w);
  /// Where a player presses an object: the centre of its collider (else its position), or,
  /// when that lies outside the 9:16 view, the nearest point of the view still on it.
  static Vec3 pressPoint(const Object& o);
  void pointerAt(Vec3 world, bool down);
  Vec3 pointerTarget(const std::vector<std::string>& w, size_t at, size_t& used) const;
  void tapBinding(const std::vector<std::string>& w);
  /// Holds or lets go of a key, then runs one frame.
  void holdKey(ScenarioKey key, bool held);
  /// Holds a key for one frame (or w[2] seconds) and lets it go.
  void pressKey(ScenarioKey key, const ScriptWords& w);
  void shot(const std::string& file);
  void monkey(int frames);

  Engine& engine_;
  HeadlessServices services_;
  Vec2 pointer_{0, 0};
  bool pointerDown_ = false;
  int monkeys_ = 0;  // monkey commands so far: each draws its own sequence
};

}  // namespace fb
