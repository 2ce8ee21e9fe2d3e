#include "recipe/onclick.hpp"

#include <array>

#include "platform/audio/audio_source.hpp"
#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"
#include "platform/core/scene.hpp"
#include "platform/lookup/scene_lookup.hpp"
#include "platform/services/player_settings.hpp"
#include "platform/tween/tweens.hpp"
#include "recipe/final.hpp"
#include "recipe/fruit_selection.hpp"
#include "recipe/glass_layers.hpp"

namespace fb {
namespace {

constexpr int kSoundTap = 3;
// A drink already at half its scale still takes the full 5 s, so it shrinks at half the speed.
constexpr float kDrainSeconds = 5.0f;  // from the present scale, on every press
constexpr std::string_view kSipTweens = "straw";

struct StrawGlass {
  std::string_view tag;
  std::string_view glassName;
};
// The order counts: a row's index plus one is its straw number, and sip subtracts one to find the
// row again.
constexpr std::array<StrawGlass, 5> kStraws = {{
    {"straw1", "glass1"},
    {"straw2", "glass2"},
    {"straw3", "glass3"},
    {"straw4", "glass4"},
    {"straw5", "glass5"},
}};

}  // namespace

int onclick::strawNumber(std::string_view tag) {
  for (size_t i = 0; i < kStraws.size(); ++i) {
    if (kStraws[i].tag == tag) return static_cast<int>(i) + 1;
  }
  return 0;
}

void onclick::OnPointerDown() {
  if (const int straw = strawNumber(object().tag())) {
    // Sipping by tap (the player's option): the press that finds a sip running ends it as
    // a release would; its own release then does nothing.
    if (sipping_ && PlayerSettings::on(Choice::SipByTap)) {
      stopSip();
      endedByPress_ = true;
      return;
    }
    sip(straw);
  } else {
    fruitTap();
  }
}

void onclick::sip(int straw) {
  scene().require("sip").require<AudioSource>().Play();
  Object& drinking = scene().require(kStraws[static_cast<size_t>(straw - 1)].glassName);
  tweens::scale(drinking.child(glass_layers::kDrink), {0, 0, 0}, kDrainSeconds).id(kSipTweens);
  sipping_ = true;
}

void onclick::fruitTap() {
  Fruit_selection& selection = scene().require<Fruit_selection>();
  soundAt(*selection.sounds, kSoundTap).Play();
  selection.call_selection(&object());
}

void onclick::OnPointerUp() {
  if (!isStrawTag(object().tag())) return;
  if (endedByPress_ || (sipping_ && PlayerSettings::on(Choice::SipByTap))) {
    endedByPress_ = false;
    return;  // the sip goes on until the next press
  }
  stopSip();
}

void onclick::stopSip() {
  sipping_ = false;
  scene().require("sip").require<AudioSource>().Stop();
  // Paused for good: the next press starts a fresh drain from where this one stopped.
  tweens::pause(kSipTweens);
  scene().require<final>().check = true;
}

void onclick::Describe(TypeBuilder<onclick>&) {}

FB_REGISTER_COMPONENT(onclick)

}  // namespace fb
