#pragma once
// ExitDialog: answers the back key by sliding the panel named "ExitDialog" into view
// (world x 0; started anew in every frame the key is held). Its buttons: YesBtn opens
// the store page of the maker's other app and slides the panel away (world x -10),
// NoBtn quits at once, XBtn slides it away. Each slide is a 0.5 s out-back move of the
// world x alone.
#include "platform/core/component.hpp"

namespace fb {

template <class T>
class TypeBuilder;

class ExitDialog : public Component {
 public:
  void Update() override;
  void YesBtn();
  void NoBtn();
  void XBtn();

  static void Describe(TypeBuilder<ExitDialog>& t);

 private:
  void slideTo(float worldX);
};

}  // namespace fb
