/*
 * Checks which on-screen labels are spoken, when and in what order. Each test creates labels in a
 * live scene, runs frames and compares the full list kept by a recording announcer, so an extra or
 * repeated announcement fails as surely as one that is left out. Announcements follow from
 * comparing frames: a label is said when it comes into reach or its shown text changes, and a
 * state must last through a frame to count.
 */
#include "platform/render/label_announcements.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/text_label.hpp"
#include "platform/services/announcer.hpp"
#include "platform/text/language.hpp"
#include "platform/text/translations.hpp"
#include "support/engine_fixture.hpp"

namespace fb {
namespace {

using Said = std::vector<std::string>;

class LabelAnnouncementsTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(enter("first"));
    // The fixture owns the recorder and only lends its address, so TearDown must unset it before
    // the fixture is destroyed.
    Announcer::set(&announcer);
  }
  void TearDown() override {
    Announcer::set(nullptr);
    // The language is global state; without this a test that switched to German would affect the
    // ones after it.
    Translations::get().use(Languages::kEnglish, {});
    EngineTest::TearDown();
  }
  // A label at the view's centre, under a parent of its own (so it can be hidden from above).
  TextLabel& label(const std::string& name, const std::string& text, bool announce = true) {
    Object& parent = scene().create(name + "_parent");
    Object& o = parent.addChild(std::make_unique<Object>(name));
    TextLabel& l = o.add<TextLabel>();
    l.value = text;
    l.announce = announce;
    return l;
  }
  RecordingAnnouncer announcer;
};

TEST_F(LabelAnnouncementsTest, AMarkedLabelIsSaidWhenItAppearsAndWhenItsTextChangesOnly) {
  TextLabel& title = label("title", "Pick your fun!");
  // Has the same text as the title but is not marked, so the single entry expected below shows
  // that the mark decides.
  label("shadow", "Pick your fun!", /*announce=*/false);
  frames(1);
  EXPECT_EQ(announcer.said(), (Said{"Pick your fun!"}));
  frames(5);
  EXPECT_EQ(announcer.said().size(), 1u) << "a label that stays as it is is said once";
  title.value = "Mixing...";
  frames(1);
  EXPECT_EQ(announcer.said(), (Said{"Pick your fun!", "Mixing..."}));
  title.value = "";
  // This frame must run while the text is empty. Without it the label would go from "Mixing..." to
  // "Mixing..." with no change to notice.
  frames(1);
  title.value = "Mixing...";
  frames(1);
  EXPECT_EQ(announcer.said().back(), "Mixing...") << "a text that was gone is said again";
  EXPECT_EQ(announcer.said().size(), 3u);
}

TEST_F(LabelAnnouncementsTest, ALabelOutOfReachIsNotSaidAndIsSaidAgainWhenItComesBack) {
  struct Case {
    const char* how;
    std::function<void(TextLabel&, bool hidden)> set;
  };
  // Where a limit is involved, the two values lie close on either side of it: a scale of 0.3 is
  // too small and 0.34 is enough, y = -5.2 is out of reach and -4.9 is within. An alpha of 0.5 is
  // still said, so a label need not be opaque.
  const Case cases[] = {
      {"its parent switched off", [](TextLabel& l, bool h) { l.object().parent()->setActive(!h); }},
      {"its object switched off", [](TextLabel& l, bool h) { l.object().setActive(!h); }},
      {"the label disabled", [](TextLabel& l, bool h) { l.setEnabled(!h); }},
      {"clear", [](TextLabel& l, bool h) { l.color.a = h ? 0.0f : 0.5f; }},
      // A panel growing in from nothing: not yet at a third of its size.
      {"shrunk with its parent",
       [](TextLabel& l, bool h) {
         l.object().parent()->setLocalScale(h ? Vec3{0.3f, 0.3f, 1} : Vec3{0.34f, 0.34f, 1});
       }},
      {"flattened",
       [](TextLabel& l, bool h) {
         l.object().setLocalScale(h ? Vec3{1, 0, 1} : Vec3{1, 1, 1});
       }},
      // A dialog parked beside the view, then slid in.
      {"beside the view",
       [](TextLabel& l, bool h) {
         l.object().parent()->setLocalPosition(h ? Vec3{-10, 0.3f, 0} : Vec3{0, 0.3f, 0});
       }},
      {"below the view",
       [](TextLabel& l, bool h) {
         l.object().setLocalPosition(h ? Vec3{0, -5.2f, 0} : Vec3{0, -4.9f, 0});
       }},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Empties the record, so each case counts only its own label's announcements.
    announcer.reset();
    TextLabel& l = label("label" + std::to_string(n++), "Paused");
    c.set(l, true);
    frames(2);
    EXPECT_TRUE(announcer.said().empty()) << c.how;
    c.set(l, false);
    frames(2);
    EXPECT_EQ(announcer.said(), (Said{"Paused"})) << c.how;
    c.set(l, true);
    // A single hidden frame is enough for the label to be said again on its return.
    frames(1);
    c.set(l, false);
    frames(1);
    EXPECT_EQ(announcer.said(), (Said{"Paused", "Paused"})) << c.how << ": back again";
    l.object().parent()->setActive(false);  // out of the next case's way
  }
}

TEST_F(LabelAnnouncementsTest, TextsAreSaidAsThePlayerReadsThemInTheLanguageInUse) {
  const int german = *Languages::byCode("de");
  TextLabel& head = label("head", "Paused");
  TextLabel& stage = label("stage", "stage {n}");
  stage.number = 3;
  frames(1);
  EXPECT_EQ(announcer.said(), (Said{"Paused", "stage 3"}));
  // Neither label's value is touched here; only the shown text changes, from "stage 3" to "Stufe
  // 3", and that alone makes both be said again.
  Translations::get().use(german, {{"Paused", "Pause"}, {"stage {n}", "Stufe {n}"}});
  frames(1);
  EXPECT_EQ(announcer.said(), (Said{"Paused", "stage 3", "Pause", "Stufe 3"})) << "a new language is read again";
  stage.setCounted("stage {n}", 4);
  frames(1);
  EXPECT_EQ(announcer.said().back(), "Stufe 4");
  head.value = "Later";  // no German in this table: read as drawn, in English
  frames(1);
  EXPECT_EQ(announcer.said().back(), "Later");
}

TEST_F(LabelAnnouncementsTest, LabelsAreSaidInHierarchyOrderTheScenesBeforeTheSurvivors) {
  // Created before the scene's labels yet expected last, so the order can't come from creation
  // time.
  Object& kept = SceneManager::get().survivors().create("kept");
  TextLabel& toast = kept.add<TextLabel>();
  toast.value = "Saved";
  toast.announce = true;
  label("first", "Game Over");
  label("second", "score");
  TextLabel& score = label("third", "0");
  frames(1);
  EXPECT_EQ(announcer.said(), (Said{"Game Over", "score", "0", "Saved"}));
  // Only the changed label is said again; its neighbours stay silent.
  score.value = "12";
  frames(1);
  EXPECT_EQ(announcer.said().back(), "12");
}

TEST_F(LabelAnnouncementsTest, ANewSceneIsReadFromItsFirstFrame) {
  label("title", "Fruit Blend");
  frames(1);
  ASSERT_TRUE(enter("second"));
  // Same name and text as in the scene before: what was said there must not silence the new label.
  label("title", "Fruit Blend");
  frames(1);
  EXPECT_EQ(announcer.said(), (Said{"Fruit Blend", "Fruit Blend"}));
}

}  // namespace
}  // namespace fb
