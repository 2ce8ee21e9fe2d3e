#include "minigame/gameplay.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "effects/helper.hpp"
#include "flow/game_manager.hpp"
#include "minigame/c_object_rotation_mode.hpp"
#include "minigame/level_manager.hpp"
#include "minigame/play_pause.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "platform/core/random.hpp"
#include "platform/core/registry.hpp"
#include "platform/core/scene.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/input/focus_navigation.hpp"
#include "platform/input/input.hpp"
#include "platform/input/nav_keys.hpp"
#include "platform/input/pointer_dispatch.hpp"
#include "platform/lookup/scene_lookup.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/render/text_label.hpp"
#include "platform/services/haptics.hpp"
#include "platform/services/player_settings.hpp"
#include "platform/services/rumble.hpp"
#include "platform/services/store.hpp"
#include "platform/tween/tweens.hpp"

namespace fb {
namespace {

// A copy stands at y = -3 without a parent, so its local y is its world y: it flies up to
// just below the board's centre, where its blade is inside the board.
constexpr float kLandingY = -0.03f;
constexpr float kFlightSeconds = 0.15f;
constexpr Vec3 kReadyPosition{0, -3, 0};

constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};

struct Spin {
  std::string_view fragment;
  float degrees;  // added per loop
  float seconds;  // per loop
  Ease ease;
};
constexpr std::array<Spin, 5> kSpins = {{
    {"10", 180, 1, Ease::InBounce},
    {"20", 90, 1, Ease::Linear},
    {"30", 360, 2, Ease::Linear},
    {"40", 270, 1.5f, Ease::Linear},
    {"50", 272, 1.5f, Ease::Linear},
}};

struct Fling {
  std::string_view fragment;
  float y;  // local end, below the screen
  float power;
  float seconds;
};
constexpr std::array<Fling, 5> kFlings = {{
    {"10", -8.75f, 7, 1.5f},
    {"20", -8.41f, 6, 1.3f},
    {"30", -8.75f, 5, 1.2f},
    {"40", -8.75f, 4, 1.5f},
    {"50", -8.75f, 6, 1.8f},
}};
constexpr Vec3 kFragmentScale{0.6f, 0.6f, 0};

// The game-over moment: a white flash on "camFade" that is gone before the panel can be
// read, instead of a fade from white that would hide the panel for seconds.
constexpr float kFlashAlpha = 0.75f;
// With reduced motion on the flash is a faint veil: the moment is marked, nothing blinks.
constexpr float kCalmFlashAlpha = 0.12f;
constexpr float kFlashSeconds = 0.35f;

SpriteRenderer& indicator(const Scene& scene, int k) {
  return spriteOf(scene.require("fire" + std::to_string(k)));
}

void setText(const Scene& scene, std::string_view name, std::string value) {
  scene.require(name).require<TextLabel>().value = std::move(value);
}

// The phone's vibration and the pad's motors each follow the player's own switch, whatever
// the sound does.
void feel(Buzz kind) {
  if (PlayerSettings::on(Choice::Vibration)) Haptics::get().buzz(kind);  // a phone (the browser)
  if (PlayerSettings::on(Choice::Rumble)) Rumble::at(kind);              // game pads (the window)
}

}  // namespace

void gameplay::Start() {
  // The copy made by a landing after game over: the indicators are hidden with the play
  // HUD by then.
  if (scene().require<LevelManager>().isGameOver) return;
  for (int k = scene().require<c_object_rotation_mode>().knifeCounter; k >= 1; --k) {
    indicator(scene(), k).color = kBlack;
  }
}

void gameplay::Update() {
  if (const LevelManager& level = scene().require<LevelManager>(); level.isGameOver) {
    // Only the ready item is still switched on after a collision; its fins would stick out
    // under the panel.
    if (level.ExitPanel->activeSelf()) object().setActive(false);
    return;
  }
  c_object_rotation_mode& board = scene().require<c_object_rotation_mode>();
  // A press while this item is in flight is not a throw: every landing lowers the count,
  // and the count must never pass below 0.
  // Space or the pad's A throws as a press does; the focus ring keeps to the other keys.
  FocusNavigation::get().takePressKey();
  const bool pressed = Input::pointerWentDown() || NavKeys::wentDown(NavKey::Press);
  if (board.knifeCounter <= 0 || flying_ || !pressed) return;
  // A shown panel (game over, a dialog) takes the press; an open pause menu holds play.
  if (PointerDispatch::shownPanel()) return;
  if (const auto* pause = scene().find<PlayPause>(); pause && pause->paused()) return;
  Throw();
}

