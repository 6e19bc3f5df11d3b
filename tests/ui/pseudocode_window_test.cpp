/*
 * Exercises a pseudocode tool window through what can be seen of it: the list it fills, the lines
 * it highlights, its width, and the place and open state it carries over from one instance to the
 * next. That carrying over goes through QSettings, so the fixture empties the store around every
 * test and no saved place reaches the next one. Windows built with the same "test" key stand for
 * later runs of the same window.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTest>

#include "pseudocode_window.h"

namespace zendolo::ui {
namespace {

class PseudocodeWindowTest : public ::testing::Test {
 protected:
  // Cleared before the test as well as after it, so values left by a run that ended early can't
  // decide where a window opens.
  PseudocodeWindowTest() { QSettings(QStringLiteral("Zendolo"), QStringLiteral("Zendolo")).clear(); }
  ~PseudocodeWindowTest() override { QSettings(QStringLiteral("Zendolo"), QStringLiteral("Zendolo")).clear(); }

  QWidget owner;
};

TEST_F(PseudocodeWindowTest, ShowsTheLinesAndHighlightsTheLastStepsLines) {
  owner.show();
  PseudocodeWindow window(owner, owner, QStringLiteral("test"));
  window.Open();
  window.Show({"1. s := 0", "2. amig s <= n - m", "3. ha egyezik"}, {2, 3});
  auto& list = *window.findChild<QListWidget*>(QStringLiteral("pszeudokodLista"));
  ASSERT_EQ(list.count(), 3);
  EXPECT_EQ(list.item(1)->text(), QStringLiteral("2. amig s <= n - m"));
  EXPECT_EQ(window.Highlighted(), (std::vector<int32_t>{2, 3}));
  window.Show({"1. s := 0", "2. amig s <= n - m", "3. ha egyezik"}, {1});
  EXPECT_EQ(window.Highlighted(), (std::vector<int32_t>{1}));
  EXPECT_EQ(window.objectName(), QStringLiteral("pszeudokod"));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Pszeudokód"));
}

TEST_F(PseudocodeWindowTest, RemembersWhetherItWasOpenAndWhereItStood) {
  owner.show();
  {
    // The scope destroys this window while it is still open, without close(). That must count as
    // open for the next instance, whereas the explicit close() further down must keep the third
    // one hidden.
    PseudocodeWindow window(owner, owner, QStringLiteral("test"));
    window.Open();
    window.move(123, 45);
  }
  PseudocodeWindow again(owner, owner, QStringLiteral("test"));
  again.RestoreFromSettings();
  EXPECT_TRUE(again.isVisible());
  EXPECT_EQ(again.pos(), QPoint(123, 45));
  again.close();
  EXPECT_FALSE(again.isVisible());
  PseudocodeWindow closed(owner, owner, QStringLiteral("test"));
  closed.RestoreFromSettings();
  EXPECT_FALSE(closed.isVisible());
}

TEST_F(PseudocodeWindowTest, IsWideEnoughForItsLongestLine) {
  // An owner far narrower than the longest line, so a sufficient width has to come from the text
  // and not from the owner.
  owner.resize(100, 100);
  owner.show();
  PseudocodeWindow window(owner, owner, QStringLiteral("test"));
  window.Open();
  const std::string longest =
      "1. minden u csucsra: szin[u] := feher, d[u] := vegtelen, pi[u] := NIL; szin[s] := szurke, d[s] := 0";
  window.Show({"0. rovid", longest}, {});
  auto& list = *window.findChild<QListWidget*>(QStringLiteral("pszeudokodLista"));
  EXPECT_GE(list.viewport()->width(), list.fontMetrics().horizontalAdvance(QString::fromStdString(longest)));
  EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
}

TEST_F(PseudocodeWindowTest, APlaceKeptOffEveryScreenIsForgotten) {
  owner.show();
  // The key is the constructor's "test" plus "/pos". An x of 30000 lies beyond any usual screen,
  // so opening has to choose a new place.
  QSettings(QStringLiteral("Zendolo"), QStringLiteral("Zendolo")).setValue(QStringLiteral("test/pos"), QPoint(30000, 20));
  PseudocodeWindow window(owner, owner, QStringLiteral("test"));
  window.Open();
  EXPECT_TRUE(window.screen()->availableGeometry().contains(window.frameGeometry()));
}

}  // namespace
}  // namespace zendolo::ui
