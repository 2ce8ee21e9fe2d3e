#include "platform/render/snapshot_target.hpp"

namespace fb {

namespace {
// A function-local static: backends register during static initialisation, in any order.
SnapshotTarget& (*&maker())() {
  static SnapshotTarget& (*make)() = nullptr;
  return make;
}
}  // namespace

SnapshotTarget* snapshotTarget(std::string& error) {
  if (!maker()) {
    error = "no backend draws snapshots in this build";
    return nullptr;
  }
  return &maker()();
}

void registerSnapshotTarget(SnapshotTarget& (*make)()) {
  maker() = make;
}

}  // namespace fb
