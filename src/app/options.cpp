#include "app/options.hpp"

#include <charconv>

namespace fb {
namespace {

bool toNumber(const std::string& text, auto& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

std::string usage() {
  return "usage: fruitblend [--headless] [--script FILE] [--scene NAME] [--seed N] [--prefs DIR]\n"
         "                  [--screenshots DIR] [--frames N] [--assets DIR]\n"
         "       fruitblend --check-content";
}

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) {
        error = arg + " needs a value";
        return std::nullopt;
      }
      return std::string(argv[++i]);
    };
    std::optional<std::string> v;
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--check-content") {
      o.checkContent = true;
    } else if (arg == "--script" && (v = value())) {
      o.script = *v;
      o.headless = true;  // scenarios always run the headless backends
    } else if (arg == "--scene" && (v = value())) {
      o.scene = *v;
    } else if (arg == "--prefs" && (v = value())) {
      o.prefs = *v;
    } else if (arg == "--screenshots" && (v = value())) {
      o.screenshots = *v;
    } else if (arg == "--assets" && (v = value())) {
      o.assets = *v;
    } else if (arg == "--seed" && (v = value())) {
      if (!toNumber(*v, o.seed)) error = "--seed needs a whole number";
    } else if (arg == "--frames" && (v = value())) {
      if (!toNumber(*v, o.frames) || o.frames < 0) error = "--frames needs a whole number";
    } else if (error.empty()) {
      error = "unknown option " + arg;
    }
    if (!error.empty()) return std::nullopt;
  }
  return o;
}

}  // namespace fb
