/*
 * Turns argv into an Options value and builds the help text. optionHelp and synopsisLines hold
 * fixed tables that usage formats for the terminal, while parseOptions compares the words in its
 * own chain of branches and does not read the tables. A new listed option therefore needs a branch
 * in the parser, a row in optionHelp and a place in synopsisLines. Parsing stops at the first
 * problem, which is handed back through error.
 */
#include "app/options.hpp"

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace fb {
namespace {

// The same bound as a scenario's frames command: about 46 hours of game time.
constexpr long long kMaxFrames = 10'000'000;

// The whole word must be the number: from_chars stops at the x of "12x", so ptr falls short of the
// end and the result is false. Leading blanks, a '+' and values too big for out fail too, as does
// a minus sign when out is unsigned, like the seed.
bool toNumber(const std::string& text, auto& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

// Row order is the order of the help output. The upper bound in the --frames row is typed by hand
// and has to follow kMaxFrames.
const std::vector<OptionHelp>& optionHelp() {
  static const std::vector<OptionHelp> table = {
      {"--headless", "", "no window and no audio device; fixed 1/60 s frames"},
      {"--script", "FILE", "run a scenario script (implies --headless); exit 0 when it passes"},
      {"--define", "NAME=VALUE", "in the script, $NAME stands for VALUE (one script for several cases)"},
      {"--scene", "NAME", "start in scene NAME instead of the startup scene"},
      {"--seed", "N", "seed of the game's random numbers"},
      {"--prefs", "DIR", "folder of the saved counters (headless default: a fresh store in memory)"},
      {"--screenshots", "DIR", "where screenshots are written"},
      {"--frames", "N", "stop after N frames (0 to 10000000)"},
      {"--assets", "DIR", "a folder searched before the game's own assets"},
      {"--lang", "CODE",
       "language of the texts: en es pt-BR fr de it ru tr ja zh-Hans (default: the menu's, else the system's)"},
      {"--quiet", "", "print only errors (same as --log error)"},
      {"--log", "LEVEL", "print lines up to LEVEL: error, info (default) or debug"},
      {"--check-content", "", "check every scene file and report each error"},
      {"--help", "", "print these options and exit"},
  };
  return table;
}

const std::vector<std::string_view>& synopsisLines() {
  static const std::vector<std::string_view> lines = {
      "[--headless] [--script FILE [--define NAME=VALUE]...] [--scene NAME] [--seed N]\n"
      "[--prefs DIR] "
      "[--screenshots DIR] [--frames N] [--assets DIR] [--lang CODE]\n"
      "[--quiet | --log LEVEL]",
      "--check-content",
      "--help",
  };
  return lines;
}

std::string usage() {
  constexpr std::string_view kFirst = "usage: fruitblend ";
  constexpr std::string_view kNext = "       fruitblend ";
  std::string text;
  for (std::string_view line : synopsisLines()) {
    text += text.empty() ? kFirst : kNext;
    // A long synopsis goes on under its first option.
    for (char c : line) text += c == '\n' ? "\n" + std::string(kFirst.size(), ' ') : std::string(1, c);
    text += '\n';
  }
  size_t width = 0;
  // The widest left column, counting a blank after each name. "--define NAME=VALUE" sets it at 8 +
  // 1 + 10 = 19, so the resize below pads rows and never cuts one.
  for (const auto& o : optionHelp()) width = std::max(width, o.name.size() + 1 + o.value.size());
  text += '\n';
  for (const auto& o : optionHelp()) {
    std::string left = std::string(o.name) + (o.value.empty() ? "" : " " + std::string(o.value));
    left.resize(width, ' ');
    text += "  " + left + "  " + std::string(o.text) + '\n';
  }
  text.pop_back();
  return text;
}

// error must be empty on entry, since the loop takes any text in it as a failure.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Takes the next word and moves i past it, so the loop does not read it as an option. On
    // failure it sets error and returns nullopt, which makes the condition of the calling branch
    // false.
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) {
        error = arg + " needs a value";
        return std::nullopt;
      }
      std::string given = argv[++i];
      // An empty value would silently mean the option's default.
      if (given.empty()) {
        error = arg + " needs a value, not an empty one";
        return std::nullopt;
      }
      return given;
    };
    std::optional<std::string> v;
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      o.help = true;
      return o;  // whatever else is on the line, the user asked how to use it
    } else if (arg == "--help-man") {
      o.helpManual = true;
      return o;
    } else if (arg == "--quiet") {
      o.logLevel = LogLevel::error;
    } else if (arg == "--log" && (v = value())) {
      if (auto level = logLevelNamed(*v)) {
        o.logLevel = *level;
      } else {
        error = "--log needs error, info or debug";
      }
    } else if (arg == "--check-content") {
      o.checkContent = true;
    } else if (arg == "--script" && (v = value())) {
      o.script = *v;
      o.headless = true;  // scenarios always run the headless backends
    } else if (arg == "--define" && (v = value())) {
      // Splits at the first '=': "A=B=C" defines A as "B=C", and "A=" defines it as empty. A
      // repeated name keeps its last value.
      const size_t eq = v->find('=');
      const std::string name = v->substr(0, eq);
      const bool named = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
      });
      if (eq == std::string::npos || !named) {
        error = "--define needs NAME=VALUE, NAME of letters, digits and _";
      } else {
        o.defines[name] = v->substr(eq + 1);
      }
    } else if (arg == "--scene" && (v = value())) {
      o.scene = *v;
    } else if (arg == "--prefs" && (v = value())) {
      o.prefs = *v;
    } else if (arg == "--screenshots" && (v = value())) {
      o.screenshots = *v;
    } else if (arg == "--assets" && (v = value())) {
      o.assets = *v;
      std::error_code ec;
      // With the error_code overload a path that cannot be examined gives false instead of
      // throwing.
      if (!std::filesystem::is_directory(o.assets, ec)) error = "--assets " + o.assets + ": not a folder";
    } else if (arg == "--lang" && (v = value())) {
      o.lang = *v;
    } else if (arg == "--seed" && (v = value())) {
      if (!toNumber(*v, o.seed)) error = "--seed needs a whole number";
    } else if (arg == "--frames" && (v = value())) {
      long long frames = -1;
      if (!toNumber(*v, frames) || frames < 0 || frames > kMaxFrames) {
        error = "--frames needs a whole number from 0 to " + std::to_string(kMaxFrames);
      }
      // A rejected number is cast too, but the check after the chain then discards o. An accepted
      // one is at most 10000000 and fits an int.
      o.frames = static_cast<int>(frames);
    } else if (error.empty()) {
      error = "unknown option " + arg;
    }
    if (!error.empty()) return std::nullopt;
  }
  return o;
}

}  // namespace fb
