/*
 * Drives the pause panel and its dim with two tweens of equal delay and length, and sends the
 * menu's other presses to scene loads or links after a wait. Opening and closing share growPanel
 * and setButtons, which differ only in their arguments. The motion starts after a delay, but the
 * buttons and the open flag switch in the frame of the press. Leaving goes straight through the
 * scene manager or the scene order, so GameManager::name keeps its old value.
 */
#include "flow/paused_menu.hpp"

#include "flow/scene_order.hpp"
#include "platform/argtween/argtweens.hpp"
#include "platform/core/log.hpp"
#include "platform/core/missing.hpp"
#include "platform/core/registry.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/input/button.hpp"
#include "platform/services/links.hpp"
#include "platform/tween/tweens.hpp"

namespace fb {

namespace {
constexpr float kLeaveDelay = 1.0f;  // seconds from the press to a scene load
constexpr float kLinkDelay = 0.5f;   // seconds from the press to a link
constexpr float kPanelDelay = 0.5f;  // seconds from the press to the panel's motion
constexpr float kPanelTime = 0.5f;   // seconds the panel grows or shrinks

const std::string& manifestValue(const char* key) {
  const auto& values = SceneManager::get().manifest().values;
  auto it = values.find(key);
  // A missing key throws rather than giving an empty string, which would build a link without a
  // developer.
  if (it == values.end()) throw Missing("value \"" + std::string(key) + "\" in game.json");
  return it->second;
}
}  // namespace

void Paused_Menu::Paused_Fun() {
  Log::debug("Paused Fun Activate");
  growPanel(1, "easeOutBack");
  setButtons(true);
}

void Paused_Menu::Resume_Fun() {
  Log::debug("Resume Fun Activate");
  growPanel(0, "easeInBack");
  setButtons(false);
}

void Paused_Menu::growPanel(float scale, const char* ease) {
  // Scale 1 opens and 0 closes. A press at 0 s moves the panel from 0.5 s to 1 s, and the dim must
  // use the same two constants to stay in step with it.
  argtweens::scaleTo(
      scene().require("P_Bg"),
      {{"scale", Vec3{scale, scale, scale}}, {"time", kPanelTime}, {"easeType", ease}, {"delay", kPanelDelay}});
  // A dim that grew with the panel would shrink as a dark rectangle: it fades instead,
  // from wherever it stands when the panel starts to move, as the panel's scale does.
  tweens::fade(scene().require("P_Dim"), scale > 0 ? dimAlpha : 0, kPanelTime).delay(kPanelDelay).ease(Ease::Linear);
}

void Paused_Menu::setButtons(bool menuShown) {
  // The flag and both buttons change together, so exactly one of the two can be pressed. As this
  // happens before the panel moves, a second press of the same button cannot queue the same motion
  // again.
  menuShown_ = menuShown;
  scene().require("Paused_Menu").require<Button>().setInteractable(!menuShown);
  scene().require("P_Resume_X").require<Button>().setInteractable(menuShown);
}

Routine Paused_Menu::Home_Fun() {
  Log::debug("Go to the Home Screen (MainMenu)");
  co_await wait(kLeaveDelay);
  SceneManager::get().load("MainMenu");
}

Routine Paused_Menu::Back_Fun() {
  Log::debug("Go to the Previous Page ");
  co_await wait(kLeaveDelay);
  // In the first scene of the order this loads nothing, and the menu stays as it was.
  loadPreviousScene();
}

Routine Paused_Menu::Restart_Fun() {
  Log::debug("Reload the Current Scene ");
  co_await wait(kLeaveDelay);
  reloadCurrentScene();
}

void Paused_Menu::Social_Buttons(int n) {
  switch (n) {
    case 1:
      Log::debug("Go To The Facebook Page");
      // Started by the name registered in Describe, so renaming the operation means changing this
      // string too.
      call("Facebook_Page");
      break;
    case 2:
      Log::debug("Go To The G+ Page");
      call("G_Plus_Page");
      break;
    case 3:
      Log::debug("Go To The More Games Link");
      call("More_Page");
      break;
    default:
      break;
  }
}

Routine Paused_Menu::Facebook_Page() {
  co_await wait(kLinkDelay);
  LinkOpener::get().open(buildLink("socialPage1", ""));
}

Routine Paused_Menu::G_Plus_Page() {
  co_await wait(kLinkDelay);
  LinkOpener::get().open(buildLink("socialPage2", ""));
}

Routine Paused_Menu::More_Page() {
  co_await wait(kLinkDelay);
  LinkOpener::get().open(buildLink("storeDeveloper", manifestValue("developerId")));
}

void Paused_Menu::Describe(TypeBuilder<Paused_Menu>& t) {
  t.field("dimAlpha", &Paused_Menu::dimAlpha)
      .range(0, 1)
      .op("Paused_Fun", &Paused_Menu::Paused_Fun)
      .op("Resume_Fun", &Paused_Menu::Resume_Fun)
      .op("Home_Fun", &Paused_Menu::Home_Fun)
      .op("Back_Fun", &Paused_Menu::Back_Fun)
      .op("Restart_Fun", &Paused_Menu::Restart_Fun)
      .op("Social_Buttons", &Paused_Menu::Social_Buttons)
      .op("Facebook_Page", &Paused_Menu::Facebook_Page)
      .op("G_Plus_Page", &Paused_Menu::G_Plus_Page)
      .op("More_Page", &Paused_Menu::More_Page);
}

FB_REGISTER_COMPONENT(Paused_Menu)

}  // namespace fb
