#pragma once
// Engine tests of the minigame scene over the game's real assets.
#include <initializer_list>
#include <string>

#include "minigame/c_object_rotation_mode.hpp"
#include "minigame/gameplay.hpp"
#include "minigame/level_manager.hpp"
#include "platform/core/random.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "unit/recipe/recipe_fixture.hpp"

namespace fb::test {

class MinigameTest : public RecipeTest {
 protected:
  /// Opens "minigame" after queueing raw draws for its set-up (see Random::force).
  void openWith(std::initializer_list<double> draws) {
    for (double u : draws) Random::force(u);
    open("minigame");
  }
  /// The draw that makes the board take n items (5 to 10).
  static double countDraw(int n) { return (n - 5 + 0.5) / 6.0; }
  /// The draw of board set s (1 to 14).
  static double setDraw(int s) { return (s - 1 + 0.5) / 14.0; }
  /// The draw of a turn of `seconds` (2 to 5) below level 6.
  static double turnDraw(float seconds) { return (seconds - 2.0) / 3.0; }

  c_object_rotation_mode& board() { return scene().require<c_object_rotation_mode>(); }
  LevelManager& level() { return scene().require<LevelManager>(); }
  /// The item whose gameplay is switched on: the ready one, or the one in flight.
  Object& readyItem() {
    Object* found = nullptr;
    scene().visit([&](Object& o) {
      if (gameplay* g = o.get<gameplay>(); g && g->enabled()) found = &o;
      return found == nullptr;
    });
    if (!found) throw Missing("no ready item");
    return *found;
  }
  int itemCount() {
    int n = 0;
    scene().visit([&](Object& o) {
      n += o.get<gameplay>() ? 1 : 0;
      return true;
    });
    return n;
  }
  /// A press and release of the primary pointer low on the screen (two frames).
  void press() {
    pointer({0, -4.2f, 0}, true);
    pointer({0, -4.2f, 0}, false);
  }
  Color colorOf(const std::string& name) { return object(name).require<SpriteRenderer>().color; }
};

}  // namespace fb::test
