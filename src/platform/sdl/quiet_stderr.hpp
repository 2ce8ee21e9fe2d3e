#pragma once
// While a QuietStderr is alive, the process's stderr goes nowhere. Some drivers SDL tries
// while it looks for a device print their own lines straight to stderr, past our log
// (ALSA without a sound card, Wayland without XDG_RUNTIME_DIR); the game says it once in
// its own words instead.
namespace fb {

class QuietStderr {
 public:
  QuietStderr();
  ~QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;  // the real stderr, while it is set aside
};

}  // namespace fb
