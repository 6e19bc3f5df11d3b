#include <gtest/gtest.h>

#include <QTimer>

#include "graph_window_fixture.h"
#include "matching_window_fixture.h"

namespace zendolo::ui::test_support {
namespace {

/// What both animation windows do alike, checked once for each.
template <class Fixture>
class AnimationWindow : public Fixture {};

using Windows = ::testing::Types<GraphWindowTest, MatchingWindowTest>;
TYPED_TEST_SUITE(AnimationWindow, Windows);

TYPED_TEST(AnimationWindow, DelayTextRules) {
  QTimer& timer = this->template Find<QTimer>("Timer1");
  this->TypeDelay(QStringLiteral("3000"));
  EXPECT_EQ(timer.interval(), 3000);
  this->TypeDelay(QString());
  EXPECT_EQ(timer.interval(), 1000);
  this->TypeDelay(QStringLiteral("25x"));
  EXPECT_EQ(timer.interval(), 1000);
  ASSERT_EQ(this->platform.errors.size(), 1);
  EXPECT_EQ(this->platform.errors[0], QStringLiteral("'25x' is not a valid integer value"));
  this->TypeDelay(QStringLiteral("0"));
  EXPECT_FALSE(timer.isActive());
  this->TypeDelay(QStringLiteral("-5"));
  EXPECT_FALSE(timer.isActive());
  this->TypeDelay(QStringLiteral("200"));
  EXPECT_TRUE(timer.isActive());
  EXPECT_EQ(timer.interval(), 200);
}

}  // namespace
}  // namespace zendolo::ui::test_support
