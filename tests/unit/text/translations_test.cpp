/*
 * Drives the shared Translations object against .po files written to a temporary asset root. Each
 * test writes a table, calls use() with a language index, then reads texts back, with the English
 * key as the fallback. Log::clear() in SetUp keeps messages of earlier tests out of the log
 * checks.
 */
#include "platform/text/translations.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/assets.hpp"
#include "platform/core/log.hpp"
#include "platform/render/text_label.hpp"

namespace fb {
namespace {

namespace fs = std::filesystem;

class TranslationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's files.
    root_ = fs::temp_directory_path() / ("fb_translations_" + std::to_string(::getpid()));
    fs::create_directories(root_ / "lang");
    Assets::get().setRoots({root_});
    Log::clear();
  }
  void TearDown() override {
    // Translations and Assets outlive the test, so both are reset before the directory goes.
    Translations::get().use(Languages::kEnglish);
    Assets::get().setRoots({});
    fs::remove_all(root_);
  }
  void write(const std::string& relative, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // use() looks for it.
    std::ofstream(root_ / relative, std::ios::binary) << text;
  }
  fs::path root_;
};

TEST_F(TranslationsTest, ATextTheTableLacksIsShownInEnglishNeverEmpty) {
  write("lang/de.po", "msgid \"Cheers!\"\nmsgstr \"Prost!\"\n\nmsgid \"Later\"\nmsgstr \"\"\n");
  Translations::get().use(*Languages::byCode("de"));
  EXPECT_EQ(Translations::get().text("Cheers!"), "Prost!");
  EXPECT_EQ(Translations::get().text("Later"), "Later");
  EXPECT_EQ(Translations::get().text("Never written"), "Never written");
  Translations::get().use(Languages::kEnglish);
  EXPECT_EQ(Translations::get().text("Cheers!"), "Cheers!");
}

TEST_F(TranslationsTest, ATableThatCannotBeReadIsLoggedWithItsLineAndEnglishIsShown) {
  write("lang/fr.po", "msgid \"Cheers!\"\nmsgstr \"Santé !\"\nmsgstr \"twice\"\n");
  Translations::get().use(*Languages::byCode("fr"));
  EXPECT_TRUE(Log::contains("lang/fr.po:3: a second msgstr in one entry; its texts are shown in English"));
  EXPECT_EQ(Translations::get().text("Cheers!"), "Cheers!");
  Translations::get().use(*Languages::byCode("it"));
  EXPECT_TRUE(Log::contains("lang/it.po: no such table"));
}

TEST_F(TranslationsTest, CountedTextsGetTheirNumberAfterTheLookup) {
  write("lang/ru.po", "msgid \"Needs {n} berries\"\nmsgstr \"Нужно ягод: {n}\"\n");
  Translations::get().use(*Languages::byCode("ru"));
  EXPECT_EQ(Translations::get().text("Needs {n} berries", 15), "Нужно ягод: 15");
  EXPECT_EQ(Translations::get().text("best {n}", 7), "best 7");
  EXPECT_EQ(Translations::withNumber("{n} of {n}", 12), "12 of 12");

  TextLabel label;
  label.setCounted("Needs {n} berries", 40);
  EXPECT_EQ(label.shown(), "Нужно ягод: 40");
  // Assigning value replaces the counted text, number included.
  label.value = "Saved";
  EXPECT_EQ(label.shown(), "Saved");
}

}  // namespace
}  // namespace fb
