/*
 * Opening goes to the installed opener, or to a shared recording one while none is set. Building a
 * link is separate: it encodes an identifier and fills a manifest form, opening nothing.
 */
#include "platform/services/links.hpp"

#include "platform/core/missing.hpp"
#include "platform/core/scene_manager.hpp"

namespace fb {
namespace {
LinkOpener* gOpener = nullptr;
}

LinkOpener& LinkOpener::get() {
  static RecordingLinkOpener fallback;
  return gOpener ? *gOpener : fallback;
}

void LinkOpener::set(LinkOpener* opener) { gOpener = opener; }

std::string percentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Unsigned, so that bytes from 0x80 up shift to an index in 0..15: 0xC3 gives "%C3".
  for (unsigned char c : text) {
    const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                            c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string buildLink(std::string_view key, std::string_view id) {
  const auto& links = SceneManager::get().manifest().links;
  auto it = links.find(std::string(key));
  if (it == links.end()) throw Missing("link form \"" + std::string(key) + "\"");
  std::string url = it->second;
  const std::string encoded = percentEncode(id);
  // Searching on after the inserted text fills each placeholder once; an empty id simply removes
  // them.
  for (size_t at = url.find("{id}"); at != std::string::npos; at = url.find("{id}", at + encoded.size())) {
    url.replace(at, 4, encoded);
  }
  return url;
}

}  // namespace fb
