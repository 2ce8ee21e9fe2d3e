/*
 * Checks that a raise reaches the current subscribers in order and that tokens can remove them,
 * even during a raise.
 */
#include "recipe/notification.hpp"

#include <gtest/gtest.h>

#include <string>

namespace fb {
namespace {

TEST(Notification, CallsSubscribersOnceInSubscriptionOrder) {
  Notification n;
  std::string calls;
  n.raise();  // nobody listens: nothing happens
  n.subscribe([&] { calls += "a"; });
  const int b = n.subscribe([&] { calls += "b"; });
  n.subscribe([&] { calls += "c"; });
  n.raise();
  EXPECT_EQ(calls, "abc");
  n.unsubscribe(b);
  n.unsubscribe(12345);  // unknown tokens are ignored
  n.raise();
  EXPECT_EQ(calls, "abcac");
}

TEST(Notification, ASubscriberMayUnsubscribeItselfWhileCalled) {
  Notification n;
  int first = 0, second = 0;
  int token = 0;
  // The lambda captures token by reference, because its value is known only once subscribe has
  // returned.
  token = n.subscribe([&] {
    ++first;
    n.unsubscribe(token);
  });
  n.subscribe([&] { ++second; });
  n.raise();
  n.raise();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
}

}  // namespace
}  // namespace fb
