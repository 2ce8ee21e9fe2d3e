#include "platform/web/web_download.hpp"

#include <emscripten.h>

// Runs in the frame after the tap, inside the browser's user activation, which both the
// share sheet and the download need. Where the phone shares files (Web Share with files:
// canShare says so for this PNG) the picture goes to its share sheet, the player picking
// an app or "save"; elsewhere, or if the sheet cannot open, it is a download as before. A
// player closing the sheet has said no: nothing is downloaded then. The picture's bytes
// are copied out first, so the file is emptied at once either way.
EM_JS(void, fb_web_offer_download, (const char* file), {
  var path = UTF8ToString(file);
  var name = path.substring(path.lastIndexOf("/") + 1);
  var bytes = FS.readFile(path);
  FS.writeFile(path, new Uint8Array(0));
  var download = function() {
    var link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], {type : "image/png"}));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
  };
  var picture = typeof File === "function" ? new File([bytes], name, {type : "image/png"}) : null;
  var shared = {files : [picture]};
  if (!picture || !navigator.share || !navigator.canShare || !navigator.canShare(shared)) {
    download();
    return;
  }
  navigator.share(shared).catch(function(e) {
    if (!e || e.name !== "AbortError") download();
  });
});

namespace fb {

void WebDownload::offer(const std::string& path) { fb_web_offer_download(path.c_str()); }

}  // namespace fb
