#pragma once
// Pictures in the browser build: written into a scratch folder of the page's memory (not
// the saved store folder) and handed to the phone's share sheet where it shares files, or
// else to the browser as a download of the same name. The
// file is then emptied, so memory does not grow with every picture. The folder is empty
// again after a reload of the page; the picture number goes on from the saved store
// (PhotoAlbum), which the page keeps in its storage.
#include <string>

namespace fb {

class WebDownload {
 public:
  static constexpr const char* kFolder = "/pictures";
  /// Offers the file at path to share (or as a download) and empties it.
  static void offer(const std::string& path);
};

}  // namespace fb
