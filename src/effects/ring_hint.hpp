#pragma once
// RingHint: a hint that names the key while the keyboard or pad plays. While the focus
// ring shows, every label of `labels` reads `text` ("Press Space to throw!"); while it is
// hidden (the pointer played last) they read their own texts ("Tap to throw!").
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace fb {

template <class T>
class TypeBuilder;
class Object;

class RingHint : public Component {
 public:
  std::vector<Ref<Object>> labels;  // objects with a text label
  std::string text;                 // what they read while the ring shows

  void Start() override;
  /// Follows the ring as the input phase of this frame left it.
  void Update() override;

  static void Describe(TypeBuilder<RingHint>& t);

 private:
  void show(bool keys);

  std::vector<std::string> ownTexts_;  // the labels' texts at the start, in list order
  bool keys_ = false;                  // whether the labels read `text` now
};

}  // namespace fb
