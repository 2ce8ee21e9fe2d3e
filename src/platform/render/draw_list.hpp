#pragma once
// What a frame draws, in drawing order: every switched-on sprite, text label and particle
// system of the active objects of the given scenes (current scene first, then the
// survivors), sorted by sorting order and, within one order, by hierarchy order
// (depth-first, parents before children, children in file order). The pointer's hit test
// uses the same order reversed: the last drawn is the topmost.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/transform.hpp"

namespace fb {

class Component;
class Object;
class Scene;

/// What a build collects: everything, or the scene without the objects marked as
/// interface and their subtrees (pictures of the drink).
enum class DrawFilter : uint8_t { Everything, WithoutInterface };

struct DrawItem {
  enum class Kind : uint8_t { Sprite, Text, Particles };
  Kind kind = Kind::Sprite;
  int order = 0;          // sorting order
  uint32_t sequence = 0;  // hierarchy order among the drawn items
  const Component* component = nullptr;
  Pose pose;              // world pose of the component's object
  bool backdrop = false;  // the object is marked "backdrop": drawn past the 9:16 view
  bool overlay = false;   // the object is marked "overlay": stretched to the window's edges
};

class DrawList {
 public:
  /// Collects and sorts; the list's storage is reused from frame to frame. The drawing
  /// order depends only on the sorting orders in hierarchy order, so it is sorted again
  /// only when that sequence changed (an order, or what is drawn); otherwise the last
  /// build's drawing order is applied to the new poses.
  void build(std::span<const Scene* const> scenes, DrawFilter filter = DrawFilter::Everything);
  /// The current scene and the survivors, as the window and screenshots draw them.
  void buildCurrent(DrawFilter filter = DrawFilter::Everything);
  std::span<const DrawItem> items() const { return items_; }
  /// How many builds had to sort (tests: a build that changed nothing does not).
  size_t sorts() const { return sorts_; }

  /// Sorting order of what the object draws (sprite, else text, else particles); 0 when
  /// it draws nothing. The pointer's hit test ranks colliders by it.
  static int sortingOrderOf(const Object& object);

 private:
  void collect(const Object& object, const Pose& parent, uint32_t& sequence, DrawFilter filter);
  bool sameAsLastBuild() const;
  void sortCollected();

  std::vector<DrawItem> collected_;  // this build, in hierarchy order
  std::vector<int> orders_;          // the sorting orders the last sort saw, in hierarchy order
  std::vector<uint32_t> drawOrder_;  // the last sort: drawing position -> collected index
  std::vector<DrawItem> items_;
  size_t sorts_ = 0;
};

}  // namespace fb
