/*
 * Tests how scene files are read, checked and built into scenes. Reading gives a LoadResult with
 * either object descriptions or a list of error texts, each naming file, object and field;
 * buildScene then turns a good result into live objects. Many tests pass a text straight to
 * readSceneText, while the limit tests write files and go through readScene. The last groups cover
 * entering scenes through SceneManager, where a failed load must leave the current scene in place.
 */
#include "platform/core/scene_loader.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/input/button.hpp"
#include "platform/input/press_feedback.hpp"
#include "support/engine_fixture.hpp"
#include "support/probe.hpp"

namespace fb {
namespace {

using test::EngineTest;

TEST_F(EngineTest, BrokenSceneFilesNameFileObjectAndField) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Nested objects are named by their path, such as "a/b". In the closeWith row "x" exists but
  // beside "a", so it does not count. firstFocus is looked for inside a modal object, but for an
  // object that is not modal the message speaks of no such limit.
  const Case cases[] = {
      {R"({"objects": [})", "t.json: (scene): json: not valid JSON"},
      {R"({"things": []})", "t.json: (scene): objects: expected a top-level object with a list \"objects\""},
      {R"({"objects": [{"name": "a", "colour": 1}]})", "t.json: a: colour: unknown key"},
      {R"({"objects": [{"name": "a", "position": [1]}]})",
       "t.json: a: position: expected a vector [x, y] or [x, y, z] within 1e4, got [1]"},
      {R"({"objects": [{"name": "a", "children": [{"name": "b", "active": "yes"}]}]})",
       "t.json: a/b: active: expected true or false, got \"yes\""},
      {R"({"objects": [{"name": "a", "components": [{"type": "Nope"}]}]})",
       "t.json: a: Nope: unknown component type \"Nope\""},
      {R"({"objects": [{"name": "a", "components": [{"type": "Probe", "fields": {"lable": "x"}}]}]})",
       "t.json: a: Probe.lable: unknown field of Probe"},
      {R"({"objects": [{"name": "a", "components": [{"type": "Probe", "fields": {"counter": 1.5}}]}]})",
       "t.json: a: Probe.counter: expected a whole number from -2147483648 to 2147483647, got 1.5"},
      {R"({"objects": [{"name": "a", "components": [{"type": "Probe", "fields": {"other": "a/zz"}}]}]})",
       "t.json: a: Probe.other: no object \"a/zz\""},
      {R"({"objects": [{"name": "a", "sprite": {"image": "no/such/picture"}}]})",
       "t.json: a: sprite.image: no image \"no/such/picture\""},
      {R"({"objects": [{"name": "a", "audio": {"clip": "nosound"}}]})", "t.json: a: audio.clip: no sound \"nosound\""},
      {R"({"objects": [{"include": "../game.json"}]})",
       "t.json: (scene): include: expected a scene file name such as \"prefabs/pause_corner.json\""},
      {R"({"objects": [{"include": "prefabs/none.json"}]})",
       "t.json: (scene): include: no scene file \"prefabs/none.json\""},
      {R"({"objects": [{"name": "a", "children": [{"name": "b", "survive": true}]}]})",
       "t.json: a/b: survive: only root objects can survive loads"},
      {R"({"objects": [{"name": "a", "modal": 1}]})", "t.json: a: modal: expected true or false, got 1"},
      {R"({"objects": [{"name": "a", "backdrop": "yes"}]})",
       "t.json: a: backdrop: expected true or false, got \"yes\""},
      {R"({"objects": [{"name": "a", "overlay": 1}]})", "t.json: a: overlay: expected true or false, got 1"},
      {R"({"objects": [{"name": "a", "children": [{"name": "b", "interface": "yes"}]}]})",
       "t.json: a/b: interface: expected true or false, got \"yes\""},
      {R"({"objects": [{"name": "a", "focus": 1}]})", "t.json: a: focus: expected true or false, got 1"},
      {R"({"objects": [{"name": "a", "focusDrop": ""}]})", "t.json: a: focusDrop: expected an object name, got \"\""},
      {R"({"objects": [{"name": "a", "focusDrop": 3}]})", "t.json: a: focusDrop: expected an object name, got 3"},
      {R"({"objects": [{"name": "a", "focusGroup": 1}]})", "t.json: a: focusGroup: expected true or false, got 1"},
      {R"({"objects": [{"name": "a", "closeWith": ""}]})", "t.json: a: closeWith: expected an object name, got \"\""},
      {R"({"objects": [{"name": "a", "closeWith": "x"}, {"name": "x"}]})",
       "t.json: a: closeWith: no object \"x\" inside it"},
      {R"({"objects": [{"name": "a", "modal": true, "firstFocus": "x"}, {"name": "x"}]})",
       "t.json: a: firstFocus: no object \"x\" inside it"},
      {R"({"objects": [{"name": "a", "firstFocus": "y"}, {"name": "x"}]})", "t.json: a: firstFocus: no object \"y\""},
  };
  for (const auto& c : cases) {
    LoadResult r = readSceneText("t.json", c.text, "t", -1);
    // Must stop the test on failure, because the next line reads errors[0].
    ASSERT_FALSE(r.ok()) << c.text;
    // Compares only as much as the expected text is long, so an error may go on with more detail,
    // such as a parser's own message. Further errors in the list are not looked at.
    EXPECT_EQ(r.errors[0].substr(0, std::string(c.error).size()), c.error) << c.text;
  }
}

// Wrong types, numbers out of range and bad bindings: each is an error naming the object
// and field, never an exception.
TEST_F(EngineTest, WrongTypesAndRangesAreErrorsNotAborts) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Numbers are chosen just past a limit: 4294967297 is 2^32 + 1 and would turn into 1 if cut to
  // 32 bits, and -2147483649 is one below the smallest int. 1e400 does not fit a double, so the
  // JSON itself fails, while 1e39 fits a double but not a float and must be caught by the range
  // check. An object without a usable name is called "Object" in the message. Mask corners are
  // counted from 0, so the third is entry 2.
  const Case cases[] = {
      {R"({"objects": [{"name": 5}]})", "t.json: Object: name: expected a text, got 5"},
      {R"({"objects": [{"name": {}}]})", "t.json: Object: name: expected a text, got {}"},
      {R"({"objects": [{"name": "a", "survive": 1}]})", "t.json: a: survive: expected true or false, got 1"},
      {R"({"objects": [{"name": "a", "components": [{"type": "Probe", "fields": [1], "enabled": true}]}]})",
       "t.json: a: Probe.fields: expected an object of fields, got [1]"},
      {R"({"objects": [{"name": "a", "rotation": 1e400}]})", "t.json: (scene): json: not valid JSON"},
      {R"({"objects": [{"name": "a", "rotation": 1e39}]})",
       "t.json: a: rotation: expected a number of degrees within 1e5, got 1e+39"},
      {R"({"objects": [{"name": "a", "position": [3e38, 0]}]})", "t.json: a: position: expected a vector"},
      {R"({"objects": [{"name": "a", "scale": [1, -2000]}]})", "t.json: a: scale: expected a vector"},
      {R"({"objects": [{"name": "a", "sprite": {"order": 4294967297}}]})",
       "t.json: a: sprite.order: expected a whole number from -2147483648 to 2147483647, got 4294967297"},
      {R"({"objects": [{"name": "a", "sprite": {"order": -2147483649}}]})", "t.json: a: sprite.order: expected"},
      {R"({"objects": [{"name": "a", "particles": {"maxParticles": 2000000000}}]})",
       "t.json: a: particles.maxParticles: expected from 0 to 10000, got 2000000000"},
      {R"({"objects": [{"name": "a", "particles": {"rate": -5}}]})",
       "t.json: a: particles.rate: expected from 0 to 10000, got -5"},
      {R"({"objects": [{"name": "a", "particles": {"burst": -3}}]})", "t.json: a: particles.burst: expected from 0"},
      {R"({"objects": [{"name": "a", "particles": {"lifetime": -1}}]})",
       "t.json: a: particles.lifetime: expected from 0"},
      {R"({"objects": [{"name": "a", "particles": {"duration": 0}}]})",
       "t.json: a: particles.duration: expected above 0"},
      {R"({"objects": [{"name": "a", "particles": {"speed": 1e300}}]})",
       "t.json: a: particles.speed: expected a number from -1e6 to 1e6"},
      {R"({"objects": [{"name": "a", "collider2d": {"box": [0, 1]}}]})", "t.json: a: collider2d.box: expected above 0"},
      {R"({"objects": [{"name": "a", "collider2d": {"box": [1, -1]}}]})",
       "t.json: a: collider2d.box: expected above 0"},
      {R"({"objects": [{"name": "a", "collider2d": {"circle": 1e39}}]})",
       "t.json: a: collider2d.circle: expected a radius above 0"},
      {R"({"objects": [{"name": "a", "trigger3d": {"size": [1, -1, 1]}}]})",
       "t.json: a: trigger3d.size: expected from 0"},
      {R"({"objects": [{"name": "a", "mask": {"outline": [[0, 0], [1, 0], [0.2, 0.2], [0, 1]]}}]})",
       "t.json: a: mask.outline: the corners must go round a convex shape"},
      {R"({"objects": [{"name": "a", "mask": {"outline": [[0, 0], [1, 0]]}}]})",
       "t.json: a: mask.outline: expected 3 to 16 corners, got 2"},
      {R"({"objects": [{"name": "a", "mask": {}}]})", "t.json: a: mask.outline: a mask needs its outline"},
      {R"({"objects": [{"name": "a", "mask": {"outline": [[0, 0], [1, 0], [1, "x"]]}}]})",
       "t.json: a: mask.outline: entry 2: expected "},
      {R"({"objects": [{"name": "a", "sprite": {"maskedBy": "nobody"}}]})", "t.json: a: sprite.maskedBy: no object"},
      {R"({"objects": [{"name": "a", "sprite": {"pivot": [0.5, 9]}}]})", "t.json: a: sprite.pivot: expected"},
      {R"({"comment": )"
       "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[",
       "t.json: (scene): json: nested deeper than 100 levels (line 1)"},
  };
  for (const auto& c : cases) {
    LoadResult r = readSceneText("t.json", c.text, "t", -1);
    // A thrown exception would also fail the test here, so reaching this line already shows that
    // the bad value was reported as an error.
    ASSERT_FALSE(r.ok()) << c.text;
    EXPECT_EQ(r.errors[0].substr(0, std::string(c.error).size()), c.error) << c.text << "\n" << r.errors[0];
  }
}

