#pragma once
// The store's folder in the browser's persistent storage: an IndexedDB-backed folder of
// the virtual file system. mount() copies the saved files in before the game starts;
// after that every store write is followed by a copy out (the browser commits it when its
// IndexedDB transaction completes; copies asked for while one runs are folded into one
// more). The page can read the state as fruitblend.storage:
//   { loaded, error, writes, saved, saving }   (saved == writes: every write is stored)
#include <functional>
#include <string>

namespace fb {

class WebStorage {
 public:
  /// Mounts folder, loads what the browser kept, then calls ready (false when the
  /// browser's storage could not be read: the game then starts with an empty store).
  /// Returns at once; ready runs from a browser callback.
  static void mount(const std::string& folder, std::function<void(bool)> ready);
  /// Copies the folder out to the browser's storage.
  static void persist();
};

}  // namespace fb
