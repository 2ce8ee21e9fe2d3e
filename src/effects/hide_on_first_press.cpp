#include "effects/hide_on_first_press.hpp"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input.hpp"
#include "platform/input/nav_keys.hpp"
#include "platform/input/pointer_dispatch.hpp"

namespace fb {
namespace {

// Hints dismissed in a scene that went in this frame, by "scene/object" name. A scene
// change destroys the old scene and wakes the new one inside the same frame, so a list
// from an earlier frame is stale: the scene in between was another one.
struct HandedOver {
  uint64_t frame = 0;
  std::vector<std::string> keys;
};
HandedOver& handedOver() {
  static HandedOver list;
  return list;
}

}  // namespace

void HideOnFirstPress::Awake() {
  if (!keepOnReload) return;
  // Kept from the wake on: while the scene is torn down its name may be gone already.
  key_ = scene().name() + "/" + object().name();
  const HandedOver& list = handedOver();
  if (list.frame != Time::frame()) return;
  for (const std::string& k : list.keys) {
    if (k == key_) {
      dismiss();
      return;
    }
  }
}

bool HideOnFirstPress::pressCounts() const {
  // A press key the scene plays itself (the minigame's throw) lays no pointer down.
  const bool keyPress = NavKeys::wentDown(NavKey::Press) && !target;
  if (!Input::pointerWentDown() && !keyPress) return false;
  if (target) return Input::pressedObject() && Input::pressedObject()->isWithin(*target);
  return PointerDispatch::shownPanel() == nullptr;
}

void HideOnFirstPress::Update() {
  if (!dismissed_ && pressCounts()) dismiss();
}

void HideOnFirstPress::dismiss() {
  dismissed_ = true;
  object().setActive(false);
}

void HideOnFirstPress::OnDestroy() {
  if (!keepOnReload || !dismissed_) return;
  HandedOver& list = handedOver();
  if (list.frame != Time::frame()) {
    list.frame = Time::frame();
    list.keys.clear();
  }
  list.keys.push_back(key_);
}

void HideOnFirstPress::Describe(TypeBuilder<HideOnFirstPress>& t) {
  t.field("target", &HideOnFirstPress::target).field("keepOnReload", &HideOnFirstPress::keepOnReload);
}

FB_REGISTER_COMPONENT(HideOnFirstPress)

}  // namespace fb
