#include "recipe/onclick.hpp"

#include <array>

#include "platform/audio/audio_source.hpp"
#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"
#include "platform/core/scene.hpp"
#include "recipe/fruit_selection.hpp"
#include "recipe/scene_lookup.hpp"

namespace fb {
namespace {

constexpr int kSoundTap = 3;
constexpr std::array<std::string_view, 5> kStrawTags = {"straw1", "straw2", "straw3", "straw4", "straw5"};

}  // namespace

bool onclick::isStrawTag(std::string_view tag) {
  for (std::string_view straw : kStrawTags) {
    if (straw == tag) return true;
  }
  return false;
}

void onclick::OnPointerDown() {
  if (isStrawTag(object().tag())) return;
  Fruit_selection& selection = scene().require<Fruit_selection>();
  soundAt(*selection.sounds, kSoundTap).Play();
  selection.call_selection(&object());
}

void onclick::Describe(TypeBuilder<onclick>&) {}

FB_REGISTER_COMPONENT(onclick)

}  // namespace fb