TEST_F(EngineTest, BindingsAreCheckedAtLoadNamingFileButtonAndField) {
  struct Case {
    const char* binding;
    const char* error;  // "" when the binding is sound
  };
  // Each row is the inside of a button entry. Without a target the component is looked for on the
  // button's own object, with one on the object at that path. A missing argument gives the same
  // error as one of the wrong type.
  const Case cases[] = {
      {R"("component": "Probe", "operation": "bump")", ""},
      {R"("target": "p", "component": "Probe", "operation": "bumpBy", "arg": 2)", ""},
      {R"("component": "Probe", "operation": "NoSuchOp")",
       "t.json: p/b: button.operation: Probe has no operation \"NoSuchOp\""},
      {R"("component": "Nope", "operation": "bump")", "t.json: p/b: button.component: no component type \"Nope\""},
      {R"("target": "p/b", "component": "Probe", "operation": "bump")",
       "t.json: p/b: button.target: object \"p/b\" has no Probe"},
      {R"("component": "Probe", "operation": "bumpBy", "arg": "two")",
       "t.json: p/b: button.arg: Probe.bumpBy takes a whole number"},
      {R"("component": "Probe", "operation": "bumpBy")", "t.json: p/b: button.arg: Probe.bumpBy takes a whole number"},
      {R"("operation": "bump")", "t.json: p/b: button.component: a binding needs the component type to call"},
  };
  for (const auto& c : cases) {
    // The probe sits on the parent; "b" carries its own Probe only where the binding has no target.
    const std::string text =
        std::string(R"({"objects": [{"name": "p", "components": [{"type": "Probe"}], "children": [)") +
        R"({"name": "b", "components": [{"type": "Probe"}], "button": {)" + c.binding + "}}]}]}";
    std::string withoutOwnProbe = text;
    // The search text runs on to "button" because the parent's components entry looks the same but
    // is followed by "children". The replaced length stops before "button", so that key stays and
    // only b's own probe goes.
    if (std::string(c.binding).find("target") != std::string::npos) {
      withoutOwnProbe.replace(withoutOwnProbe.find(R"("components": [{"type": "Probe"}], "button")"),
                              std::string(R"("components": [{"type": "Probe"}], )").size(), "");
    }
    LoadResult r = readSceneText("t.json", withoutOwnProbe, "t", -1);
    if (std::string(c.error).empty()) {
      EXPECT_TRUE(r.ok()) << c.binding << "\n" << (r.ok() ? "" : r.errors[0]);
    } else {
      // Here the whole list is checked: one mistake in a binding must give exactly one error, word
      // for word.
      ASSERT_EQ(r.errors.size(), 1u) << c.binding;
      EXPECT_EQ(r.errors[0], c.error);
    }
  }
}

