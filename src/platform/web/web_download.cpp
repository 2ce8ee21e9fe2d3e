#include "platform/web/web_download.hpp"

#include <emscripten.h>

// Runs in the frame after the tap, inside the browser's user-activation window, so the
// download is not blocked.
EM_JS(void, fb_web_offer_download, (const char* file), {
  var path = UTF8ToString(file);
  var bytes = FS.readFile(path);
  var link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([bytes], {type : "image/png"}));
  link.download = path.substring(path.lastIndexOf("/") + 1);
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
  FS.writeFile(path, new Uint8Array(0));
});

namespace fb {

void WebDownload::offer(const std::string& path) { fb_web_offer_download(path.c_str()); }

}  // namespace fb
