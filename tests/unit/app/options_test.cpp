/*
 * Checks parseOptions on whole command lines, both the options it yields and the exact error text
 * when it refuses one. parse stands in for main: it puts the program name first and hands on the
 * argument array. The tests cover repeated options, help cutting the parsing short, rejected
 * values and the limits that are still accepted.
 */
#include "app/options.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fb {
namespace {

// The program name goes in before the pointers are gathered, because an insert afterwards could
// move the strings and leave argv dangling. The pointers refer to args, which lives until the
// return. No null pointer closes argv, so the count alone bounds it.
std::optional<Options> parse(std::vector<std::string> args, std::string& error) {
  args.insert(args.begin(), "fruitblend");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  return parseOptions(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(Options, LogLevelFromQuietOrLog) {
  struct Case {
    std::vector<std::string> args;
    LogLevel level;
  };
  const std::vector<Case> cases = {
      {{}, LogLevel::info},
      {{"--quiet"}, LogLevel::error},
      {{"--log", "debug"}, LogLevel::debug},
      {{"--log", "error"}, LogLevel::error},
      {{"--quiet", "--log", "info"}, LogLevel::info},  // the last one wins
  };
  for (const auto& c : cases) {
    std::string error;
    auto o = parse(c.args, error);
    ASSERT_TRUE(o) << error;
    // The first row has no arguments, and back() on an empty vector is undefined, hence the check.
    EXPECT_EQ(o->logLevel, c.level) << (c.args.empty() ? "" : c.args.back());
  }
}

// An unknown option is an error by itself, so getting a result here shows that nothing after
// --help is examined.
TEST(Options, HelpWinsOverEverythingAfterIt) {
  std::string error;
  auto o = parse({"--headless", "--help", "--no-such-option"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->help);
  EXPECT_NE(usage().find("--quiet"), std::string::npos);
}

TEST(Options, HelpManAsksForTheManualPageOnly) {
  std::string error;
  auto o = parse({"--help-man", "--no-such-option"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->helpManual);
  EXPECT_FALSE(o->help);
  // A build step's option, not a player's: --help does not list it.
  EXPECT_EQ(usage().find("--help-man"), std::string::npos);
}

// Each line must yield no options and exactly this message. For --frames, 10000001 is one past the
// limit, while 99999999999 would not even fit in 32 bits. The --define rows lack the equals sign,
// lack the name, or have a space in it.
TEST(Options, BadLinesNameTheProblem) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  const std::vector<Case> cases = {
      {{"--log", "loud"}, "--log needs error, info or debug"},
      {{"--log"}, "--log needs a value"},
      {{"--frames", "-3"}, "--frames needs a whole number from 0 to 10000000"},
      {{"--frames", "99999999999"}, "--frames needs a whole number from 0 to 10000000"},
      {{"--frames", "10000001"}, "--frames needs a whole number from 0 to 10000000"},
      {{"--scene", ""}, "--scene needs a value, not an empty one"},
      {{"--prefs", ""}, "--prefs needs a value, not an empty one"},
      {{"--script", ""}, "--script needs a value, not an empty one"},
      {{"--assets", "/nonexistent/fruitblend"}, "--assets /nonexistent/fruitblend: not a folder"},
      {{"--assets", "/dev/null"}, "--assets /dev/null: not a folder"},
      {{"--seed", "x"}, "--seed needs a whole number"},
      {{"--lang"}, "--lang needs a value"},
      {{"--lang", ""}, "--lang needs a value, not an empty one"},
      {{"--nope"}, "unknown option --nope"},
      {{"--define", "glass"}, "--define needs NAME=VALUE, NAME of letters, digits and _"},
      {{"--define", "=3"}, "--define needs NAME=VALUE, NAME of letters, digits and _"},
      {{"--define", "a b=3"}, "--define needs NAME=VALUE, NAME of letters, digits and _"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(parse(c.args, error));
    EXPECT_EQ(error, c.error);
  }
}

// The name ends at the first equals sign, so note=a=b keeps a=b as its value, and empty= defines
// an empty one.
TEST(Options, DefinesAreKeptByNameAndALaterOneWins) {
  std::string error;
  auto o = parse({"--define", "glass=3", "--define", "note=a=b", "--define", "glass=4", "--define", "empty="}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->defines, (decltype(o->defines){{"empty", ""}, {"glass", "4"}, {"note", "a=b"}}));
}

// The parser takes a code it does not know. Leaving --lang out gives an empty string, though
// passing an empty value is refused.
TEST(Options, LangIsKeptAsGivenForTheLanguageChoice) {
  std::string error;
  EXPECT_EQ(parse({"--lang", "pt-BR", "--headless"}, error)->lang, "pt-BR");
  EXPECT_EQ(parse({"--lang", "xx"}, error)->lang, "xx");  // named as unknown once the game starts
  EXPECT_EQ(parse({"--headless"}, error)->lang, "");
}

// Both ends of the range are included: 0 and 10000000 parse, one more does not.
TEST(Options, FramesAndAssetsAtTheEdgesOfWhatIsAccepted) {
  std::string error;
  auto o = parse({"--frames", "10000000", "--assets", "/"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->frames, 10'000'000);
  EXPECT_EQ(o->assets, "/");
  o = parse({"--frames", "0"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_EQ(o->frames, 0);
}

}  // namespace
}  // namespace fb
