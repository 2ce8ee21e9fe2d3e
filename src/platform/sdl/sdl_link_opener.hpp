#pragma once
// Opens links with SDL_OpenURL (the system's handler, never a shell) and records them.
#include "platform/services/links.hpp"

namespace fb {

class SdlLinkOpener : public RecordingLinkOpener {
 public:
  void open(const std::string& url) override;
};

}  // namespace fb
