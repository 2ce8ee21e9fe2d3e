/*
 * Finds the snapshot target, draws and saves in turn; the first failure skips the rest.
 */
#include "platform/render/screenshot.hpp"

#include "platform/render/snapshot_target.hpp"

namespace fb {

bool saveScreenshot(const std::string& path, std::string& error) {
  SnapshotTarget* target = snapshotTarget(error);
  return target && target->drawCurrent(error) && target->savePng(path, error);
}

}  // namespace fb