// A button's "press" entry: absent or true the default feedback, an object tunes it,
// false drops it; anything else is an error naming the entry.
TEST_F(EngineTest, AButtonsPressEntryTunesDropsOrIsRefusedByName) {
  struct Case {
    const char* press;  // the entry as written, "" for none
    bool feedback;      // whether the button answers presses
    float scale, spring;
    const char* error;  // "" when the entry is sound
  };
  // 0.92 and 0.25 are the defaults, and a field left out of the object keeps its own: {"scale":
  // 0.8} still has a spring of 0.25. The limits are 0.5 to 1 for scale and 0.05 to 2 for spring.
  // Where no feedback is expected, the two numbers are not compared.
  const Case cases[] = {
      {"", true, 0.92f, 0.25f, ""},
      {"true", true, 0.92f, 0.25f, ""},
      {"false", false, 0, 0, ""},
      {R"({"scale": 0.8})", true, 0.8f, 0.25f, ""},
      {R"({"scale": 0.85, "spring": 0.4})", true, 0.85f, 0.4f, ""},
      {R"("yes")", false, 0, 0,
       R"(t.json: b: button.press: expected true, false or an object of fields such as {"scale": 0.92, "spring": 0.25}, got "yes")"},
      {"0.9", false, 0, 0,
       R"(t.json: b: button.press: expected true, false or an object of fields such as {"scale": 0.92, "spring": 0.25}, got 0.9)"},
      {R"({"scale": 2})", false, 0, 0, "t.json: b: button.press.scale: expected from 0.5 to 1, got 2"},
      {R"({"scale": 0.1})", false, 0, 0, "t.json: b: button.press.scale: expected from 0.5 to 1, got 0.1"},
      {R"({"spring": 0})", false, 0, 0, "t.json: b: button.press.spring: expected from 0.05 to 2, got 0"},
      {R"({"spring": "slow"})", false, 0, 0,
       "t.json: b: button.press.spring: expected a number from -1e6 to 1e6, got \"slow\""},
      {R"({"squash": 0.9})", false, 0, 0, "t.json: b: button.press.squash: unknown field of PressFeedback"},
  };
  for (const auto& c : cases) {
    // An empty string stands for no entry at all. Otherwise the piece starts with a comma, as it
    // follows the "operation" key in the text below.
    const std::string press = *c.press ? std::string(R"(, "press": )") + c.press : "";
    const std::string text = R"({"objects": [{"name": "b", "components": [{"type": "Probe"}], )"
                             R"("button": {"component": "Probe", "operation": "bump")" +
                             press + "}}]}";
    LoadResult r = readSceneText("t.json", text, "t", -1);
    if (*c.error) {
      ASSERT_EQ(r.errors.size(), 1u) << c.press;
      EXPECT_EQ(r.errors[0], c.error);
      continue;
    }
    ASSERT_TRUE(r.ok()) << c.press << "\n" << r.errors[0];
    auto built = buildScene(r);
    // Refers into the scene held by built, so built has to live until the last check of this
    // round.
    const Object& b = *built->findPath("b");
    ASSERT_NE(b.get<Button>(), nullptr) << c.press;
    const auto* feedback = b.get<PressFeedback>();
    // The button itself must exist even when "press" is false; only the feedback component is left
    // out. The ASSERT also guards the reads of its fields below.
    ASSERT_EQ(feedback != nullptr, c.feedback) << c.press;
    if (!feedback) continue;
    EXPECT_FLOAT_EQ(feedback->scale, c.scale) << c.press;
    EXPECT_FLOAT_EQ(feedback->spring, c.spring) << c.press;
  }
}

