#include "platform/render/screenshot.hpp"

#include "platform/sdl/software_target.hpp"

namespace fb {

bool saveScreenshot(const std::string& path, std::string& error) {
  SoftwareTarget& target = SoftwareTarget::get();
  return target.drawCurrent(error) && target.savePng(path, error);
}

}  // namespace fb
