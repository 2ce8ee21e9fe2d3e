/*
 * Opens and closes the panel by tweening two children found by name at each call. Open and Close
 * both go through grow, which records the new state and replaces running tweens with ones towards
 * the new end values.
 */
#include "flow/settings_panel.hpp"

#include "platform/core/log.hpp"
#include "platform/core/missing.hpp"
#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"
#include "platform/input/key_bindings.hpp"
#include "platform/tween/tweens.hpp"

namespace fb {
namespace {

Object& part(Object& panel, std::string_view name) {
  Object* o = panel.findInChildren(name);
  if (!o) throw Missing("object \"" + std::string(name) + "\" under " + panel.name());
  return *o;
}

}  // namespace

void SettingsPanel::Open() {
  Log::debug("settings open");
  grow(true);
}

void SettingsPanel::Close() {
  Log::debug("settings closed");
  KeyBindings::stopListening();
  grow(false);
}

void SettingsPanel::grow(bool open) {
  // Set before the tweens start, so isOpen already answers false while the panel is still
  // shrinking.
  open_ = open;
  Object& panel = part(object(), "S_Bg");
  // A Close within the 0.3 s of opening would otherwise leave two tweens writing the same scale.
  tweens::kill(panel);
  const float s = open ? 1.0f : 0.0f;
  tweens::scale(panel, {s, s, s}, kOpenSeconds).ease(open ? Ease::OutBack : Ease::InBack);
  Object& dim = part(object(), "S_Dim");
  tweens::kill(dim);
  tweens::fade(dim, open ? dimAlpha : 0.0f, kOpenSeconds).ease(Ease::Linear);
}

void SettingsPanel::Describe(TypeBuilder<SettingsPanel>& t) {
  t.field("dimAlpha", &SettingsPanel::dimAlpha)
      .range(0, 1)
      .op("Open", &SettingsPanel::Open)
      .op("Close", &SettingsPanel::Close);
}

FB_REGISTER_COMPONENT(SettingsPanel)

}  // namespace fb