// Scene files written to a folder searched before the fixtures.
class SceneLimitsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    dir = std::filesystem::temp_directory_path() / ("fb_limits_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "scenes/prefabs");
    // setRoots takes the complete list, so the fixture and built assets are named again behind
    // dir. A first.json written to dir is then read in place of the fixture's own "first", which
    // is how these tests swap in their scenes.
    Assets::get().setRoots({dir, FB_SOURCE_DIR "/tests/fixtures/assets", FB_BUILD_ASSETS});
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    EngineTest::TearDown();
  }
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before readScene opens it. Writing the same name again replaces the old content.
  void write(const std::string& relative, const std::string& text) { std::ofstream(dir / "scenes" / relative) << text; }
  // Builds a scene text that includes one file several times; includes("x", 2) gives {"objects":
  // [{"include": "x"},{"include": "x"}]}. The comma goes before every entry but the first, since
  // JSON allows none at the end.
  static std::string includes(const std::string& file, int times) {
    std::string list;
    for (int i = 0; i < times; ++i) list += std::string(i ? "," : "") + R"({"include": ")" + file + R"("})";
    return R"({"objects": [)" + list + "]}";
  }
  std::filesystem::path dir;
};

TEST_F(SceneLimitsTest, AFileThatIncludesItselfIsACycleReportedOncePerInclude) {
  write("prefabs/self.json", includes("prefabs/self.json", 7));
  write("first.json", includes("prefabs/self.json", 1));
  LoadResult r = readScene("first", 0);
  // first.json opens self.json once, and each of the 7 includes inside it meets a file still being
  // read. None is followed further, so there are 7 errors and no endless descent.
  ASSERT_EQ(r.errors.size(), 7u);
  EXPECT_EQ(
      r.errors[0],
      "scenes/prefabs/self.json: (scene): include: \"prefabs/self.json\" is already being read (an include cycle)");
}

