#pragma once
// The command line:
//   fruitblend [--headless] [--script FILE] [--scene NAME] [--seed N] [--prefs DIR]
//              [--screenshots DIR] [--frames N] [--assets DIR]
//   fruitblend --check-content
#include <cstdint>
#include <optional>
#include <string>

namespace fb {

struct Options {
  bool headless = false;
  bool checkContent = false;
  std::string script;
  std::string scene;
  uint64_t seed = 20261223;
  std::string prefs;
  std::string screenshots;
  std::string assets;  // a folder searched before the game's own assets (test fixtures)
  int frames = -1;
};

/// Parses argv; on a bad command line returns nullopt with error set.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
std::string usage();

}  // namespace fb
