#include "effects/armed_hint.hpp"

#include <gtest/gtest.h>

#include "effects_fixture.hpp"
#include "platform/input/button.hpp"
#include "platform/render/text_label.hpp"

namespace fb {
namespace {

using test::EffectsTest;
using test::expectNear;

class ArmedHintTest : public EffectsTest {
 public:
  void SetUp() override {
    EffectsTest::SetUp();
    startScene(R"(
      {"name": "target", "components": [{"type": "Probe"}]},
      {"name": "title", "text": {"value": "Into the blender!"},
       "children": [{"name": "shadow", "text": {"value": "Into the blender!"}}]},
      {"name": "switch", "scale": [2, 2], "sprite": {"image": "square"}, "collider2d": {"circle": 0.5},
       "button": {"target": "target", "component": "Probe", "operation": "bump", "interactable": false},
       "components": [{"type": "ArmedHint", "fields": {"labels": ["title", "title/shadow"], "text": "Press the switch!"}}]})");
  }
  Button& button() { return obj("switch").require<Button>(); }
  ArmedHint& hint() { return obj("switch").require<ArmedHint>(); }
  std::string text(const char* name) { return obj(name).require<TextLabel>().value; }
  bool pulsing() { return !ArgTweenSystem::get().tweensOf(obj("switch")).empty(); }
};

// Armed and calmed as the button is switched on and off: each state holds the pulse, the
// scale and the labels' texts it should, as often as it changes.
TEST_F(ArmedHintTest, PulsesAndRetitlesOnlyWhileTheButtonIsPressable) {
  struct Step {
    bool interactable;
    int frames;
    bool armed;
    Vec3 scale;
    const char* title;
  };
  const Step steps[] = {
      {false, 30, false, {2, 2, 1}, "Into the blender!"},
      {true, 1, true, {2, 2, 1}, "Press the switch!"},         // armed in this frame's update
      {true, 30, true, {2.1f, 2.1f, 1}, "Press the switch!"},  // the pulse's top, 0.5 s on
      {false, 1, false, {2, 2, 1}, "Into the blender!"},       // calm: the scale it had when armed
      {false, 30, false, {2, 2, 1}, "Into the blender!"},
      {true, 31, true, {2.1f, 2.1f, 1}, "Press the switch!"},  // armed again
      {false, 1, false, {2, 2, 1}, "Into the blender!"},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    const Step& s = steps[i];
    SCOPED_TRACE("step " + std::to_string(i));
    button().setInteractable(s.interactable);
    frames(s.frames);
    EXPECT_EQ(hint().armed(), s.armed);
    EXPECT_EQ(pulsing(), s.armed);
    expectNear(obj("switch").localScale(), s.scale, 0.02f);
    EXPECT_EQ(text("title"), s.title);
    EXPECT_EQ(text("shadow"), s.title);
  }
}

// A label retitled by someone else while armed still gets its own text back at the calm.
TEST_F(ArmedHintTest, CalmPutsBackTheTextsTheLabelsHadWhenArmed) {
  obj("title").require<TextLabel>().value = "Almost there";
  button().setInteractable(true);
  frames(1);
  EXPECT_EQ(text("title"), "Press the switch!");
  button().setInteractable(false);
  frames(1);
  EXPECT_EQ(text("title"), "Almost there");
  EXPECT_EQ(text("shadow"), "Into the blender!");
}

}  // namespace
}  // namespace fb