TEST_F(SceneLimitsTest, IncludeCountsAreBoundedPerFileAndPerScene) {
  write("prefabs/leaf.json", R"({"objects": [{"name": "leaf"}]})");
  // Exactly the limit is still accepted and one more is refused. Including the same file
  // repeatedly is no cycle, since each reading ends before the next begins.
  write("first.json", includes("prefabs/leaf.json", SceneLimits::kMaxIncludesPerFile));
  EXPECT_TRUE(readScene("first", 0).ok());
  write("first.json", includes("prefabs/leaf.json", SceneLimits::kMaxIncludesPerFile + 1));
  LoadResult r = readScene("first", 0);
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_EQ(r.errors[0], "scenes/first.json: (scene): include: more than 32 includes in one file");

  // A fan-out without any cycle: 8 x 8 x 8 includes of the leaf.
  write("prefabs/fan2.json", includes("prefabs/leaf.json", 8));
  // Each fan2 costs 1 + 8 = 9 includes and each fan1 1 + 8 x 9 = 73. Every file stays well under
  // the limit per file, so only the limit per scene can stop this.
  write("prefabs/fan1.json", includes("prefabs/fan2.json", 8));
  write("first.json", includes("prefabs/fan1.json", 8));
  r = readScene("first", 0);
  // After the first fan1 the count is 73; the second makes it 74, and six of its fan2 files bring
  // it to 74 + 54 = 128. The next include is refused inside fan1.json, hence the file named, and
  // the many that would follow add no more errors.
  ASSERT_EQ(r.errors.size(), 1u);
  // Each fan1 costs 1 + 8 x 9 includes: the second one crosses 128 at its seventh fan2.
  EXPECT_EQ(r.errors[0], "scenes/prefabs/fan1.json: (scene): include: more than 128 includes in the scene");
}

