/*
 * Gives tween kinds and loop types fixed names, and tells which kinds write an object's position,
 * the test by which TweenSystem::killMoves picks its tweens.
 */
#include "platform/tween/tween_types.hpp"

namespace fb {

bool writesPosition(TweenKind kind) {
  switch (kind) {
    case TweenKind::Move:
    case TweenKind::LocalMove:
    case TweenKind::LocalMoveX:
    case TweenKind::LocalMoveY:
    case TweenKind::Jump:
    case TweenKind::LocalJump:
    case TweenKind::ShakePosition:
      return true;
    // A kind added to the enum lands here unless it is listed above, and killMoves would then
    // leave its tweens running.
    default:
      return false;
  }
}

std::string_view kindName(TweenKind kind) {
  switch (kind) {
    case TweenKind::Move:
      return "move";
    case TweenKind::LocalMove:
      return "localMove";
    case TweenKind::LocalMoveX:
      return "localMoveX";
    case TweenKind::LocalMoveY:
      return "localMoveY";
    case TweenKind::Rotate:
      return "rotate";
    case TweenKind::LocalRotate:
      return "localRotate";
    case TweenKind::Scale:
      return "scale";
    case TweenKind::Jump:
      return "jump";
    case TweenKind::LocalJump:
      return "localJump";
    case TweenKind::ShakePosition:
      return "shakePosition";
    case TweenKind::ShakeScale:
      return "shakeScale";
    case TweenKind::Fade:
      return "fade";
  }
  // Reached only by a value outside the enumerators; with no default in the switch, compilers can
  // warn about a kind left out.
  return "tween";
}

std::string_view loopTypeName(LoopType type) {
  switch (type) {
    case LoopType::Restart:
      return "restart";
    case LoopType::Yoyo:
      return "yoyo";
    case LoopType::Incremental:
      return "incremental";
  }
  return "restart";
}

}  // namespace fb
