/*
 * Plays the timed picture sequence and calls back into the concrete screen twice: with the new
 * count, then to leave.
 */
#include "flow/loading_screen.hpp"

#include "platform/core/missing.hpp"
#include "platform/core/object.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/services/store.hpp"

namespace fb {

namespace {
constexpr const char* kScreenCountKey = "ads";
}

void LoadingScreen::showPicture(int i) {
  requireIndex(i, full.size(), "picture of full");
  glass_loading->require<SpriteRenderer>().sprite = full[static_cast<size_t>(i)];
}

// Both callbacks are plain function pointers, so only lambdas without captures fit. With fewer
// than three pictures showPicture throws Missing, and neither the count nor finish is reached.
Routine LoadingScreen::showPicturesThen(void (*counted)(int32_t count), void (*finish)()) {
  co_await wait(1);
  showPicture(0);
  co_await wait(1);
  showPicture(1);
  co_await wait(1);
  showPicture(2);
  counted(countScreen());
  co_await wait(0.5f);
  finish();
}

int32_t LoadingScreen::countScreen() {
  return Store::get().increment(kScreenCountKey);
}

}  // namespace fb
