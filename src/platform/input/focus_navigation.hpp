#pragma once
// Keyboard and pad play: a focus ring moves between the pressable controls in view and a
// press key presses the focused one the way a finger would.
//
// Focusable are the objects a pointer could press that are drawn wholly inside the 9:16
// view: interactable buttons with a sprite, and the other pressable objects scene files
// mark with press feedback or the "focus" key (a fruit to tap, a straw to hold). While a modal panel is shown only
// its own subtree is focusable, as only it takes presses then.
//
// The ring shows from the first navigation key on and hides at the next pointer press or
// move. Press (Enter, Space, the pad's A) lays the pointer on the focused control's centre
// for as long as the key is held and lifts it there when the key comes up, so the same
// press, drag-free release and button operation run as for a tap, feedback included. Pause
// (P, the pad's Start) presses the shown button bound to the pause operation.
//
// Where the focus lands: a panel that comes up puts it on the control its "firstFocus" key
// names (else its first in reading order) and gives it back to the control that had it when
// the panel goes; the ring's first show in a scene lands on a control a scene object names
// the same way. A control that goes away (picked, carried off, switched off) hands the focus
// to the next one in reading order from where it stood, else the one before; while the
// player presses no key, a control that then comes in nearer that place takes it over (the
// next ingredient where the last one waited). Tab and Shift+Tab pass a "focusGroup" as one
// stop; the arrows move inside it.
//
// A tap of the pointer on an object with a "focusDrop" (down and up without moving far)
// carries it to its drop the way the press key does, so touch needs no drag there.
//
// Runs in the input phase before PointerDispatch. On a frame without navigation keys and
// with the ring hidden it does nothing but watch the pointer for a tap.
#include <string>
#include <vector>

#include "platform/core/frame_system.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "platform/input/focus_ring.hpp"

namespace fb {

class FocusNavigation : public FrameSystem {
 public:
  /// How far a pointer may move between press and release and still be a tap, world units.
  static constexpr float kTapSlop = 0.2f;

  static FocusNavigation& get();
  void run(float deltaSeconds) override;
  void onSceneChanged() override;
  /// Forgets the focus and hides the ring (a fresh game, a test).
  void reset();

  /// The focused control while the ring shows, else nullptr.
  Object* focused() const;
  bool ringShown() const { return shown_; }
  /// The objects focusable now, in reading order.
  const std::vector<Object*>& controls();

  /// A scene that plays the press key itself (the minigame throws on it) calls this in
  /// every update: the next frame's press key then presses no focused control, unless a
  /// modal panel is shown.
  void takePressKey() { pressClaimed_ = true; }
  /// A focused control that plays Left and Right itself (a slider) calls this in every
  /// update: the next frame's Left and Right keys leave the focus where it is.
  void takeSideKeys() { sideClaimed_ = true; }

  /// The operation the pause key presses a button for (the pause corner's).
  std::string pauseOperation = "Paused_Fun";

 private:
  void collect();
  void moveFocus();
  void keepFocusInReach();
  /// A panel (a shown modal one, or a picker: a shown object naming its close control)
  /// and the control that had the focus when it came up.
  struct PanelWatch {
    Ref<Object> panel;
    Ref<Object> opener;
    Vec2 openerAt{0, 0};
  };
  /// The panels came up or went since the last look; true when that moved the focus.
  bool followPanels();
  bool followPanel(PanelWatch& watch, Object* now);
  void endRun();
  /// Where the focus starts among the controls in reach (within `panel` if given): the one
  /// a firstFocus names, else the first in reading order.
  Object* startControl(Object* panel = nullptr) const;
  Object* namedStart(Object* panel) const;
  /// The control to stand in for one that went from `at`: among those beside it under
  /// the same parent first (the fruit left in a basket), then among all.
  Object* nearestTo(Vec2 at, const Object* parent) const;
  bool inReach(const Object* o) const;
  size_t indexOf(const Object* o) const;
  /// Tab and Shift+Tab: the next stop, a focus group counting as one.
  size_t steppedStop(size_t current, int step) const;
  /// Turns the release of a short tap on an object with a drop into a carry.
  void watchTap();
  /// Logs the move at debug level ("focus on menu/play_btn").
  void setFocus(Object* control);
  void pressFocused();
  void pressPause();
  void placeRing();
  bool pointerTouched();
  bool pressTaken() const;

  std::vector<Object*> controls_;
  std::vector<Vec2> centres_;
  Ref<Object> focus_;
  Ref<Object> pressing_;  // the control a held press key holds down
  Vec3 pressAt_{0, 0, 0};
  bool carried_ = false;  // the held control reached its drop point
  FocusRing ring_;
  bool shown_ = false;
  Vec2 lastPointer_{0, 0};
  bool lastPointerDown_ = false;
  bool pressClaimed_ = false;
  bool sideClaimed_ = false;
  bool byTap_ = false;  // the held control is carried by a tap, not by the press key
  Vec3 tapFrom_{0, 0, 0};
  PanelWatch modal_;
  PanelWatch picker_;
  Vec2 focusAt_{0, 0};  // the focused control's centre when last seen
  bool lost_ = false;   // the focus stands in for lostControl_, which went from lostAt_
  Ref<Object> lostControl_;
  Ref<Object> lostParent_;
  Vec2 lostAt_{0, 0};
};

}  // namespace fb
