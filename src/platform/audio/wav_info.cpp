/*
 * Finds a clip's length from its WAV header by walking the chunks, without reading the samples.
 * clipSeconds resolves the clip to a file and remembers the result by clip id; 0 stands for any
 * length that could not be found.
 */
#include "platform/audio/wav_info.hpp"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <mutex>
#include <unordered_map>

#include "platform/core/assets.hpp"

namespace fb {
namespace {

uint32_t le32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}
uint16_t le16(const unsigned char* p) {
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}

}  // namespace

double WavInfo::seconds(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char riff[12];
  if (!in.read(reinterpret_cast<char*>(riff), 12) || std::memcmp(riff, "RIFF", 4) != 0 ||
      std::memcmp(riff + 8, "WAVE", 4) != 0) {
    return 0;
  }
  uint32_t byteRate = 0;
  // Walk the chunks: "fmt " gives the byte rate, "data" the length.
  for (int guard = 0; guard < 64; ++guard) {
    unsigned char head[8];
    if (!in.read(reinterpret_cast<char*>(head), 8)) return 0;
    const uint32_t size = le32(head + 4);
    if (std::memcmp(head, "fmt ", 4) == 0) {
      unsigned char fmt[16];
      if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return 0;
      if (le16(fmt) != 1 && le16(fmt) != 0xFFFE) return 0;  // PCM or extensible
      byteRate = le32(fmt + 8);
      // Chunks are padded to an even size. 16 bytes are already read, so a size of 18 skips 2
      // more.
      in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
    } else if (std::memcmp(head, "data", 4) == 0) {
      // 176400 data bytes at 88200 bytes per second give 2 seconds; data that comes before any
      // format chunk gives 0.
      return byteRate ? static_cast<double>(size) / byteRate : 0.0;
    } else {
      in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
    }
  }
  return 0;
}

double WavInfo::clipSeconds(const Clip& clip) {
  static std::mutex mutex;
  static std::unordered_map<uint32_t, double> cache;
  if (clip.empty()) return 0;
  // Held through the file read too, so concurrent callers do not read the same clip twice.
  std::lock_guard lock(mutex);
  if (auto it = cache.find(clip.id()); it != cache.end()) return it->second;
  double s = 0;
  if (auto path = Assets::get().clip(clip.path())) s = seconds(*path);
  // Failures are cached as 0 as well, so a missing file is not tried again.
  cache.emplace(clip.id(), s);
  return s;
}

}  // namespace fb
