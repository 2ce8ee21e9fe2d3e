#pragma once
// Headless and scenario runs: links, advert requests and what a screen reader would be
// told are only recorded (scenarios check them), pictures go to the screenshots folder,
// the store starts empty in memory, frames run back to back.
#include <string>
#include <utility>

#include "platform/backend.hpp"
#include "platform/services/adverts.hpp"
#include "platform/services/announcer.hpp"
#include "platform/services/links.hpp"

namespace fb {

class HeadlessBackend : public Backend {
 public:
  /// Where photos go: the run's --screenshots folder (none: photos are not written).
  void setScreenshotFolder(std::string folder) { screenshotDir_ = std::move(folder); }
  LinkOpener& links() override { return links_; }
  Adverts& adverts() override { return adverts_; }
  Announcer* announcer() override { return &announcer_; }
  std::string saveFolder() override { return {}; }
  void routePhotos(const std::string& saveFolder) override;
  void runFrames(FrameStep step, std::function<double()> shortestFrameSeconds) override;

  RecordingAdverts& recordedAdverts() { return adverts_; }
  RecordingLinkOpener& recordedLinks() { return links_; }
  RecordingAnnouncer& recordedAnnouncer() { return announcer_; }

 private:
  std::string screenshotDir_;
  RecordingAdverts adverts_;
  RecordingLinkOpener links_;
  RecordingAnnouncer announcer_;
};

}  // namespace fb
