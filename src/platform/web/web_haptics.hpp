#pragma once
// Touch feedback in a browser: the phone's vibration (navigator.vibrate), where the
// browser offers it; elsewhere nothing.
#include "platform/services/haptics.hpp"

namespace fb {

class WebHaptics : public Haptics {
 public:
  void buzz(Buzz kind) override;
};

}  // namespace fb
