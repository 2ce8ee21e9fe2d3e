#include "platform/render/screenshot.hpp"

namespace fb {

bool saveScreenshot(const std::string&, std::string& error) {
  error = "screenshots are not available yet";
  return false;
}

}  // namespace fb
