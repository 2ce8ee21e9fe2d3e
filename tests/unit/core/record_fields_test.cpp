/*
 * The tests read and write a record's members by name and as text. Sample lists its members in
 * Describe, and RecordFields::of pairs that description with the function that reaches the record.
 * show() and read() then work on the single static Sample, so it is reset before each test and
 * before each case of the table.
 */
#include "platform/core/record_fields.hpp"

#include <gtest/gtest.h>

namespace fb {
namespace {

struct Sample {
  int32_t count = 7;
  bool flag = false;
  std::optional<std::string> label;
  Vec2 where{1.5f, -2};

  static Sample& Instance() {
    static Sample s;
    return s;
  }
  static void Describe(RecordBuilder<Sample>& r) {
    r.field("count", &Sample::count).field("flag", &Sample::flag).field("label", &Sample::label);
    r.field("where", &Sample::where);
  }
};

class RecordFieldsTest : public ::testing::Test {
 protected:
  void SetUp() override { Sample::Instance() = Sample{}; }
  // Takes the address of the accessor, not the record; this is what lets later changes to the
  // record be seen.
  RecordFields fields = RecordFields::of<Sample>(&Sample::Instance);
};

TEST_F(RecordFieldsTest, ShowsEachKindAsText) {
  EXPECT_EQ(fields.show("count"), "7");
  EXPECT_EQ(fields.show("flag"), "false");
  EXPECT_EQ(fields.show("label"), "");  // absent text
  EXPECT_EQ(fields.show("where"), "1.5 -2");
  // An unknown name gives no value, which differs from the empty text of an absent label.
  EXPECT_EQ(fields.show("nothing"), std::nullopt);
  EXPECT_EQ(fields.fields().size(), 4u);
}

TEST_F(RecordFieldsTest, ReadsTextThatFitsAndRefusesTheRest) {
  struct Case {
    const char* field;
    const char* text;
    bool ok;
    const char* shown;  // the field afterwards
  };
  // A refused text leaves the member at its default: "12x" has a trailing letter, 99999999999 does
  // not fit in int32_t, and a Vec2 takes exactly two numbers.
  const Case cases[] = {
      {"count", "-12", true, "-12"},
      {"count", "12x", false, "7"},
      {"count", "99999999999", false, "7"},
      {"flag", "true", true, "true"},
      {"flag", "yes", false, "false"},
      {"label", "MainMenu", true, "MainMenu"},
      {"where", "3 4.25", true, "3 4.25"},
      {"where", "3", false, "1.5 -2"},
      {"where", "3 4 5", false, "1.5 -2"},
  };
  for (const auto& c : cases) {
    Sample::Instance() = Sample{};
    EXPECT_EQ(fields.read(c.field, c.text), c.ok) << c.field << " " << c.text;
    EXPECT_EQ(fields.show(c.field), c.shown) << c.field << " " << c.text;
  }
  EXPECT_FALSE(fields.read("nothing", "1"));
}

TEST_F(RecordFieldsTest, ReachesTheRecordAtEachAccess) {
  Sample::Instance().count = 40;  // changed after the description was made
  EXPECT_EQ(fields.show("count"), "40");
}

TEST_F(RecordFieldsTest, InstalledIsWhatScriptsSee) {
  // The installed pointer is global and would outlive this fixture's fields, so the earlier one is
  // kept and put back. EXPECT rather than ASSERT lets that last step run even if the comparison
  // fails.
  const RecordFields* before = RecordFields::installed();
  RecordFields::install(&fields);
  EXPECT_EQ(RecordFields::installed(), &fields);
  RecordFields::install(before);
}

}  // namespace
}  // namespace fb
