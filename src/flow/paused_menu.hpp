#pragma once
// Paused_Menu: a pause menu that grows the panel "P_Bg" in and shrinks it away (each 0.5 s
// after the press, over 0.5 s), swapping which of the buttons "Paused_Menu" (opens) and
// "P_Resume_X" (closes) can be pressed. The screen-wide dim "P_Dim" behind the panel fades
// to dimAlpha and back over the same half second. The game goes on while it is shown. It
// leads home, one scene back or to a restart 1 s after the press, all as direct loads
// without the loading screen, and opens the maker's three pages 0.5 s after the press.
// Every operation logs one line.
#include "platform/core/component.hpp"

namespace fb {

template <class T>
class TypeBuilder;

class Paused_Menu : public Component {
 public:
  void Paused_Fun();
  void Resume_Fun();
  Routine Home_Fun();
  Routine Back_Fun();
  Routine Restart_Fun();
  /// 1 first social page, 2 second social page, 3 the developer page; others nothing.
  void Social_Buttons(int n);
  Routine Facebook_Page();
  Routine G_Plus_Page();
  Routine More_Page();

  /// Whether the menu is open: from Paused_Fun until Resume_Fun (a scene that stops its
  /// own play while paused asks this).
  bool menuShown() const { return menuShown_; }

  static void Describe(TypeBuilder<Paused_Menu>& t);

  float dimAlpha = 0.5f;  // the dim's alpha while the panel is shown

 private:
  void growPanel(float scale, const char* ease);
  void setButtons(bool menuShown);

  bool menuShown_ = false;
};

}  // namespace fb
