#include "platform/render/label_announcements.hpp"

#include <cmath>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/text_label.hpp"
#include "platform/services/announcer.hpp"
#include "platform/text/translations.hpp"

namespace fb {
namespace {

// Below this share of its own size a growing panel's label is not yet read.
constexpr float kLeastReadableScale = 1.0f / 3.0f;

bool readable(const TextLabel& label, const Pose& pose, bool active) {
  return active && label.enabled() && !label.removed() && label.color.a > 0.0f &&
         std::fabs(pose.scale.x) >= kLeastReadableScale && std::fabs(pose.scale.y) >= kLeastReadableScale &&
         Camera::viewContains(pose.position);
}

}  // namespace

LabelAnnouncements& LabelAnnouncements::get() {
  static LabelAnnouncements system;
  return system;
}

void LabelAnnouncements::run(float) {
  SceneManager& scenes = SceneManager::get();
  const Pose identity;
  if (Scene* scene = scenes.currentOrNull()) {
    for (const auto& root : scene->roots()) visit(*root, identity, true);
  }
  for (const auto& root : scenes.survivors().roots()) visit(*root, identity, true);
}

// Every object, inactive ones too: a label that stopped being readable forgets what it
// said, so it is read again when it comes back.
void LabelAnnouncements::visit(Object& object, const Pose& parent, bool active) {
  const bool activeHere = active && object.activeSelf();
  const Pose pose = parent.compose(object.local());
  if (TextLabel* label = object.get<TextLabel>(); label && label->announce) {
    hear(*label, readable(*label, pose, activeHere));
  }
  for (const auto& child : object.children()) visit(*child, pose, activeHere);
}

// A settled label costs a comparison: its text is worked out again only when its English
// text, its number or the language changed (nothing is allocated in a steady frame).
void LabelAnnouncements::hear(TextLabel& label, bool readable) {
  TextLabel::Spoken& spoken = label.spoken;
  if (!readable) {
    spoken.text.clear();
    spoken.language = -1;
    return;
  }
  const int language = Translations::get().current();
  if (language == spoken.language && label.number == spoken.number && label.value == spoken.english) return;
  spoken.english = label.value;
  spoken.number = label.number;
  spoken.language = language;
  std::string text = label.shown();
  if (!text.empty() && text != spoken.text) Announcer::get().say(text);
  spoken.text = std::move(text);
}

}  // namespace fb
