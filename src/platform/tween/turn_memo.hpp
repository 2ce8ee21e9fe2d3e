#pragma once
// TurnMemo: the cosine and sine of the parent turns that world-space tween writes undo
// (internal to TweenSystem). Tweens of many children of one parent, or of parents turned
// alike, find the pair here instead of calling the trig functions for every write; the
// values are those Object::setPosition works out, bit for bit.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/core/math.hpp"
#include "platform/core/object.hpp"

namespace fb {

class TurnMemo {
 public:
  /// cos and sin of `degrees`, as the transform computes them.
  Vec2 of(float degrees) {
    uint32_t bits;
    std::memcpy(&bits, &degrees, sizeof bits);
    Entry& e = entries_[(bits * 0x9e3779b1u) >> (32 - kLog2Entries)];
    if (e.bits != bits) {
      constexpr float kDegToRad = 3.14159265358979f / 180.0f;  // the transform's own
      e = Entry{bits, std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
    }
    return {e.cos, e.sin};
  }

  /// Object::setPosition(world) on `object`, with the parent's turn read from the memo.
  void setPosition(Object& object, Vec3 world) {
    const Object* parent = object.parent();
    if (parent == nullptr) {
      object.setLocalPosition(world);
      return;
    }
    const Pose pose = parent->worldPose();
    Vec3 v = world - pose.position;
    const float undo = -pose.rotation;
    if (undo != 0.0f) {
      const Vec2 cs = of(undo);
      v = {cs.x * v.x - cs.y * v.y, cs.y * v.x + cs.x * v.y, v.z};
    }
    object.setLocalPosition({v.x * inverse(pose.scale.x), v.y * inverse(pose.scale.y), v.z * inverse(pose.scale.z)});
  }

 private:
  static constexpr int kLog2Entries = 6;
  struct Entry {
    uint32_t bits = 0;  // of the angle; 0 is 0 degrees, whose pair the defaults hold
    float cos = 1, sin = 0;
  };
  static float inverse(float v) { return v == 0.0f ? 0.0f : 1.0f / v; }

  Entry entries_[1 << kLog2Entries];
};

}  // namespace fb
