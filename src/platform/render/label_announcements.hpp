#pragma once
// LabelAnnouncements: tells the screen reader (services/announcer.hpp) the text of every
// label marked `announce` as the player reads it, in the language in use, when it becomes
// readable and whenever the text it shows changes while it stays so. A label is readable
// while its object is active, its label enabled and not clear, not shrunk below a third
// of its size (a panel that grows in from nothing), its centre inside the 9:16 view (a
// dialog that slides in), and it shows some text. Labels are read in hierarchy order, the
// scene's before the survivors'.
//
// Frame facts: a present-phase system, so it sees a label as the frame leaves it (after
// every update, routine and tween); a label that comes and goes within one frame is not
// read.
#include "platform/core/frame_system.hpp"

namespace fb {

class Object;
class TextLabel;
struct Pose;

class LabelAnnouncements : public FrameSystem {
 public:
  static LabelAnnouncements& get();
  void run(float deltaSeconds) override;

 private:
  void visit(Object& object, const Pose& parent, bool active);
  static void hear(TextLabel& label, bool readable);
};

}  // namespace fb
