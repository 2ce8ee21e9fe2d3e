#include "app/options.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fb {
namespace {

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
    EXPECT_EQ(o->logLevel, c.level) << (c.args.empty() ? "" : c.args.back());
  }
}

TEST(Options, HelpWinsOverEverythingAfterIt) {
  std::string error;
  auto o = parse({"--headless", "--help", "--no-such-option"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->help);
  EXPECT_NE(usage().find("--quiet"), std::string::npos);
}

TEST(Options, BadLinesNameTheProblem) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  const std::vector<Case> cases = {
      {{"--log", "loud"}, "--log needs error, info or debug"},
      {{"--log"}, "--log needs a value"},
      {{"--frames", "-3"}, "--frames needs a whole number"},
      {{"--seed", "x"}, "--seed needs a whole number"},
      {{"--nope"}, "unknown option --nope"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(parse(c.args, error));
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
}  // namespace fb
