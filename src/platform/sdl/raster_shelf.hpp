#pragma once
// The textures one cache keeps for its keys (an image, a text), several sizes per key, each
// stamped with the frame it was last drawn in so the least recently used can go first.
// What the previous frame drew is never dropped: it is likely to be drawn again now.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace fb {

/// A texture made from surface, blended and linearly filtered; nullptr when SDL refuses.
SDL_Texture* uploadTexture(SDL_Renderer* renderer, SDL_Surface* surface);

template <typename Key, typename Size>
class RasterShelf {
 public:
  struct Entry {
    Size size{};  // the size asked for, the key within a shelf
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // of the texture, in pixels
    uint64_t lastUsed = 0;
  };

  RasterShelf() = default;
  ~RasterShelf() { clear(); }
  RasterShelf(const RasterShelf&) = delete;
  RasterShelf& operator=(const RasterShelf&) = delete;

  void nextFrame() { ++frame_; }

  /// Every raster of key, or nullptr when there is none.
  std::vector<Entry>* shelf(const Key& key) {
    auto it = shelves_.find(key);
    return it == shelves_.end() ? nullptr : &it->second;
  }

  Entry* find(const Key& key, const Size& size) {
    std::vector<Entry>* list = shelf(key);
    if (!list) return nullptr;
    for (Entry& e : *list) {
      if (e.size == size) return &e;
    }
    return nullptr;
  }

  /// Takes ownership of texture.
  Entry& add(const Key& key, const Size& size, SDL_Texture* texture, int width, int height) {
    auto& list = shelves_[key];
    list.push_back(Entry{size, texture, width, height, frame_});
    ++count_;
    bytes_ += bytesOf(list.back());
    return list.back();
  }

  /// Marks entry drawn this frame and returns it.
  Entry& use(Entry& entry) {
    entry.lastUsed = frame_;
    return entry;
  }

  /// Drops the least recently used raster not drawn in the previous frame or this one;
  /// false when every raster is that recent.
  bool dropOldest() {
    std::vector<Entry>* oldestList = nullptr;
    size_t oldestIndex = 0;
    uint64_t oldest = frame_ - 1;
    for (auto& [key, list] : shelves_) {
      for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].lastUsed < oldest) {
          oldest = list[i].lastUsed;
          oldestList = &list;
          oldestIndex = i;
        }
      }
    }
    if (!oldestList) return false;
    Entry& e = (*oldestList)[oldestIndex];
    bytes_ -= bytesOf(e);
    --count_;
    SDL_DestroyTexture(e.texture);
    oldestList->erase(oldestList->begin() + static_cast<std::ptrdiff_t>(oldestIndex));
    return true;
  }

  /// Drops every raster of key (a picture that was replaced).
  void drop(const Key& key) {
    auto it = shelves_.find(key);
    if (it == shelves_.end()) return;
    for (Entry& e : it->second) {
      bytes_ -= bytesOf(e);
      --count_;
      SDL_DestroyTexture(e.texture);
    }
    shelves_.erase(it);
  }

  void clear() {
    for (auto& [key, list] : shelves_) {
      for (Entry& e : list) SDL_DestroyTexture(e.texture);
    }
    shelves_.clear();
    count_ = 0;
    bytes_ = 0;
  }

  size_t count() const { return count_; }
  /// Texture memory, at 4 bytes a pixel.
  size_t bytes() const { return bytes_; }

 private:
  static size_t bytesOf(const Entry& e) { return static_cast<size_t>(e.width) * static_cast<size_t>(e.height) * 4; }

  uint64_t frame_ = 1;
  size_t count_ = 0;
  size_t bytes_ = 0;
  std::unordered_map<Key, std::vector<Entry>> shelves_;
};

}  // namespace fb
