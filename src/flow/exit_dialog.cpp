/*
 * Moves a named panel between two world x positions in answer to the back key and the buttons.
 * Every movement goes through slideTo, and no open or closed state is kept, so a button works the
 * same wherever the panel is.
 */
#include "flow/exit_dialog.hpp"

#include "platform/argtween/argtweens.hpp"
#include "platform/core/missing.hpp"
#include "platform/core/registry.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/input/input.hpp"
#include "platform/services/application.hpp"
#include "platform/services/links.hpp"

namespace fb {

namespace {
constexpr float kInView = 0;       // world x
constexpr float kOutOfView = -10;  // world x, beyond the left edge (about -2.8)

const std::string& otherAppId() {
  const auto& values = SceneManager::get().manifest().values;
  auto it = values.find("otherAppId");
  if (it == values.end()) throw Missing("value \"otherAppId\" in game.json");
  return it->second;
}
}  // namespace

void ExitDialog::Update() {
  if (Input::backKeyHeld()) slideTo(kInView);
}

void ExitDialog::YesBtn() {
  // The id is looked up first, so a missing "otherAppId" throws before a link is opened or the
  // panel moves.
  LinkOpener::get().open(buildLink("storeApp", otherAppId()));
  slideTo(kOutOfView);
}

void ExitDialog::NoBtn() {
  Application::quit();
}

void ExitDialog::XBtn() {
  slideTo(kOutOfView);
}

void ExitDialog::slideTo(float worldX) {
  // The panel is found by name on each call, so this component need not sit on the panel itself.
  argtweens::moveTo(scene().require("ExitDialog"), {{"x", worldX}, {"time", 0.5f}, {"easetype", ArgEase::easeOutBack}});
}

void ExitDialog::Describe(TypeBuilder<ExitDialog>& t) {
  t.op("YesBtn", &ExitDialog::YesBtn).op("NoBtn", &ExitDialog::NoBtn).op("XBtn", &ExitDialog::XBtn);
}

FB_REGISTER_COMPONENT(ExitDialog)

}  // namespace fb
