/*
 * Runs the same delay box checks on the graph window and the matching window through a typed
 * suite, so a test body can use just what both fixtures offer. Text goes in through TypeDelay or
 * as key strokes, and the interval and activity of Timer1 show what the window made of it.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "graph_window_fixture.h"
#include "keys.h"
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
  // Empty text and text that is no integer both end at 1000, but the empty one reports nothing, so
  // a single error is expected after the two.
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

TYPED_TEST(AnimationWindow, ATypedDelayStaysAsTyped) {
  QTimer& timer = this->template Find<QTimer>("Timer1");
  ASSERT_TRUE(Activate(this->window));
  QLineEdit& delay = *this->template Find<QComboBox>("kesleltetes").lineEdit();
  delay.setFocus();
  delay.clear();
  // The interval follows each key at once, here 1 after the first; were the text rewritten then,
  // the 5 could not make 15.
  QTest::keyClicks(&delay, QStringLiteral("1"));
  EXPECT_EQ(delay.text(), QStringLiteral("1"));
  EXPECT_EQ(timer.interval(), 1);
  QTest::keyClicks(&delay, QStringLiteral("5"));
  QTest::keyClick(&delay, Qt::Key_Return);
  EXPECT_EQ(delay.text(), QStringLiteral("15"));
  EXPECT_EQ(timer.interval(), 15);
}

}  // namespace
}  // namespace zendolo::ui::test_support
