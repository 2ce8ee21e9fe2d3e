// fruitblend in a browser. The page has no command line; the store lives in the
// browser's persistent storage, which is read in before the game starts, and the frame
// loop runs on the browser's animation frames (see platform/sdl/desktop.cpp).
#include "app/game_app.hpp"
#include "app/options.hpp"
#include "platform/services/haptics.hpp"
#include "platform/services/store.hpp"
#include "platform/web/web_console.hpp"
#include "platform/web/web_haptics.hpp"
#include "platform/web/web_page.hpp"
#include "platform/web/web_storage.hpp"

namespace {

// The store's folder in the page's virtual file system, kept in IndexedDB.
constexpr const char* kPrefsFolder = "/prefs";

}  // namespace

int main() {
  fb::WebConsole::install();
  static fb::WebHaptics haptics;
  fb::Haptics::set(&haptics);
  fb::WebStorage::mount(kPrefsFolder, [](bool) {
    fb::Store::get().setAfterWrite(&fb::WebStorage::persist);
    fb::Options options;
    options.prefs = kPrefsFolder;
    // Only returns when the game could not start: the running loop never does.
    const int code = fb::runGame(options);
    fb::WebPage::reportExit(code);
  });
  // The runtime stays alive after main returns: the storage callback starts the game.
  return 0;
}
