#pragma once
// The application: its identifier (from game.json) and quitting. Quit ends the frame loop
// after the current frame; the store is already durable, so nothing is lost.
#include <string>

namespace fb {

class Application {
 public:
  static const std::string& identifier();
  static void setIdentifier(std::string id);
  static void quit();
  static bool quitRequested();
  static void resetQuit();
};

}  // namespace fb
