/*
 * Checks the help window on three small linked pages: its buttons follow the browsing history, a
 * missing page is named, closing only hides the window, and a new window takes over the old one's
 * size and place. The fixture writes the pages to a temporary folder; tests open one with OpenPage
 * and move on with Follow or the buttons.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QUrl>

#include "graph_window_fixture.h"
#include "help_window.h"

namespace zendolo::ui::test_support {
namespace {

class HelpWindowTest : public ::testing::Test {
 protected:
  HelpWindowTest() {
    WriteBytes(folder / "a.html", "<html><body><a href=\"b.html\">b</a></body></html>");
    WriteBytes(folder / "b.html", "<html><body><a href=\"c.html\">c</a></body></html>");
    WriteBytes(folder / "c.html", "<html><body>c</body></html>");
  }
  QPushButton& Button(const char* name) {
    return *help.findChild<QPushButton*>(QString::fromLatin1(name));
  }
  QString Page() const { return QUrl(help.Browser().source()).fileName(); }
  // Stands in for clicking a link. The name is relative, so it resolves against the page now
  // shown, and one must be open first. Browser gives only a const view, hence the cast.
  void Follow(const char* page) {
    const_cast<HelpBrowser&>(help.Browser()).setSource(QUrl(QString::fromLatin1(page)));
  }

  // Declared before the window, so the pages outlive it.
  TempFolder folder;
  TForm2 help;
};

TEST_F(HelpWindowTest, ButtonsFollowTheHistory) {
  EXPECT_EQ(help.windowTitle(), QStringLiteral("Súgó"));
  EXPECT_TRUE(Button("backctrl").isEnabled());
  help.OpenPage(QString::fromStdString((folder / "a.html").string()));
  EXPECT_TRUE(help.isVisible());
  // The first page opened leaves nothing to go back or forward to.
  EXPECT_FALSE(Button("backctrl").isEnabled());
  EXPECT_FALSE(Button("FrwrdCtrl").isEnabled());
  EXPECT_FALSE(Button("StopCtrl").isEnabled());

  Follow("b.html");
  Follow("c.html");
  EXPECT_EQ(Page(), QStringLiteral("c.html"));
  EXPECT_TRUE(Button("backctrl").isEnabled());

  QTest::mouseClick(&Button("backctrl"), Qt::LeftButton);
  QTest::mouseClick(&Button("backctrl"), Qt::LeftButton);
  EXPECT_EQ(Page(), QStringLiteral("a.html"));
  EXPECT_FALSE(Button("backctrl").isEnabled());
  EXPECT_TRUE(Button("FrwrdCtrl").isEnabled());

  QTest::mouseClick(&Button("FrwrdCtrl"), Qt::LeftButton);
  EXPECT_EQ(Page(), QStringLiteral("b.html"));
  // Going from b.html to a new page drops c.html from the forward history.
  Follow("a.html");
  EXPECT_FALSE(Button("FrwrdCtrl").isEnabled());
}

TEST_F(HelpWindowTest, AMissingPageSaysWhichFileIsMissing) {
  const QString missing = QString::fromStdString((folder / "nincs.html").string());
  help.OpenPage(missing);
  const QString shown = help.Browser().toPlainText();
  EXPECT_TRUE(shown.contains(QStringLiteral("nem található"))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(missing));
}

TEST_F(HelpWindowTest, ClosingOnlyHidesTheWindow) {
  help.OpenPage(QString::fromStdString((folder / "a.html").string()));
  help.close();
  EXPECT_FALSE(help.isVisible());
  help.OpenPage(QString::fromStdString((folder / "a.html").string()));
  EXPECT_TRUE(help.isVisible());
}

TEST_F(HelpWindowTest, OpensBesideItsWindowAndKeepsItsSizeAndPlace) {
  // Stored settings outlive a window, so a place kept by an earlier run could decide where this
  // one opens. They are cleared again at the end for the same reason.
  QSettings(QStringLiteral("Zendolo"), QStringLiteral("Zendolo")).clear();
  QWidget from;
  QWidget sheet(&from);
  sheet.setGeometry(0, 0, 300, 200);
  from.resize(600, 400);
  from.show();
  const QString page = QString::fromStdString((folder / "a.html").string());
  help.OpenPage(page, from, sheet);
  const QRect screen = help.screen()->availableGeometry();
  EXPECT_TRUE(screen.contains(help.frameGeometry()));
  EXPECT_FALSE(help.frameGeometry().intersects(from.frameGeometry()));

  help.setGeometry(40, 50, 500, 300);
  help.close();
  // A second window object, so the geometry has to come from what the first one stored.
  TForm2 again;
  again.OpenPage(page, from, sheet);
  EXPECT_EQ(again.geometry(), QRect(40, 50, 500, 300));
  QSettings(QStringLiteral("Zendolo"), QStringLiteral("Zendolo")).clear();
}

}  // namespace
}  // namespace zendolo::ui::test_support
