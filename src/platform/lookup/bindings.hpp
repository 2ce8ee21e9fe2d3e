#pragma once
// Finding buttons by the operation they are bound to, for scenario taps.
#include <string>

namespace fb {

class Object;

/// The first active, interactable button (hierarchy order, current scene then survivors)
/// bound to operation, and to arg when given; nullptr if none.
Object* findBoundButton(const std::string& operation, const std::string* arg);

}  // namespace fb
