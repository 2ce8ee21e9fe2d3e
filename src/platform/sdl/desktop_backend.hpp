#pragma once
// The desktop window: links in the system's browser, advert requests logged, pictures in
// the user's pictures folder, the store in SDL's folder for the program, frames paced by
// the desktop loop.
#include "platform/backend.hpp"
#include "platform/sdl/sdl_link_opener.hpp"
#include "platform/services/adverts.hpp"

namespace fb {

class DesktopBackend : public Backend {
 public:
  LinkOpener& links() override { return links_; }
  Adverts& adverts() override { return adverts_; }
  std::string saveFolder() override;
  void routePhotos(const std::string& saveFolder) override;
  void runFrames(FrameStep step, std::function<double()> shortestFrameSeconds) override;

 private:
  SdlLinkOpener links_;
  RecordingAdverts adverts_{/*logRequests=*/true};
};

}  // namespace fb
