#include <gtest/gtest.h>

#include <QListWidget>
#include <QSettings>
#include <QTest>

#include "pseudocode_window.h"

namespace zendolo::ui {
namespace {

class PseudocodeWindowTest : public ::testing::Test {
 protected:
  PseudocodeWindowTest() { QSettings(QStringLiteral("Zendolo"), QStringLiteral("Zendolo")).clear(); }
  ~PseudocodeWindowTest() override { QSettings(QStringLiteral("Zendolo"), QStringLiteral("Zendolo")).clear(); }

  QWidget owner;
};

TEST_F(PseudocodeWindowTest, ShowsTheLinesAndHighlightsTheLastStepsLines) {
  owner.show();
  PseudocodeWindow window(owner, QStringLiteral("test"));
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
    PseudocodeWindow window(owner, QStringLiteral("test"));
    window.Open();
    window.move(123, 45);
  }
  PseudocodeWindow again(owner, QStringLiteral("test"));
  again.RestoreFromSettings();
  EXPECT_TRUE(again.isVisible());
  EXPECT_EQ(again.pos(), QPoint(123, 45));
  again.close();
  EXPECT_FALSE(again.isVisible());
  PseudocodeWindow closed(owner, QStringLiteral("test"));
  closed.RestoreFromSettings();
  EXPECT_FALSE(closed.isVisible());
}

}  // namespace
}  // namespace zendolo::ui
