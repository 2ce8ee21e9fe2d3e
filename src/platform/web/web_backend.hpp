#pragma once
// The browser: links in a new tab, advert requests logged, spoken texts in the page's
// live region, pictures offered as downloads, the store in the page's IndexedDB folder (mounted by web_main), frames on
// the browser's animation frames, and the page's status system.
#include "platform/backend.hpp"
#include "platform/services/adverts.hpp"
#include "platform/web/web_announcer.hpp"
#include "platform/web/web_link_opener.hpp"
#include "platform/web/web_page.hpp"

namespace fb {

class WebBackend : public Backend {
 public:
  LinkOpener& links() override { return links_; }
  Adverts& adverts() override { return adverts_; }
  Announcer* announcer() override { return &announcer_; }
  /// Empty: the page always names its mounted folder (web_main), so this is not used.
  std::string saveFolder() override { return {}; }
  void routePhotos(const std::string& saveFolder) override;
  void attach(Engine& engine) override;
  void runFrames(FrameStep step, std::function<double()> shortestFrameSeconds) override;
  bool framesOutliveRun() const override { return true; }
  bool keepsRastersOnDisk() const override { return false; }

 private:
  WebLinkOpener links_;
  RecordingAdverts adverts_{/*logRequests=*/true};
  WebAnnouncer announcer_;
  WebPage page_;  // what the page can read of the game
};

}  // namespace fb
