#pragma once
// Spoken feedback: the texts a screen reader should read out as they appear (a scene's
// title, a hint, a toast, the score at game over), in the language in use. What reads
// them belongs to the platform (a browser page's live region); without one set, nothing
// is said. Headless runs keep what was said, so scenarios can check it.
#include <string>
#include <vector>

namespace fb {

class Announcer {
 public:
  virtual ~Announcer() = default;
  virtual void say(const std::string& text) = 0;

  static Announcer& get();
  /// The announcer texts go to from now on (nullptr: none); not owned.
  static void set(Announcer* announcer);
};

/// Keeps what it was asked to say, in order.
class RecordingAnnouncer : public Announcer {
 public:
  void say(const std::string& text) override { said_.push_back(text); }
  const std::vector<std::string>& said() const { return said_; }
  void reset() { said_.clear(); }

 private:
  std::vector<std::string> said_;
};

}  // namespace fb
