#pragma once
// The command line:
//   fruitblend [--headless] [--script FILE] [--scene NAME] [--seed N] [--prefs DIR]
//              [--screenshots DIR] [--frames N] [--assets DIR] [--lang CODE] [--quiet | --log LEVEL]
//   fruitblend --check-content
//   fruitblend --help
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/log.hpp"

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
  std::string lang;    // a BCP 47 code ("de", "pt-BR"); empty: the stored choice or the system's
  int frames = -1;
  LogLevel logLevel = LogLevel::info;  // the least important level printed
  bool help = false;                   // print the usage and exit
};

/// Parses argv; on a bad command line returns nullopt with error set.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
std::string usage();

}  // namespace fb
