/*
 * Checks that a text value in the game record picks a tint for an object's sprite and particles.
 * The fixture installs a one-field record backed by a plain string; a test sets that string,
 * enters a scene whose component maps values to colours, and reads back the colours. The string
 * has to be set before the scene is entered, because the colours are read straight after.
 */
#include "effects/record_color.hpp"

#include <gtest/gtest.h>

#include <string>

#include "effects_fixture.hpp"
#include "platform/core/record_fields.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"

namespace fb {
namespace {

using test::EffectsTest;

// A record of one text field, "fruit", installed for the test.
class RecordColorTest : public EffectsTest {
 public:
  void SetUp() override {
    EffectsTest::SetUp();
    // The getter and setter capture this fixture, so the record reads and writes `fruit_` directly
    // and must not stay installed once the fixture is gone.
    fields_.add({"fruit", [this] { return fruit_; },
                 [this](std::string_view text) {
                   fruit_ = std::string(text);
                   return true;
                 }});
    before_ = RecordFields::installed();
    RecordFields::install(&fields_);
  }
  void TearDown() override {
    // Puts back whatever was installed before, null included, while `fields_` still exists;
    // otherwise the global pointer would outlive the record it points to.
    RecordFields::install(before_);
    EffectsTest::TearDown();
  }
  // `images` is pasted into a JSON array, so it holds quoted names separated by commas. An empty
  // string gives an empty list, and the tint then does not depend on the picture.
  void enter(const std::string& images) {
    startScene(R"({"name": "drink", "sprite": {"image": "recipe/glass/drink_1", "color": [0.5, 0.5, 0.5, 0.8]},
      "particles": {"startColor": [1, 1, 1, 1], "endColor": [1, 1, 1, 0.25]},
      "components": [{"type": "RecordColor", "fields": {"field": "fruit", "values": ["mango", "peach"],
        "colors": [[1, 0.7, 0.2, 1], [1, 0.6, 0.4, 1]], "images": [)" +
               images + "]}}]}");
  }
  Color sprite() { return obj("drink").require<SpriteRenderer>().color; }

  std::string fruit_;
  RecordFields fields_;
  const RecordFields* before_ = nullptr;
};

void expectColor(Color actual, Color expected) {
  EXPECT_FLOAT_EQ(actual.r, expected.r);
  EXPECT_FLOAT_EQ(actual.g, expected.g);
  EXPECT_FLOAT_EQ(actual.b, expected.b);
  EXPECT_FLOAT_EQ(actual.a, expected.a);
}

// The record's value picks the tint; each drawing keeps its own alpha, and a value not
// listed leaves the scene's colours.
TEST_F(RecordColorTest, TheRecordsValuePicksTheTintAndEachDrawingKeepsItsAlpha) {
  struct Case {
    const char* fruit;
    Color sprite, start, end;
  };
  const Case cases[] = {
      {"mango", {1, 0.7f, 0.2f, 0.8f}, {1, 0.7f, 0.2f, 1}, {1, 0.7f, 0.2f, 0.25f}},
      {"peach", {1, 0.6f, 0.4f, 0.8f}, {1, 0.6f, 0.4f, 1}, {1, 0.6f, 0.4f, 0.25f}},
      {"kiwi", {0.5f, 0.5f, 0.5f, 0.8f}, {1, 1, 1, 1}, {1, 1, 1, 0.25f}},
  };
  // For "mango" the listed colour is {1, 0.7, 0.2, 1}: the sprite takes its red, green and blue
  // but stays at alpha 0.8, and the particles' end colour stays at 0.25.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fruit);
    fruit_ = c.fruit;
    enter("");
    expectColor(sprite(), c.sprite);
    expectColor(obj("drink").require<ParticleSystem>().startColor, c.start);
    expectColor(obj("drink").require<ParticleSystem>().endColor, c.end);
  }
}

// With pictures named, the tint shows only while the sprite shows one of them: the
// blender's white yoghurt becomes a fruit-coloured smoothie when its picture is swapped.
TEST_F(RecordColorTest, WithPicturesNamedTheTintFollowsThePictureShown) {
  fruit_ = "mango";
  enter(R"("recipe/smoothie_1", "recipe/smoothie_3")");
  expectColor(sprite(), {0.5f, 0.5f, 0.5f, 0.8f});
  auto& s = obj("drink").require<SpriteRenderer>();
  s.sprite = Image("recipe/smoothie_3");
  frames(1);
  expectColor(sprite(), {1, 0.7f, 0.2f, 0.8f});
  // A picture outside the list brings back the scene's grey, so the colour from before the tint
  // has to be remembered.
  s.sprite = Image("recipe/jar_contents");
  frames(1);
  expectColor(sprite(), {0.5f, 0.5f, 0.5f, 0.8f});
}

TEST_F(RecordColorTest, AFieldTheRecordHasNotIsReportedAndChangesNothing) {
  startScene(R"({"name": "drink", "sprite": {"image": "recipe/glass/drink_1", "color": [0.5, 0.5, 0.5, 1]},
    "components": [{"type": "RecordColor", "fields": {"field": "fruti", "values": ["mango"], "colors": [[1, 0, 0, 1]]}}]})");
  expectColor(sprite(), {0.5f, 0.5f, 0.5f, 1});
  EXPECT_TRUE(logged("drink.RecordColor: the game record has no field \"fruti\""));
}

}  // namespace
}  // namespace fb
