#pragma once
// What the page (and its browser test) can read of the running game. A present-phase
// system keeps a JavaScript object up to date:
//   fruitblend.frames        frames run so far
//   fruitblend.scene         the current scene's name
//   fruitblend.scenes        [{name, frame, ms}]: each scene entered, with the frame and
//                            performance.now() of its first frame
//   fruitblend.storage       see web_storage.hpp
//   fruitblend.quit          true once the game quit (its loop stops; the page then calls
//                            Module.onGameQuit if it has one)
//   fruitblend.exitCode      set when the game could not start
//   fruitblend.lang          the code of the language in use ("en", "pt-BR"); the page
//                            gets the texts it shows itself in it through
//                            Module.onLanguage({code, name, keys, thanks, playAgain})
//                            at the first frame and whenever the player changes it
// and the page can ask where something is:
//   Module.ccall('fb_web_locate', 'string', ['string'], [target])
// gives "x y", the point a tap on target lands on, in CSS pixels from the canvas's top
// left, or "" when there is no such thing. target is an object name or path as in
// scenarios, or "binding:OPERATION" for the first active button bound to OPERATION.
//   Module.ccall('fb_web_back', null, [], [])
// presses and releases the back key, as the phone's back button does.
//   Module.ccall('fb_web_load_scene', 'number', ['string'], [name])
// loads a scene at once, as a scenario's load does (1 when there is one of that name), so
// a test reaches a scene's page-side behaviour without playing the road to it.
#include <string>

#include "platform/engine.hpp"

namespace fb {

class WebPage : public FrameSystem {
 public:
  void run(float deltaSeconds) override;
  /// Tells the page the game ended (it only does when it could not start).
  static void reportExit(int code);

 private:
  void tellLanguage();

  std::string scene_;
  int frames_ = 0;
  int language_ = -1;  // index of the language the page was last told; -1: none yet
  bool quitTold_ = false;
};

}  // namespace fb
