/*
 * These tests drive the static Log class and watch it from two sides: the sink, which stands for
 * what gets printed, and the store of kept lines read through lines() and contains(). The level
 * and the quiet flag decide what reaches the sink, while the store takes lines whatever those two
 * say. Log is shared by the whole process, so the fixture sets it up before each test and puts it
 * back afterwards.
 */
#include "platform/core/log.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fb {
namespace {

// Captures what reaches the sink; restores the test defaults afterwards.
class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::clear();
    Log::setQuiet(false);
    // The lambda holds the fixture's address, so TearDown has to replace the sink before the
    // fixture is destroyed.
    Log::setSink([this](LogLevel level, std::string_view text) {
      printed_.emplace_back(text);
      levels_.push_back(level);
    });
  }
  void TearDown() override {
    Log::setSink(nullptr);
    Log::setLevel(LogLevel::info);
    Log::setQuiet(true);
    Log::clear();
  }
  std::vector<std::string> printed_;
  std::vector<LogLevel> levels_;
};

TEST_F(LogTest, TheSinkHearsEachLinesLevel) {
  Log::setLevel(LogLevel::debug);
  Log::info("a");
  Log::error("b");
  Log::debug("c");
  EXPECT_EQ(printed_, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(levels_, (std::vector<LogLevel>{LogLevel::info, LogLevel::error, LogLevel::debug}));
}

TEST_F(LogTest, KeepsOnlyTheNewestLinesOldestFirst) {
  const size_t written = Log::kKeptLines + 25;
  // The closing dot makes each number exact: without it a search for "#24" would also match
  // "#240". Indices 0 to 24 are the 25 lines pushed out.
  for (size_t i = 0; i < written; ++i) Log::debug("#" + std::to_string(i) + ".");
  ASSERT_EQ(Log::lines().size(), Log::kKeptLines);
  EXPECT_EQ(Log::lines().front(), "#25.");
  EXPECT_EQ(Log::lines().back(), "#" + std::to_string(written - 1) + ".");
  EXPECT_FALSE(Log::contains("#24."));
  EXPECT_TRUE(Log::contains("#25."));
}

TEST_F(LogTest, PrintsLinesUpToTheLevelAndKeepsThemAll) {
  struct Case {
    LogLevel printed;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {LogLevel::error, {"e"}},
      {LogLevel::info, {"e", "i"}},
      {LogLevel::debug, {"e", "i", "d"}},
  };
  for (const auto& c : cases) {
    Log::clear();
    printed_.clear();
    Log::setLevel(c.printed);
    Log::error("e");
    Log::info("i");
    Log::debug("d");
    EXPECT_EQ(printed_, c.expected) << static_cast<int>(c.printed);
    // All three lines are kept at each level, even when the sink got just one.
    EXPECT_EQ(Log::lines().size(), 3u);
  }
}

TEST_F(LogTest, QuietPrintsNothingButKeepsLines) {
  Log::setQuiet(true);
  Log::error("failed");
  EXPECT_TRUE(printed_.empty());
  EXPECT_TRUE(Log::contains("failed"));
}

TEST_F(LogTest, AVeryLongLineIsKeptCutAndPrintedWhole) {
  // Three times the limit, so a cut made before printing would show up in printed_[0].
  const std::string text(Log::kKeptLineBytes * 3, 'x');
  Log::error(text);
  EXPECT_EQ(Log::lines().back().size(), Log::kKeptLineBytes);
  ASSERT_EQ(printed_.size(), 1u);
  EXPECT_EQ(printed_[0], text);
}

TEST(LogLevelNamed, ReadsTheThreeNamesOnly) {
  EXPECT_EQ(logLevelNamed("error"), LogLevel::error);
  EXPECT_EQ(logLevelNamed("info"), LogLevel::info);
  EXPECT_EQ(logLevelNamed("debug"), LogLevel::debug);
  EXPECT_EQ(logLevelNamed("Debug"), std::nullopt);
  EXPECT_EQ(logLevelNamed(""), std::nullopt);
}

}  // namespace
}  // namespace fb
