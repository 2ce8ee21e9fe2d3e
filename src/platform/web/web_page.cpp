#include "platform/web/web_page.hpp"

#include <SDL.h>
#include <emscripten.h>

#include <cstdio>

#include "platform/core/object.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/lookup/bindings.hpp"
#include "platform/lookup/target.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/render/camera.hpp"
#include "platform/services/application.hpp"
#include "platform/text/translations.hpp"

EM_JS(void, fb_web_page_frame, (int frames, const char* enteredScene), {
  var page = globalThis.fruitblend = globalThis.fruitblend || {};
  page.frames = frames;
  if (enteredScene) {
    var name = UTF8ToString(enteredScene);
    page.scene = name;
    page.scenes = page.scenes || [];
    page.scenes.push({name : name, frame : frames, ms : performance.now()});
  }
});

// The sound keeps running on its own after the loop stops: the page suspends it.
EM_JS(void, fb_web_page_quit, (), {
  var page = globalThis.fruitblend = globalThis.fruitblend || {};
  page.quit = true;
  if (Module.fbSound) Module.fbSound.context.suspend();
  if (Module.onGameQuit) Module.onGameQuit();
});

// The page's own texts in the language in use: the game's name (the canvas's accessible
// name), the keys that play it (its description), what it shows after quit, and the line
// that asks for a phone on its side to be turned upright.
EM_JS(void, fb_web_page_language,
      (const char* code, const char* name, const char* keys, const char* thanks, const char* playAgain,
       const char* turn), {
        var page = globalThis.fruitblend = globalThis.fruitblend || {};
        page.lang = UTF8ToString(code);
        if (Module.onLanguage) {
          Module.onLanguage({
            code : page.lang,
            name : UTF8ToString(name),
            keys : UTF8ToString(keys),
            thanks : UTF8ToString(thanks),
            playAgain : UTF8ToString(playAgain),
            turn : UTF8ToString(turn)
          });
        }
      });

EM_JS(void, fb_web_page_exit, (int code), {
  var page = globalThis.fruitblend = globalThis.fruitblend || {};
  page.exitCode = code;
});

extern "C" EMSCRIPTEN_KEEPALIVE const char* fb_web_locate(const char* target) {
  static std::string answer;
  answer.clear();
  const std::string what = target ? target : "";
  const std::string binding = "binding:";
  fb::Object* o = what.starts_with(binding) ? fb::findBoundButton(what.substr(binding.size()), nullptr)
                                            : fb::findTarget(what);
  if (!o) return answer.c_str();
  const auto* collider = o->get<fb::Collider2D>();
  const fb::Vec2 at = fb::Camera::worldToScreen(collider ? collider->worldCenter() : o->position());
  char text[64];
  std::snprintf(text, sizeof text, "%.1f %.1f", static_cast<double>(at.x), static_cast<double>(at.y));
  answer = text;
  return answer.c_str();
}

// The phone's back button (the page turns a step back in its history into this call): a
// press and release of the back key, which the frame loop reads like the desktop's Escape.
extern "C" EMSCRIPTEN_KEEPALIVE void fb_web_back() {
  for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    e.key.keysym.sym = SDLK_AC_BACK;
    SDL_PushEvent(&e);
  }
}

extern "C" EMSCRIPTEN_KEEPALIVE int fb_web_load_scene(const char* name) {
  return name && fb::SceneManager::get().load(name) ? 1 : 0;
}

namespace fb {

void WebPage::run(float) {
  ++frames_;
  const Scene* scene = SceneManager::get().currentOrNull();
  const std::string name = scene ? scene->name() : std::string();
  const bool entered = name != scene_;
  scene_ = name;
  fb_web_page_frame(frames_, entered ? scene_.c_str() : nullptr);
  if (Translations::get().current() != language_) tellLanguage();
  // The loop stops after this frame; a page cannot close itself, so it says so instead.
  if (Application::quitRequested() && !quitTold_) {
    quitTold_ = true;
    fb_web_page_quit();
  }
}

void WebPage::tellLanguage() {
  static const std::string kKeys =
      "Arrow keys or Tab move between the buttons, Enter or Space presses, Escape goes back.";
  const Translations& texts = Translations::get();
  language_ = texts.current();
  fb_web_page_language(texts.language().code, texts.text("Fruit Blend").c_str(), texts.text(kKeys).c_str(),
                       texts.text("Thanks for playing!").c_str(), texts.text("Play again").c_str(),
                       texts.text("Turn your phone upright to play").c_str());
}

void WebPage::reportExit(int code) { fb_web_page_exit(code); }

}  // namespace fb
