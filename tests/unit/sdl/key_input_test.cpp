/*
 * Checks how SDL keyboard and controller events turn into navigation keys, using hand-made events
 * passed straight to handle(), with no window or event queue. KeyInput and GamePad both write to
 * the shared static state of NavKeys, which the tests read back. A frame starts with beginFrame(),
 * takes its events and is closed by NavKeys::endFrame(), which is also where a postponed release
 * comes through.
 */
#include "platform/sdl/key_input.hpp"

#include <gtest/gtest.h>

#include "platform/sdl/game_pad.hpp"

namespace fb {
namespace {

// Fields not named here stay zero, keysym.sym among them, so the mapping under test has to work
// from the scancode. SDL sets repeat to nonzero on the key-down events it sends while a key is
// held.
SDL_KeyboardEvent keyEvent(Uint32 type, SDL_Scancode code, Uint16 mod = KMOD_NONE, bool repeat = false) {
  SDL_KeyboardEvent e{};
  e.type = type;
  e.keysym.scancode = code;
  e.keysym.mod = mod;
  e.repeat = repeat ? 1 : 0;
  return e;
}

// NavKeys is static and outlives a test, so it is reset on both sides: a key left held here must
// not leak into the next test.
class KeyInputTest : public ::testing::Test {
 protected:
  void SetUp() override { NavKeys::reset(); }
  void TearDown() override { NavKeys::reset(); }
  KeyInput keys;
};

TEST_F(KeyInputTest, KeysMapToTheirNavigationKeys) {
  struct Case {
    SDL_Scancode code;
    Uint16 mod;
    NavKey key;
  };
  const Case cases[] = {
      {SDL_SCANCODE_UP, KMOD_NONE, NavKey::Up},          {SDL_SCANCODE_DOWN, KMOD_NONE, NavKey::Down},
      {SDL_SCANCODE_LEFT, KMOD_NONE, NavKey::Left},      {SDL_SCANCODE_RIGHT, KMOD_NONE, NavKey::Right},
      {SDL_SCANCODE_TAB, KMOD_NONE, NavKey::Next},       {SDL_SCANCODE_TAB, KMOD_LSHIFT, NavKey::Previous},
      {SDL_SCANCODE_RETURN, KMOD_NONE, NavKey::Press},   {SDL_SCANCODE_SPACE, KMOD_NONE, NavKey::Press},
      {SDL_SCANCODE_KP_ENTER, KMOD_NONE, NavKey::Press}, {SDL_SCANCODE_P, KMOD_NONE, NavKey::Pause},
  };
  for (const Case& c : cases) {
    // Return, Space and keypad Enter all give Press one after another; without the reset, the
    // Press left by Return would let the Space case pass unearned.
    NavKeys::reset();
    keys.beginFrame();
    EXPECT_TRUE(keys.handle(keyEvent(SDL_KEYDOWN, c.code, c.mod))) << c.code;
    EXPECT_TRUE(NavKeys::wentDown(c.key)) << c.code;
  }
  EXPECT_FALSE(keys.handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE))) << "the back key stays with the loop";
  // A false result tells the caller that the key was not taken and is still free for other uses.
  EXPECT_FALSE(keys.handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_F11)));
}

TEST_F(KeyInputTest, DownAndUpWithinOneFrameIsStillAPressForThatFrame) {
  keys.beginFrame();
  keys.handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
  keys.handle(keyEvent(SDL_KEYUP, SDL_SCANCODE_SPACE));
  EXPECT_TRUE(NavKeys::wentDown(NavKey::Press));
  NavKeys::endFrame();
  // The release is held back until the frame has ended, so code polling once a frame sees the
  // press first and the release next.
  EXPECT_TRUE(NavKeys::wentUp(NavKey::Press));
}

TEST_F(KeyInputTest, AHeldArrowRepeatsAndAHeldPressKeyDoesNot) {
  keys.beginFrame();
  keys.handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_DOWN));
  keys.handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
  NavKeys::endFrame();
  keys.beginFrame();
  // Both events carry the repeat flag. The arrow counts as a new press, so movement goes on; Space
  // stays held without pressing again.
  keys.handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_DOWN, KMOD_NONE, true));
  keys.handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE, KMOD_NONE, true));
  EXPECT_TRUE(NavKeys::wentDown(NavKey::Down));
  EXPECT_FALSE(NavKeys::wentDown(NavKey::Press));
  EXPECT_TRUE(NavKeys::held(NavKey::Press));
}

TEST_F(KeyInputTest, ShiftLetGoBeforeTabStillLetsTabGo) {
  keys.beginFrame();
  keys.handle(keyEvent(SDL_KEYDOWN, SDL_SCANCODE_TAB, KMOD_LSHIFT));
  NavKeys::endFrame();
  keys.beginFrame();
  // Tab went down as Previous because of Shift, but this release carries no modifier. Mapped
  // afresh it would release Next and leave Previous stuck, so the release must let go of what the
  // press set.
  keys.handle(keyEvent(SDL_KEYUP, SDL_SCANCODE_TAB));
  EXPECT_FALSE(NavKeys::held(NavKey::Previous));
  EXPECT_FALSE(NavKeys::held(NavKey::Next));
}

SDL_Event padButton(Uint32 type, SDL_GameControllerButton button) {
  SDL_Event e{};
  e.type = type;
  e.cbutton.button = static_cast<Uint8>(button);
  return e;
}

TEST_F(KeyInputTest, PadButtonsAndTheStickMoveAndPress) {
  GamePad pad;
  pad.beginFrame();
  EXPECT_TRUE(pad.handle(padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A)));
  pad.handle(padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT));
  pad.handle(padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START));
  pad.handle(padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER));
  pad.handle(padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B));
  pad.handle(padButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_B));
  // B is left out of this list because it is read through backHeld() and not as a navigation key.
  for (NavKey k : {NavKey::Press, NavKey::Left, NavKey::Pause, NavKey::Next}) {
    EXPECT_TRUE(NavKeys::wentDown(k)) << static_cast<int>(k);
  }
  EXPECT_TRUE(pad.backHeld()) << "B tapped within the frame holds the back key for it";
  NavKeys::endFrame();

  pad.beginFrame();
  EXPECT_FALSE(pad.backHeld());
  SDL_Event stick{};
  stick.type = SDL_CONTROLLERAXISMOTION;
  stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
  // Axis values run from -32768 to 32767 with positive Y pointing down, so 30000 is about 92% of
  // full travel.
  stick.caxis.value = 30000;  // pushed down, past the dead zone
  pad.handle(stick);
  pad.endFrame();
  EXPECT_TRUE(NavKeys::wentDown(NavKey::Down));
}

}  // namespace
}  // namespace fb
