#pragma once
// Notification: a list of callbacks without arguments. Raising it calls each subscriber
// once, in the order of subscription; with no subscriber it does nothing.
#include <functional>
#include <vector>

namespace fb {

class Notification {
 public:
  using Callback = std::function<void()>;

  /// Adds a subscriber; the returned token unsubscribes it.
  int subscribe(Callback callback);
  /// Removes the subscriber with this token; unknown tokens are ignored.
  void unsubscribe(int token);
  void raise() const;
  bool empty() const { return entries_.empty(); }

 private:
  struct Entry {
    int token;
    Callback callback;
  };
  std::vector<Entry> entries_;
  int nextToken_ = 1;
};

}  // namespace fb
