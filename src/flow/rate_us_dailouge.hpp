#pragma once
// RateUSDailouge: the rating prompt. Every ShowCallOut counts one request in the
// persistent "ratecount"; the prompt (CallOut) comes up with its sound when the stored
// count is even, so on every second request, and the rhythm carries over between runs.
// RateUs opens this app's store page; CloseCallOut hides the prompt.
#include "platform/core/component.hpp"
#include "platform/core/handle.hpp"

namespace fb {

template <class T>
class TypeBuilder;
class Object;
class AudioSource;

class RateUSDailouge : public Component {
 public:
  /// The prompt's panel, shown and hidden by activation.
  Ref<Object> CallOut;
  /// Played when the prompt comes up.
  Ref<AudioSource> aSrc;

  void Awake() override;
  void ShowCallOut();
  void CloseCallOut();
  void RateUs();

  static void Describe(TypeBuilder<RateUSDailouge>& t);
};

}  // namespace fb
