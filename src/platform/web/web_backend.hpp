#pragma once
// The browser: links in a new tab, advert requests logged, spoken texts in the page's
// live region, the sound on Web Audio (never SDL's audio device), pictures offered as downloads, the store in the page's IndexedDB folder (mounted by web_main), frames on
// the browser's animation frames, and the page's status system.
#include "platform/audio/voice_audio.hpp"
#include "platform/backend.hpp"
#include "platform/services/adverts.hpp"
#include "platform/web/web_announcer.hpp"
#include "platform/web/web_link_opener.hpp"
#include "platform/web/web_page.hpp"
#include "platform/web/web_sound_output.hpp"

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
  bool playsOwnSound() const override { return true; }
  void runFrames(FrameStep step, std::function<double()> shortestFrameSeconds) override;
  bool framesOutliveRun() const override { return true; }
  bool keepsRastersOnDisk() const override { return false; }

 private:
  WebLinkOpener links_;
  RecordingAdverts adverts_{/*logRequests=*/true};
  WebAnnouncer announcer_;
  WebPage page_;  // what the page can read of the game
  WebSoundOutput soundOutput_;
  VoiceAudio sound_{soundOutput_};
};

}  // namespace fb