TEST_F(SceneLimitsTest, NestingObjectCountAndFileSizeAreBounded) {
  std::string nested = R"({"name": "x"})";
  // Wraps "x" in 32 objects, so the innermost one sits at level 33, one deeper than allowed.
  for (int i = 0; i < SceneLimits::kMaxObjectDepth; ++i) nested = R"({"name": "n", "children": [)" + nested + "]}";
  write("first.json", R"({"objects": [)" + nested + "]}");
  LoadResult r = readScene("first", 0);
  ASSERT_EQ(r.errors.size(), 1u);
  // The first 22 characters are the file name, a colon and space, and the start of the object
  // path. The full path is long, so the reason is searched for separately below.
  EXPECT_EQ(r.errors[0].substr(0, 22), "scenes/first.json: n/n");
  EXPECT_NE(r.errors[0].find(": children: objects nested deeper than 32"), std::string::npos);

  std::string many;
  // The loop includes its upper bound, which gives 5001 objects, one more than the limit.
  for (int i = 0; i <= SceneLimits::kMaxObjects; ++i) many += std::string(i ? "," : "") + R"({"name": "o"})";
  write("first.json", R"({"objects": [)" + many + "]}");
  r = readScene("first", 0);
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_EQ(r.errors[0], "scenes/first.json: (scene): children: more than 5000 objects in the scene");

  // The filler alone is as long as the limit, so the JSON around it pushes the file over. The
  // error names only the file, with no object or field.
  write("first.json", R"({"comment": ")" + std::string(SceneLimits::kMaxFileBytes, 'x') + R"(", "objects": []})");
  r = readScene("first", 0);
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_EQ(r.errors[0], "scenes/first.json: larger than 4 MiB");
}

TEST_F(SceneLimitsTest, ErrorsPastTheLimitAreCountedNotListed) {
  std::string bad;
  // Each object carries one unknown key, so 150 objects make 150 errors.
  for (int i = 0; i < 150; ++i) bad += std::string(i ? "," : "") + R"({"name": "o", "colour": 1})";
  write("first.json", R"({"objects": [)" + bad + "]}");
  LoadResult r = readScene("first", 0);
  // The list holds the first 100 errors plus one closing line, and that line counts the rest: 150
  // - 100 = 50. Code that takes the list's size as the number of errors would be wrong past the
  // limit.
  ASSERT_EQ(r.errors.size(), SceneLimits::kMaxErrors + 1);
  EXPECT_EQ(r.errors.back(), "... and 50 more errors");
}

TEST_F(EngineTest, AnObjectKeepsItsOwnKeysNotACopyOfItsChildren) {
  LoadResult r = readSceneText(
      "t.json", R"({"objects": [{"name": "a", "position": [1, 2], "children": [{"name": "b"}]}]})", "t", -1);
  ASSERT_TRUE(r.ok());
  // The children live as entries of their own in roots[0].children. If the parent's json kept them
  // too, each level of nesting would store the subtree once more.
  EXPECT_FALSE(r.roots[0].json.contains("children"));
  EXPECT_TRUE(r.roots[0].json.contains("position"));
  ASSERT_EQ(r.roots[0].children.size(), 1u);
}

// Pictures of a scene leave out the interface: the mark is read from the file, holds for
// the whole subtree and goes along when an object is copied.
TEST_F(EngineTest, InterfaceMarkIsReadHeldBySubtreesAndCopied) {
  LoadResult r = readSceneText("t.json",
                               R"({"objects": [{"name": "band", "interface": true, "children": [{"name": "label"}]},
                                               {"name": "drink", "interface": false}, {"name": "table"}]})",
                               "t", -1);
  ASSERT_TRUE(r.ok()) << r.errors[0];
  auto built = buildScene(r);
  Object& band = *built->findPath("band");
  EXPECT_TRUE(band.isInterface());
  // isInterface() tells of the object's own mark only, while inInterface() also looks at its
  // ancestors. The label is thus in the interface without being marked itself.
  EXPECT_FALSE(built->findPath("band/label")->isInterface());
  EXPECT_TRUE(built->findPath("band/label")->inInterface());
  EXPECT_FALSE(built->findPath("drink")->inInterface());
  EXPECT_FALSE(built->findPath("table")->inInterface());
  // The copy is made at the root of the scene, with no marked parent to lend it the mark, so it
  // must have its own.
  EXPECT_TRUE(built->instantiate(band).isInterface());
}

