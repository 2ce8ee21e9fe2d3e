#pragma once
// Length of a WAV clip, read from its header without decoding it.
#include <filesystem>

#include "platform/core/asset.hpp"

namespace fb {

class WavInfo {
 public:
  /// Seconds of sound in the WAV file; 0 when it is missing or not a PCM WAV.
  static double seconds(const std::filesystem::path& path);
  /// Seconds of the clip found through Assets, cached per clip; 0 when there is none.
  static double clipSeconds(const Clip& clip);
};

}  // namespace fb
