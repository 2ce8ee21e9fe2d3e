/*
 * Checks the text measurer against fonts from the build's assets: which characters a font has no
 * glyph for, and how wide a text is for its letter size. The fixture points the shared Assets
 * instance at that root before a test and empties the roots afterwards, so a measurer made in a
 * test finds its fonts by relative path.
 */
#include "platform/sdl/text_measure.hpp"

#include <gtest/gtest.h>

#include "platform/core/assets.hpp"

namespace fb {
namespace {

class TextMeasureTest : public ::testing::Test {
 protected:
  void SetUp() override { Assets::get().setRoots({FB_BUILD_ASSETS}); }
  void TearDown() override { Assets::get().setRoots({}); }
};

TEST_F(TextMeasureTest, AGlyphTheFontLacksIsNamedOnce) {
  struct Case {
    const char* text;
    const char* font;
    std::vector<char32_t> missing;
  };
  // The last text ends in a lone 0xFF byte, which is not valid UTF-8: it is expected back as
  // U+FFFD, the replacement character.
  const Case cases[] = {
      {"Wähl deinen Spaß! Şerefe İndir Выбери", "fonts/DejaVuSans-Bold.ttf", {}},
      {"フルーツ 缤纷", "fonts/DejaVuSans-Bold.ttf", {U'フ', U'ル', U'ー', U'ツ', U'缤', U'纷'}},
      {"フルーツブレンド best 12", "fonts/NotoSansJP-Bold.otf", {}},
      {"缤纷果昔\n已保存", "fonts/NotoSansSC-Bold.otf", {}},
      // The Chinese cut holds only what the Chinese table uses.
      {"缤纷 フ", "fonts/NotoSansSC-Bold.otf", {U'フ'}},
      {"ab\xff", "fonts/DejaVuSans-Bold.ttf", {0xFFFD}},
  };
  TextMeasure measure;
  for (const auto& c : cases) EXPECT_EQ(measure.missingGlyphs(c.text, c.font), c.missing) << c.text;
  EXPECT_EQ(TextMeasure::name(U'フ'), "U+30D5");
}

TEST_F(TextMeasureTest, WidthsGrowWithTheTextAndTakeTheLongestLine) {
  TextMeasure measure;
  std::string problem;
  const char* font = "fonts/DejaVuSans-Bold.ttf";
  const float one = measure.widthPerSize("Back", font, problem);
  const float two = measure.widthPerSize("Back Back", font, problem);
  EXPECT_GT(one, 1.0f);
  // More than double, because the space between the two words has a width too.
  EXPECT_GT(two, 2 * one);
  EXPECT_FLOAT_EQ(measure.widthPerSize("Back\nBack Back", font, problem), two);
  EXPECT_TRUE(problem.empty()) << problem;
  // A negative width marks failure; zero would look like an empty text.
  EXPECT_LT(measure.widthPerSize("Back", "fonts/none.ttf", problem), 0);
  EXPECT_EQ(problem, "fonts/none.ttf: no such font");
}

}  // namespace
}  // namespace fb
