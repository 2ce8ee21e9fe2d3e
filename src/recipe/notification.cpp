#include "recipe/notification.hpp"

#include <algorithm>

namespace fb {

int Notification::subscribe(Callback callback) {
  const int token = nextToken_++;
  entries_.push_back({token, std::move(callback)});
  return token;
}

void Notification::unsubscribe(int token) {
  std::erase_if(entries_, [token](const Entry& e) { return e.token == token; });
}

void Notification::raise() const {
  // A copy, so a subscriber may unsubscribe itself while being called.
  if (entries_.empty()) return;
  const std::vector<Entry> now = entries_;
  for (const auto& e : now) e.callback();
}

}  // namespace fb
