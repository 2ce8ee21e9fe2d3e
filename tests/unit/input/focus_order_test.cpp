#include "platform/input/focus_order.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace fb {
namespace {

using focus_order::npos;

// A grid of controls as menus lay them out: a row of three at the top (the middle one a
// little lower, still the same row), a wide one in the middle, two at the bottom.
const std::vector<Vec2> kMenu = {
    {0.0f, 3.05f},   // 0 top middle
    {-1.5f, 3.0f},   // 1 top left
    {1.5f, 3.1f},    // 2 top right
    {0.2f, 0.0f},    // 3 middle
    {1.6f, -3.0f},   // 4 bottom right
    {-1.4f, -3.1f},  // 5 bottom left
};

TEST(FocusOrder, ReadingOrderIsRowsTopToBottomThenLeftToRight) {
  std::vector<size_t> order;
  size_t at = npos;
  for (size_t i = 0; i < kMenu.size(); ++i) order.push_back(at = focus_order::stepped(kMenu, at, 1));
  EXPECT_EQ(order, (std::vector<size_t>{1, 0, 2, 3, 5, 4}));
  EXPECT_EQ(focus_order::stepped(kMenu, 4, 1), 1u) << "wraps to the first";
  EXPECT_EQ(focus_order::stepped(kMenu, 1, -1), 4u) << "back from the first wraps to the last";
  EXPECT_EQ(focus_order::stepped(kMenu, 3, -1), 2u);
  EXPECT_EQ(focus_order::stepped(kMenu, npos, -1), 4u);
  EXPECT_EQ(focus_order::stepped({}, npos, 1), npos);
}

TEST(FocusOrder, ArrowsGoToTheNearestControlThatWay) {
  struct Case {
    size_t from;
    FocusMove move;
    size_t expected;
  };
  const Case cases[] = {
      {1, FocusMove::Right, 0}, {0, FocusMove::Right, 2}, {2, FocusMove::Right, 2},  // nothing further right
      {2, FocusMove::Left, 0},  {0, FocusMove::Down, 3},  {3, FocusMove::Up, 0},     // straight up, not the nearer side
      {3, FocusMove::Down, 4},  {4, FocusMove::Left, 5},  {5, FocusMove::Up, 3},
      {1, FocusMove::Up, 1},    {1, FocusMove::Down, 3},  {npos, FocusMove::Down, 1},  // no focus yet: the first
  };
  for (const Case& c : cases) {
    EXPECT_EQ(focus_order::moved(kMenu, c.from, c.move), c.expected)
        << "from " << c.from << " move " << static_cast<int>(c.move);
  }
}

TEST(FocusOrder, AControlFarToTheSideIsNotThatWay) {
  // A column on the left and one control far right and a little down: down from the top of
  // the column is the next in the column, right from anywhere is the far control.
  const std::vector<Vec2> layout = {{-2, 3}, {-2, 1}, {2, 2.6f}};
  EXPECT_EQ(focus_order::moved(layout, 0, FocusMove::Down), 1u);
  EXPECT_EQ(focus_order::moved(layout, 1, FocusMove::Right), 2u);
  EXPECT_EQ(focus_order::moved(layout, 2, FocusMove::Down), 2u) << "(-2, 1) lies well to the side";
}

TEST(FocusOrder, AGroupIsOneTabStop) {
  // The top row (0, 1, 2) is a group: from outside it, Tab and Shift+Tab meet its first in
  // reading order only; from inside it they leave it whichever member has the focus.
  int row = 0;
  const void* groups[] = {&row, &row, &row, nullptr, nullptr, nullptr};
  EXPECT_EQ(focus_order::steppedStop(kMenu, groups, 4, 1), 1u) << "wraps round onto the group's first";
  EXPECT_EQ(focus_order::steppedStop(kMenu, groups, 3, -1), 1u);
  EXPECT_EQ(focus_order::steppedStop(kMenu, groups, 2, 1), 3u);
  EXPECT_EQ(focus_order::steppedStop(kMenu, groups, 0, -1), 4u);
  const void* none[] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  EXPECT_EQ(focus_order::steppedStop(kMenu, none, 0, 1), focus_order::stepped(kMenu, 0, 1));
}

TEST(FocusOrder, AGoneControlsPlaceGoesToTheNextAlongItsRowThenTheRowsAfterThenBefore) {
  struct Case {
    Vec2 gone;
    size_t expected;
  };
  const Case cases[] = {
      {{-0.7f, 3.0f}, 0},  // between top left and top middle: the middle, next along
      {{2.5f, 3.05f}, 2},  // right of the top row: back to its last, not down a row
      {{1.0f, 0.1f}, 3},   // right of the lone middle one: nothing after it there, so it
      {{0.2f, 1.5f}, 3},   // between rows: the next row
      {{2.5f, -3.0f}, 4},  // past the very last: the last one before it
      {{0.0f, 4.5f}, 1},   // above everything: the first
  };
  for (const Case& c : cases) {
    EXPECT_EQ(focus_order::nearestAfter(kMenu, c.gone), c.expected) << c.gone.x << ", " << c.gone.y;
  }
  EXPECT_EQ(focus_order::nearestAfter({}, {0, 0}), npos);
}

}  // namespace
}  // namespace fb
