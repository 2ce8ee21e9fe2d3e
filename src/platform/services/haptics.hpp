#pragma once
// Touch feedback: a short buzz of the device when something lands, breaks or ends. What a
// buzz is belongs to the platform (a phone's vibration in a browser); without one set,
// nothing happens. The game keeps it still while the player's vibration switch is off
// (PlayerSettings).
#include <cstdint>
#include <vector>

namespace fb {

enum class Buzz : uint8_t {
  Hit,       // a thrown item lands
  Break,     // a board breaks
  GameOver,  // a throw ends the game
};

class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual void buzz(Buzz kind) = 0;

  static Haptics& get();
  static void set(Haptics* haptics);
};

/// Keeps what it was asked for (tests).
class RecordingHaptics : public Haptics {
 public:
  void buzz(Buzz kind) override { felt_.push_back(kind); }
  const std::vector<Buzz>& felt() const { return felt_; }
  void reset() { felt_.clear(); }

 private:
  std::vector<Buzz> felt_;
};

}  // namespace fb
