/*
 * Runs the blender as a chain of five ingredients followed by the grinding. Start slides in the
 * jug and gives it a Drag1; when the player drops it on the grinder, Drag1 calls call_in_grinder,
 * and in_grinder plays the pour, sends the item away and makes the next one draggable. After the
 * ice, the cap closes the jar and the switch becomes pressable. grinder_on then changes the
 * smoothie pictures while grinder_rotation keeps flipping them, until grinder_check tells it to
 * stop and bring in "next".
 */
#include "recipe/making.hpp"

#include <array>

#include "flow/game_manager.hpp"
#include "flow/scene_handoff.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/object.hpp"
#include "platform/core/registry.hpp"
#include "platform/core/scene.hpp"
#include "platform/input/button.hpp"
#include "platform/input/input.hpp"
#include "platform/lookup/scene_lookup.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/tween/tweens.hpp"
#include "recipe/drag1.hpp"

namespace fb {
namespace {

// Sounds by child index of `sounds`.
constexpr int kSoundNextItem = 0;
constexpr int kSoundMotor = 1;
constexpr int kSoundPour = 2;
constexpr int kSoundExtra = 3;

// Children of the jar (child 0 of the grinder).
constexpr int kContents = 0;
constexpr int kPeachLayer = 2;
constexpr int kMangoLayer = 3;
constexpr int kIceCubes = 4;

constexpr float kLiftSeconds = 0.5f;
constexpr float kUprightSeconds = 0.5f;
constexpr float kLeaveSeconds = 0.5f;
constexpr float kFlipSeconds = 0.2f;

// The pose an ingredient takes over the jar before pouring. The row is the ingredient number less
// one, so milk, number 3, uses row 2 and tilts to 83.57 degrees.
struct Lift {
  Vec3 position;  // local, where it pours from
  float tilt;     // local z angle, degrees
};
// Indexed by ingredient number - 1.
constexpr std::array<Lift, 5> kLift = {{
    {{0.89f, 3.34f, 0}, 67.38f},
    {{0.91f, 3.54f, 0}, 114.452f},
    {{1.17f, 3.11f, 0}, 83.57f},
    {{0.5f, 3.17f, 0}, 55.0f},
    {{0.43f, 3.14f, 0}, 46.94f},
}};

// Describes one change of turn. The row belongs to the leaving ingredient, so row 0 sends the jug
// off and places the cream bottle, while row 4 sends the ice bowl off and brings the cap above the
// jar.
struct HandOver {
  Vec3 leaveTo;   // local end of the leaving object, reached in 0.5 s
  Vec3 arriveTo;  // local end of the arriving object
  float arriveSeconds;
};
constexpr std::array<HandOver, 5> kHandOver = {{
    {{5.8f, -2.17f, 0}, {2.28f, -1.14f, 0}, 1.0f},
    {{5.39f, 3.34f, 0}, {2.2f, -1.5f, 0}, 1.0f},
    {{5.35f, 0.33f, 0}, {2.11f, -2.04f, 0}, 0.5f},
    {{5.39f, 0.36f, 0}, {2.04f, -2.07f, 0}, 0.5f},
    {{5.39f, 3.34f, 0}, {-0.64f, 3.91f, 0}, 0.5f},
}};

constexpr Vec3 kJugIn{2.15f, -1.48f, 0};
constexpr Vec3 kCapDown{-0.64f, 2.68f, 0};
constexpr Vec3 kNextIn{2.38f, 3.88f, 0};

}  // namespace

// Numbers follow the pouring order, and 4 stands for either fruit bowl. Any number outside 1 to 5
// gives null, which ends in_grinder before it indexes the tables.
Object* making::ingredient(int x) const {
  switch (x) {
    case 1:
      return &*jug;
    case 2:
      return &*cream_bottle;
    case 3:
      return &*milk;
    case 4:
      return &pickedBowl();
    case 5:
      return &*ice_bowl;
    default:
      return nullptr;
  }
}

// Follows the fruit recorded by the fruit scene. It is looked up on each call, so the bowl that
// arrives and the bowl that pours are chosen by the same rule.
Object& making::pickedBowl() const {
  return GameManager::Instance().selected_mango ? *mangobowl : *peachbowl;
}

Object& making::jar() const {
  return grinder->child(0);
}

Object& making::switchObject() const {
  return grinder->child(1);
}

void making::playSound(int i) const {
  soundAt(*sounds, i).Play();
}

void making::stopSound(int i) const {
  soundAt(*sounds, i).Stop();
}

// Only the ingredient whose turn it is gets the component, which keeps the pouring order fixed:
// the others cannot be dragged yet.
void making::attachDrag(Object& item) {
  item.add<Drag1>();
}

void making::Start() {
  tweens::localMove(*jug, kJugIn, 0.5f);
  playSound(kSoundNextItem);
  attachDrag(*jug);
}

void making::Update() {
  if (Input::backKeyHeld()) handOff("Selection", LoadMode::Immediate);
}

// Called by Drag1 in the middle of a drag. The work takes seconds, so it runs as a routine of its
// own and this returns without waiting for it.
void making::call_in_grinder(int x, Object* obj) {
  startRoutine(in_grinder(x, Ref<Object>(obj)), "in_grinder");
}

Routine making::in_grinder(int x, Ref<Object> obj) {
  // Take over: from the next frame the dropped object gets no pointer handling, so the
  // release cannot send it back.
  if (Drag1* drag = obj->get<Drag1>()) obj->removeComponent(*drag);
  co_await wait(0.1f);

  // Lift and tilt.
  Object* found = ingredient(x);
  if (!found) co_return;
  Ref<Object> item(found);
  // Safe to convert, because the null check above has already limited x to 1 to 5.
  const size_t row = static_cast<size_t>(x - 1);
  tweens::localMove(*item, kLift[row].position, kLiftSeconds);
  tweens::localRotate(*item, kLift[row].tilt, kLiftSeconds);
  co_await wait(kLiftSeconds);

  // Pour.
  switch (x) {
    case 1: {
      spriteOf(*item).order = 18;
      particlesOf(item->child(0)).Play();
      playSound(kSoundPour);
      // The filling takes 4.5 s, but the waits below add up to 4.2 s. It therefore still grows for
      // 0.3 s while the jug turns upright.
      tweens::scale(jar().child(kContents), {0.95f, 1, 0}, 4.5f);
      co_await wait(3.2f);
      stopSound(kSoundPour);
      particlesOf(item->child(0)).Stop();
      co_await wait(1.0f);
      break;
    }
    // Cream and milk share one sequence and leave the jar's contents unchanged in size. From the
    // drop to the start of leaving it takes 0.1 + 0.5 + 2.5 + 1 + 0.5 = 4.6 s.
    case 2:
    case 3: {
      spriteOf(*item).order = 18;
      particlesOf(item->child(0)).Play();
      playSound(kSoundPour);
      co_await wait(2.5f);
      stopSound(kSoundPour);
      particlesOf(item->child(0)).Stop();
      co_await wait(1.0f);
      break;
    }
    case 4: {
      // The three order values place the fruit, child 1, between the bowl's own sprite and child
      // 0. The fruit then shrinks to nothing while the matching layer in the jar grows over the
      // same 4 s.
      spriteOf(*item).order = 16;
      spriteOf(item->child(0)).order = 18;
      spriteOf(item->child(1)).order = 17;
      particlesOf(item->child(2)).Play();
      if (GameManager::Instance().selected_mango) {
        tweens::scale(jar().child(kMangoLayer), {0.9f, 0.9f, 0}, 4.0f);
      } else {
        tweens::scale(jar().child(kPeachLayer), {0.8f, 0.8f, 0}, 4.0f);
      }
      tweens::scale(item->child(1), {0, 0, 0}, 4.0f);
      co_await wait(3.5f);
      particlesOf(item->child(2)).Stop();
      co_await wait(1.0f);
      break;
    }
    case 5: {
      particlesOf(item->child(2)).Play();
      // The group is counted anew before every cube.
      for (size_t i = 0; i < jar().child(kIceCubes).childCount(); ++i) {
        jar().child(kIceCubes).child(static_cast<long long>(i)).setActive(true);
        co_await wait(0.4f);
      }
      particlesOf(item->child(2)).Stop();
      co_await wait(1.0f);
      break;
    }
    default:
      co_return;
  }

  // Upright.
  tweens::localRotate(*item, 0, kUprightSeconds);
  co_await wait(kUprightSeconds);

  // Hand over: the leaving and the arriving moves start together.
  const HandOver& next = kHandOver[row];
  tweens::localMove(*item, next.leaveTo, kLeaveSeconds);
  Object* arriving = nullptr;
  switch (x) {
    case 1:
      arriving = &*cream_bottle;
      break;
    case 2:
      arriving = &*milk;
      break;
    case 3:
      arriving = &pickedBowl();
      break;
    case 4:
      arriving = &*ice_bowl;
      break;
    default:
      arriving = &*cap;
      break;
  }
  tweens::localMove(*arriving, next.arriveTo, next.arriveSeconds);
  // The next ingredient can be grabbed at once, even while it is still sliding in. The ice bowl
  // has no successor, so only x = 5 goes on to close the jar.
  if (x < 5) {
    playSound(kSoundNextItem);
    attachDrag(*arriving);
    co_return;
  }
  // Lets the cap finish its 0.5 s slide to the spot above the jar before it drops. The switch is
  // enabled only when the cap is down, so grinding cannot start with the jar open.
  co_await wait(0.5f);
  tweens::localMove(*cap, kCapDown, 0.5f);
  co_await wait(0.5f);
  switchObject().require<Button>().setInteractable(true);
}

// Disabling the switch first keeps a second press from starting another run. Counted from the
// press, the motor starts at 0.5 s and the three pictures follow at 0.7 s, 1.7 s and 2.7 s.
Routine making::grinder_on() {
  Object& knob = switchObject();
  knob.require<Button>().setInteractable(false);
  tweens::rotate(knob, -90, 0.5f);
  co_await wait(0.5f);

  playSound(kSoundMotor);
  Ref<Object> contents(jar().child(kContents));
  startRoutine(grinder_rotation(contents), "grinder_rotation");
  co_await wait(0.2f);

  spriteOf(*contents).sprite = imageAt(smoothies, 0);
  co_await wait(1.0f);

  // The separate ice and fruit layers vanish in the same step that shows the second smoothie
  // picture, so they seem to have been blended in.
  jar().child(kIceCubes).setActive(false);
  jar().child(kPeachLayer).setActive(false);
  jar().child(kMangoLayer).setActive(false);
  spriteOf(*contents).sprite = imageAt(smoothies, 1);
  co_await wait(1.0f);

  spriteOf(*contents).sprite = imageAt(smoothies, 2);
  // Set last, so the swirl goes on until the final picture is showing.
  grinder_check = true;
}

// Mirrors the contents every 0.2 s to suggest swirling. Each run makes one flip, waits, then
// either finishes the scene or starts its successor. As the flag is tested only after the wait,
// motor sound and flipping stop up to about 0.2 s after grinder_on sets it.
Routine making::grinder_rotation(Ref<Object> obj) {
  SpriteRenderer& swirl = spriteOf(*obj);
  swirl.flipX = !swirl.flipX;
  co_await wait(kFlipSeconds);
  if (grinder_check) {
    stopSound(kSoundMotor);
    stopSound(kSoundExtra);
    tweens::localMove(scene().require("next"), kNextIn, 0.5f);
    co_return;
  }
  // The next swirl's first flip happens inside this call.
  startRoutine(grinder_rotation(obj), "grinder_rotation");
}

Routine making::nxt() {
  co_await wait(0.5f);
  handOff("glass", LoadMode::Async);
}

void making::Describe(TypeBuilder<making>& t) {
  t.field("jug", &making::jug)
      .field("cream_bottle", &making::cream_bottle)
      .field("milk", &making::milk)
      .field("grinder", &making::grinder)
      .field("peachbowl", &making::peachbowl)
      .field("mangobowl", &making::mangobowl)
      .field("ice_bowl", &making::ice_bowl)
      .field("cap", &making::cap)
      .field("sounds", &making::sounds)
      .field("smoothies", &making::smoothies)
      .field("grinder_check", &making::grinder_check)
      .op("grinder_on", &making::grinder_on)
      .op("nxt", &making::nxt);
}

FB_REGISTER_COMPONENT(making)

}  // namespace fb
