#pragma once
// The command line:
//   fruitblend [--headless] [--script FILE [--define NAME=VALUE]...] [--scene NAME] [--seed N] [--prefs DIR]
//              [--screenshots DIR] [--frames N] [--assets DIR] [--lang CODE] [--quiet | --log LEVEL]
//   fruitblend --check-content
//   fruitblend --help
// and, for the build, fruitblend --help-man (the manual page; not listed in --help).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.hpp"

namespace fb {

struct Options {
  bool headless = false;
  bool checkContent = false;
  std::string script;
  std::map<std::string, std::string, std::less<>> defines;  // --define NAME=VALUE: $NAME in the script's words
  std::string scene;
  uint64_t seed = 20261223;
  std::string prefs;
  std::string screenshots;
  std::string assets;  // a folder searched before the game's own assets (test fixtures)
  std::string lang;    // a BCP 47 code ("de", "pt-BR"); empty: the stored choice or the system's
  int frames = -1;
  LogLevel logLevel = LogLevel::info;  // the least important level printed
  bool help = false;                   // print the usage and exit
  bool helpManual = false;             // print the manual page (roff) and exit
};

/// One line of --help: the option, the name of its value ("" for a switch), what it does.
/// The manual page lists the same table, so the two cannot disagree.
struct OptionHelp {
  std::string_view name;
  std::string_view value;
  std::string_view text;
};
const std::vector<OptionHelp>& optionHelp();
/// The ways to run the program, without the program's name; a long one holds a '\n'
/// where it wraps.
const std::vector<std::string_view>& synopsisLines();

/// Parses argv; on a bad command line returns nullopt with error set.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
std::string usage();

}  // namespace fb
