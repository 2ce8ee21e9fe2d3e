#pragma once
// What the game needs from the machine it runs on, one implementation per backend:
// DesktopBackend (platform/sdl/), WebBackend (platform/web/) and HeadlessBackend
// (platform/headless/). The start-up picks one and installs it before the first scene.
#include <functional>
#include <string>

namespace fb {

class Adverts;
class Announcer;
class Engine;
class LinkOpener;

/// One frame of a window loop; false once the loop should end.
using FrameStep = std::function<bool()>;

class Backend {
 public:
  virtual ~Backend() = default;

  /// Where links open and where advert requests go.
  virtual LinkOpener& links() = 0;
  virtual Adverts& adverts() = 0;
  /// Where texts for a screen reader go (a page's live region); nullptr: nowhere.
  virtual Announcer* announcer() { return nullptr; }
  /// The store's folder when the command line names none; empty: a fresh store in memory.
  virtual std::string saveFolder() = 0;
  /// Points the photo album at where a saved drink picture goes (a pictures folder, a
  /// browser download, the screenshots folder). saveFolder is the store's folder, the
  /// fallback when the machine has no pictures folder.
  virtual void routePhotos(const std::string& saveFolder) = 0;
  /// Adds the systems only this backend has to the engine's phases (none by default).
  virtual void attach(Engine& engine) { (void)engine; }
  /// True when attach installs a sound output of the backend's own (the browser's Web
  /// Audio), so the window opens no sound device.
  virtual bool playsOwnSound() const { return false; }
  /// Runs step until it returns false, no faster than one frame per
  /// shortestFrameSeconds() seconds (read before each frame). Returns once the frames
  /// have ended, or at once when they go on after the call (the browser's animation
  /// frames); framesOutliveRun() tells which.
  virtual void runFrames(FrameStep step, std::function<double()> shortestFrameSeconds) = 0;
  /// False where the user's cache folder lives in the page's memory (a browser): SVG
  /// rasters kept there would only add to it.
  virtual bool keepsRastersOnDisk() const { return true; }
  /// True when runFrames returns while the frames still run, so the engine must outlive it.
  virtual bool framesOutliveRun() const { return false; }

  /// Installs links, adverts and the announcer as the engine's services and routes the
  /// photos.
  void install(const std::string& saveFolder);
};

}  // namespace fb