TEST_F(EngineTest, ValidFileBuildsObjectsComponentsAndReferences) {
  LoadResult r = readScene("first", 0);
  ASSERT_TRUE(r.ok()) << r.errors[0];
  auto built = buildScene(r);
  Object* root = built->findPath("root");
  ASSERT_NE(root, nullptr);
  EXPECT_FLOAT_EQ(root->localRotation(), 90);
  EXPECT_FLOAT_EQ(root->localScale().z, 1);
  EXPECT_EQ(built->findPath("root/corner")->tag(), "shared");
  Probe* probe = built->find<Probe>();
  ASSERT_NE(probe, nullptr);
  // In the file the field is an object path; once the scene is built it refers to the live object
  // at that path.
  EXPECT_EQ(probe->other.get(), built->findPath("root/child"));
}

TEST_F(EngineTest, SceneThatFailsIsNotEnteredAndTheCurrentOneGoesOn) {
  ASSERT_TRUE(enter("second"));
  frames(1);
  // The load is accepted because "broken" is a listed scene name. Its file is read only later, so
  // the failure shows in the log and not in this return value.
  ASSERT_TRUE(SceneManager::get().load("broken"));
  frames(2);
  EXPECT_EQ(scene().name(), "second");
  EXPECT_TRUE(Log::contains("scenes/broken.json: a: NoSuchType: unknown component type \"NoSuchType\""));
  // The single errors are logged first as the reader wrote them, followed by a line that names the
  // scene and the number of errors.
  EXPECT_TRUE(Log::contains("scene \"broken\" not entered: 1 error"));
}

TEST_F(EngineTest, NamesOutsideTheSceneListNeverBecomePaths) {
  ASSERT_TRUE(enter("second"));
  EXPECT_FALSE(SceneManager::get().load("../../etc/passwd"));
  // This file does exist among the scene files, but it is a prefab and not in the scene list, so
  // its name is refused as well.
  EXPECT_FALSE(SceneManager::get().load("prefabs/corner"));
  EXPECT_FALSE(SceneManager::get().loadIndex(3));
  EXPECT_FALSE(SceneManager::get().loadIndex(-1));
  // Loads take effect in a later frame, so frames must run before the name is checked; otherwise a
  // wrongly accepted request would go unnoticed.
  frames(2);
  EXPECT_EQ(scene().name(), "second");
}

}  // namespace
}  // namespace fb

namespace fb {
namespace {

TEST_F(EngineTest, AFailedIncludeHidesNoOtherErrorOfTheFile) {
  const LoadResult r = readSceneText("t.json", R"({"objects": [
      {"include": "prefabs/none.json"},
      {"name": "a", "sprite": {"image": "no/such/picture"}},
      {"name": "b", "audio": {"clip": "nosound"}}]})",
                                     "t", -1);
  // The whole list is compared, order included. The objects after the failed include are still
  // checked, down to the images and sounds they name, so that one reading reports all three
  // mistakes.
  const std::vector<std::string> expected = {"t.json: (scene): include: no scene file \"prefabs/none.json\"",
                                             "t.json: a: sprite.image: no image \"no/such/picture\"",
                                             "t.json: b: audio.clip: no sound \"nosound\""};
  EXPECT_EQ(r.errors, expected);
}

TEST_F(EngineTest, ListsEachImageAndSoundItsFieldsNameOnce) {
  const LoadResult r = readSceneText("t.json", R"({"objects": [
      {"name": "a", "sprite": {"image": "square"}, "audio": {"clip": "click"}},
      {"name": "b", "sprite": {"image": "square"}, "particles": {"image": "demo/sparkle"}},
      {"name": "c", "sprite": {"image": "no/such/picture"}}]})",
                                     "t", -1);
  // The names come back sorted and without repeats: "square" is used first and twice, yet stands
  // once and after "demo/sparkle". The lists are filled even though this scene has an error, and
  // images come from sprites and particles alike.
  EXPECT_EQ(r.images, (std::vector<std::string>{"demo/sparkle", "square"}));  // the missing one is an error instead
  EXPECT_EQ(r.clips, (std::vector<std::string>{"click"}));
}

}  // namespace
}  // namespace fb
