#include "effects/step_title.hpp"

#include <gtest/gtest.h>

#include <string>

#include "effects_fixture.hpp"
#include "platform/input/button.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/text_label.hpp"

namespace fb {
namespace {

using test::EffectsTest;

// A heading with a shadow, and what its steps look at: a lamp switched on and off, a
// switch made pressable, a knob to press (a child "cap" on top of it) and a slider.
const char* kObjects = R"(
  {"name": "target", "components": [{"type": "Probe"}]},
  {"name": "title", "text": {"value": "Fill it!"},
   "children": [{"name": "shadow", "text": {"value": "Fill it!"}}],
   "components": [{"type": "StepTitle", "fields": {"labels": ["title", "title/shadow"], "steps": [
     {"when": "active", "object": "lamp", "text": "Lamp on"},
     {"when": "pressable", "object": "switch", "text": "Press it!"},
     {"when": "pressed", "object": "knob", "text": "Working..."},
     {"when": "inplace", "object": "slider", "at": [2, 1], "text": "Go on!"},
     {"when": "inactive", "object": "lamp", "text": ""}]}}]},
  {"name": "lamp", "active": false},
  {"name": "switch", "position": [-2, -3], "sprite": {"image": "square"}, "collider2d": {"circle": 0.4},
   "button": {"target": "target", "component": "Probe", "operation": "bump", "interactable": false}},
  {"name": "knob", "position": [1.5, 0], "sprite": {"image": "square"}, "collider2d": {"box": [1, 1]},
   "children": [{"name": "cap", "position": [0, 1], "sprite": {"image": "square"}, "collider2d": {"box": [0.5, 0.5]}}]},
  {"name": "elsewhere", "position": [-1.5, 0], "sprite": {"image": "square"}, "collider2d": {"box": [1, 1]}},
  {"name": "slider", "position": [4, 1]})";

class StepTitleTest : public EffectsTest {
 public:
  void SetUp() override {
    EffectsTest::SetUp();
    startScene(kObjects);
  }
  void tapAt(Vec3 world) {
    Input::setPointer(Camera::worldToScreen(world), true);
    frames(1);
    Input::setPointer(Camera::worldToScreen(world), false);
    frames(1);
  }
  void run(int n) { frames(n); }
  std::string text(const char* name) { return obj(name).require<TextLabel>().value; }
  StepTitle& title() { return obj("title").require<StepTitle>(); }
};

// The steps are taken in order: each condition counts only once the steps before it are
// taken (a press before its step, a slider in place early), several in one frame when they
// all hold, and a taken step is never undone though its condition stops holding.
TEST_F(StepTitleTest, TakesEachStepInOrderOnceItsConditionHolds) {
  struct Case {
    const char* what;
    void (*act)(StepTitleTest&);
    size_t taken;
    const char* title;
  };
  const Case cases[] = {
      {"nothing yet", [](StepTitleTest& t) { t.run(10); }, 0, "Fill it!"},
      {"the knob pressed too early",
       [](StepTitleTest& t) {
         t.tapAt({1.5f, 0, 0});
       },
       0, "Fill it!"},
      {"the lamp on",
       [](StepTitleTest& t) {
         t.obj("lamp").setActive(true);
         t.run(1);
       },
       1, "Lamp on"},
      {"the switch pressable",
       [](StepTitleTest& t) {
         t.obj("switch").require<Button>().setInteractable(true);
         t.run(1);
       },
       2, "Press it!"},
      {"the switch off again: no way back",
       [](StepTitleTest& t) {
         t.obj("switch").require<Button>().setInteractable(false);
         t.run(3);
       },
       2, "Press it!"},
      {"the slider in place before the press",
       [](StepTitleTest& t) {
         t.obj("slider").setLocalPosition({2.01f, 0.99f, 0});
         t.run(3);
       },
       2, "Press it!"},
      {"a press on something else",
       [](StepTitleTest& t) {
         t.tapAt({-1.5f, 0, 0});
       },
       2, "Press it!"},
      {"the knob's child pressed: the slider's step follows in the same frame",
       [](StepTitleTest& t) {
         t.tapAt({1.5f, 1, 0});
       },
       4, "Go on!"},
      {"the lamp off: the labels go blank",
       [](StepTitleTest& t) {
         t.obj("lamp").setActive(false);
         t.run(1);
       },
       5, ""},
      {"the lamp on again: the last step stays",
       [](StepTitleTest& t) {
         t.obj("lamp").setActive(true);
         t.run(2);
       },
       5, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.act(*this);
    EXPECT_EQ(title().taken(), c.taken);
    EXPECT_EQ(text("title"), c.title);
    EXPECT_EQ(text("shadow"), c.title);
  }
}

// "inplace" means within 0.02 world units of its point in x and in y, its local position.
TEST_F(StepTitleTest, InPlaceHoldsNearItsPointOnly) {
  struct Case {
    Vec3 at;
    bool holds;
  };
  const Case cases[] = {{{2, 1, 0}, true},
                        {{2.019f, 0.981f, 5}, true},
                        {{2.03f, 1, 0}, false},
                        {{2, 1.03f, 0}, false},
                        {{-2, -1, 0}, false}};
  StepTitle::Step step;
  step.when = StepTitle::When::InPlace;
  step.object = Ref<Object>(&obj("slider"));
  step.at = {2, 1, 0};
  for (const Case& c : cases) {
    obj("slider").setLocalPosition(c.at);
    EXPECT_EQ(StepTitle::holds(step), c.holds) << c.at.x << " " << c.at.y;
  }
}

// A "start" step holds at once: a hint that waits for its moment is blank from the first frame.
TEST_F(StepTitleTest, AStartStepRetitlesInTheFirstFrame) {
  startScene(R"(
    {"name": "hint", "text": {"value": "Tap a button!"},
     "components": [{"type": "StepTitle", "fields": {"labels": ["hint"], "steps": [
       {"when": "start", "text": ""}, {"when": "active", "object": "btn", "text": "Tap a button!"}]}}]},
    {"name": "btn", "active": false})");
  EXPECT_EQ(text("hint"), "");
  obj("btn").setActive(true);
  frames(1);
  EXPECT_EQ(text("hint"), "Tap a button!");
}

// A step a scene file writes wrong is refused with the step and what is wrong with it.
TEST_F(StepTitleTest, AWrongStepIsRefusedWithWhatIsWrong) {
  struct Case {
    const char* step;
    const char* error;
  };
  const Case cases[] = {
      {R"({"when": "soon", "object": "lamp", "text": "A"})", "step 0: expected one of \"start\""},
      {R"({"when": "active", "text": "A"})", "step 0: \"active\" needs an \"object\""},
      {R"({"when": "inplace", "object": "lamp", "text": "A"})", "step 0: \"inplace\" needs \"at\""},
      {R"({"when": "active", "object": "nobody", "text": "A"})", "step 0: no object \"nobody\""},
      {R"({"when": "active", "object": "lamp"})", "step 0: a step needs \"when\" and \"text\""},
      {R"({"when": "active", "object": "lamp", "text": "A", "colour": 1})", "step 0: unknown key \"colour\""},
      {R"("active lamp")", "step 0: expected a step"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    const std::string scene = std::string(R"({"objects": [{"name": "lamp"}, {"name": "t", "text": {"value": "x"},
        "components": [{"type": "StepTitle", "fields": {"labels": ["t"], "steps": [)") +
                              c.step + "]}}]}]}";
    const LoadResult r = readSceneText("bad.json", scene, "bad", -1);
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_NE(r.errors[0].find(std::string("StepTitle.steps: ") + c.error), std::string::npos) << r.errors[0];
  }
}

}  // namespace
}  // namespace fb