void gameplay::Throw() {
  flying_ = true;
  particlesOf(object().child(0)).Play();
  tweens::localMoveY(object(), kLandingY, kFlightSeconds).ease(Ease::Linear).onComplete(*this, "wait", [this] {
    landing();
  });
  indicator(scene(), scene().require<c_object_rotation_mode>().knifeCounter).color = kWhite;
  tweens::shakePosition(scene().require("c_obj"), 0.1f, 0.1f, 1, 90, false).ease(Ease::Linear).delay(kFlightSeconds);
  scene().require("s_hit").require<AudioSource>().Play();
  int32_t& score = GameManager::Instance().GameScoreCounter;
  score = saturatingIncrement(score);
  scene().require<LevelManager>().showScore();
}

void gameplay::landing() {
  flying_ = false;
  c_object_rotation_mode& board = scene().require<c_object_rotation_mode>();
  object().setParent(&scene().require("c_obj"), true);
  if (board.knifeCounter == 1) {
    BreakTheShape();
  } else {
    feel(Buzz::Hit);  // the last landing is felt as the break
  }
  setEnabled(false);

  Object& next = scene().instantiate(object());
  next.setPosition(kReadyPosition);
  next.setRotation(0);
  next.setLocalScale({1, 1, 0});
  next.require<gameplay>().setEnabled(true);

  board.knifeCounter = std::max(0, board.knifeCounter - 1);
}

void gameplay::BreakTheShape() {
  scene().require("s_hit_brust").require<AudioSource>().Play();
  feel(Buzz::Break);
  Store::get().increment("level");
  // Every broken board is a level up, so hurdles, boosters and random turns come in.
  int32_t& level = GameManager::Instance().LevelCounter;
  level = saturatingIncrement(level);
  for (const Spin& s : kSpins) {
    tweens::rotate(scene().require(s.fragment), s.degrees, s.seconds, RotateMode::Add)
        .loops(2, LoopType::Incremental)
        .ease(s.ease);
  }
  startRoutine(wait_to_break(), "wait_to_break");
}

Routine gameplay::wait_to_break() {
  co_await wait(0.05f);
  scene().require("c_obj").setLocalScale({0, 0, 0});
  for (const Fling& f : kFlings) scene().require(f.fragment).setLocalScale(kFragmentScale);
  for (const Fling& f : kFlings) {
    const float x = Random::Range(-2.5f, 3.0f);
    tweens::localJump(scene().require(f.fragment), {x, f.y, 0}, f.power, 1, f.seconds);
  }
  co_await wait(2.0f);
  SceneManager::get().loadIndex(scene().buildIndex());
}

void gameplay::OnTriggerEnter2D(Object& other) {
  if (other.tag() != "coin") return;
  scene().destroy(other);
  scene().require<c_object_rotation_mode>().berryAnimation();
  setText(scene(), "berry_counter_text", std::to_string(Store::get().increment("coin")));
  scene().require("s_berry").require<AudioSource>().Play();
}

void gameplay::OnCollisionEnter2D(Object& /*other*/) {
  setEnabled(false);
  LevelManager& level = scene().require<LevelManager>();
  // Both items of a collision hear it; the game ends once.
  if (level.isGameOver) return;
  level.isGameOver = true;
  feel(Buzz::GameOver);
  Helper::Instance->PlayParticle("hitattack", 0);
  startRoutine(wait_to_disable(), "wait_to_disable");
  scene().require("s_clash").require<AudioSource>().Play();
}

Routine gameplay::wait_to_disable() {
  co_await wait(0.1f);
  Object& flash = scene().require("camFade");
  // A collision in the first seconds meets the scene's fade-in still running: it would
  // show again over the panel once the flash ends.
  tweens::kill(flash);
  flash.setLocalScale({1, 1, 0});
  spriteOf(flash).color = Color{1, 1, 1, PlayerSettings::on(Choice::ReducedMotion) ? kCalmFlashAlpha : kFlashAlpha};
  tweens::fade(flash, 0, kFlashSeconds).ease(Ease::Linear);
  scene().require<LevelManager>().showGameOver();
}

void gameplay::Describe(TypeBuilder<gameplay>&) {}

FB_REGISTER_COMPONENT(gameplay)

}  // namespace fb
