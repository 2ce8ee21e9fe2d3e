#pragma once
// FillWhilePouring: a layer that rises while something pours into it (the cream and the
// milk in the blender's jar). While the particle system `stream` emits, the object's
// local scale moves from the scale it had when its scene started towards `to`, at the
// pace that takes `seconds` of pouring to get there; when the stream stops, it stays
// where it got to, and a later pour goes on from there. Give the layer a pivot at its
// bottom and it fills upwards.
//
// Frame facts: the stream is looked at in the update phase, so a pour started in a
// routine raises the layer from the next frame on.
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"
#include "platform/core/math.hpp"

namespace fb {

template <class T>
class TypeBuilder;
class ParticleSystem;

class FillWhilePouring : public Component {
 public:
  Ref<ParticleSystem> stream;  // what pours in
  Vec2 to{1, 1};               // the local scale when full
  float seconds = 2.5f;        // of pouring, from the start scale to full

  void Start() override;
  void Update() override;

  static void Describe(TypeBuilder<FillWhilePouring>& t);

 private:
  Vec2 from_{0, 0};
  float poured_ = 0;  // seconds of pouring so far
};

}  // namespace fb
