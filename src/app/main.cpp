// fruitblend: a portrait drink-making game with a throwing minigame.
#include <cstdio>

#include "app/game_app.hpp"
#include "app/manual_page.hpp"
#include "app/options.hpp"

// Parses the command line and picks one exit: usage on stderr with status 2 when parsing fails,
// usage or the manual on stdout with 0, else whatever runGame returns.
int main(int argc, char** argv) {
  std::string error;
  auto options = fb::parseOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "%s\n%s\n", error.c_str(), fb::usage().c_str());
    return 2;
  }
  if (options->help) {
    std::printf("%s\n", fb::usage().c_str());
    return 0;
  }
  if (options->helpManual) {
    std::printf("%s", fb::manualPage().c_str());
    return 0;
  }
  return fb::runGame(*options);
}
