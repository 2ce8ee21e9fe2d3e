/*
 * Mounting parks the ready callback in a static, then starts an asynchronous copy in from
 * IndexedDB, whose completion calls back into C++ to run it. Persisting counts the write and
 * copies the files out, one copy at a time. Both use the page's storage object, which mounting
 * creates, so mount must come before persist.
 */
#include "platform/web/web_storage.hpp"

#include <emscripten.h>

#include <utility>

#include "platform/core/log.hpp"

namespace {

std::function<void(bool)>& readyCallback() {
  static std::function<void(bool)> ready;
  return ready;
}

}  // namespace

// The main loop started from ready() unwinds the stack with a JavaScript throw of
// 'unwind'; that is how it keeps running, not an error.
EM_JS(void, fb_web_mount_storage, (const char* folder), {
  var path = UTF8ToString(folder);
  var page = globalThis.fruitblend = globalThis.fruitblend || {};
  page.storage = {loaded : false, error : "", writes : 0, saved : 0, saving : false, again : false};
  FS.mkdirTree(path);
  FS.mount(IDBFS, {}, path);
  FS.syncfs(true, function(err) {
    page.storage.loaded = true;
    if (err) page.storage.error = String(err);
    try {
      _fb_web_storage_ready(err ? 0 : 1);
    } catch (e) {
      if (e !== "unwind") throw e;
    }
  });
});

EM_JS(void, fb_web_persist_storage, (), {
  var s = globalThis.fruitblend.storage;
  s.writes++;
  if (s.saving) {
    s.again = true;
    return;
  }
  var save = function() {
    // Writes made while this copy runs are not counted as saved by it: with writes at 3 when it
    // starts and 5 when it ends, saved becomes 3 and the repeat brings it to 5.
    var upto = s.writes;
    s.saving = true;
    s.again = false;
    FS.syncfs(false, function(err) {
      s.saving = false;
      if (err) {
        s.error = String(err);
        console.warn("store: could not save to the browser: " + err);
      } else {
        s.saved = upto;
      }
      if (s.again) save();
    });
  };
  save();
});

extern "C" EMSCRIPTEN_KEEPALIVE void fb_web_storage_ready(int ok) {
  if (!ok) fb::Log::error("store: the browser's storage could not be read; starting with an empty store");
  auto ready = std::move(readyCallback());
  if (ready) ready(ok != 0);
}

namespace fb {

void WebStorage::mount(const std::string& folder, std::function<void(bool)> ready) {
  // Stored before the mount starts, since its completion looks the callback up here.
  readyCallback() = std::move(ready);
  fb_web_mount_storage(folder.c_str());
}

void WebStorage::persist() { fb_web_persist_storage(); }

}  // namespace fb
