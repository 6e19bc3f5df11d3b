/*
 * Opens the built-in examples as a user would, from the menus of the graph and matching windows
 * and from links in the help, and checks what the windows then hold. Two of them are also stepped
 * to the end, and the last rows of their lists are compared with the expected results. Controls
 * are looked up by object name inside a given window, since both windows use names such as
 * algvalaszt, step and d.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <string>

#include "encoding.h"
#include "files/examples.h"
#include "program_windows.h"
#include "scripted_platform.h"
#include "window_style.h"

namespace zendolo::ui::test_support {
namespace {

/// The program's windows as start-up makes them, offscreen, with the
/// examples beside the program as the build copies them.
class ExamplesTest : public ::testing::Test {
 protected:
  ExamplesTest() : windows(platform.AsPlatform()) { windows.ShowMainWindow(); }

  // Throws when the control is missing, so a renamed control fails the test with its name instead
  // of crashing on a null pointer.
  template <class W = QWidget>
  static W& Find(QWidget& window, const char* name) {
    W* widget = window.findChild<W*>(QString::fromLatin1(name));
    if (!widget) throw std::runtime_error(std::string("no control ") + name);
    return *widget;
  }
  static QStringList Lines(QWidget& window, const char* list) {
    QAbstractItemModel* model = Find<QAbstractItemView>(window, list).model();
    QStringList lines;
    for (int row = 0; row < model->rowCount(); ++row) lines << model->index(row, 0).data().toString();
    return lines;
  }
  // Starts the run with lepesinit, then clicks step until finished says so. The limit of 200
  // clicks keeps a run that never finishes from hanging the test; the caller's checks on the last
  // rows then decide.
  static void StepToTheEnd(QWidget& window, const std::function<bool()>& finished) {
    QTest::mouseClick(&Find<QPushButton>(window, "lepesinit"), Qt::LeftButton);
    for (int k = 0; k < 200 && !finished(); ++k) QTest::mouseClick(&Find<QPushButton>(window, "step"), Qt::LeftButton);
  }

  /// Clicks the first link of the help page whose text is linkText.
  void ClickLink(const QString& linkText) {
    auto& browser = *windows.Form2().findChild<HelpBrowser*>();
    const QTextCursor found = browser.document()->find(linkText);
    // A failed assertion leaves this helper alone, and the test goes on to its own checks.
    ASSERT_FALSE(found.isNull()) << linkText.toStdString();
    QTextCursor inside(browser.document());
    // Two characters past the start of the match lies within the link's text, so the click cannot
    // land on its edge. The rectangle is in viewport coordinates, hence the click on the viewport.
    inside.setPosition(found.selectionStart() + 2);
    const QPoint at = browser.cursorRect(inside).center();
    QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, at);
  }

  // Must stay above windows, which is built from it and has to be destroyed first.
  ScriptedPlatform platform;
  ProgramWindows windows;
};

TEST_F(ExamplesTest, EachGraphExampleChosenFromTheMenuIsDrawnWithItsStartAndAlgorithm) {
  QWidget& graph = windows.Form1();
  for (std::size_t k = 0; k < kGraphExamples.size(); ++k) {
    SCOPED_TRACE(kGraphExamples[k].file);
    // Menu items count from 1 and the table from 0, so entry 0 is Plda1.
    Find<QAction>(graph, ("Plda" + std::to_string(k + 1)).c_str()).trigger();
    EXPECT_EQ(Find<QAction>(graph, ("Plda" + std::to_string(k + 1)).c_str()).text(),
              ToQString(GraphExampleTitles()[k]));
    const TGraf& g = windows.Form1().Graph();
    ASSERT_NE(g.FindVertex("1"), nullptr);
    EXPECT_EQ(g.AlgorithmCode, kGraphExamples[k].algorithm);
    EXPECT_EQ(Find<QComboBox>(graph, "algvalaszt").currentText(), ToQString(GraphExampleTitles()[k]));
    // A start vertex is set exactly when the table names one.
    EXPECT_EQ(g.StartVertex != nullptr, !kGraphExamples[k].start.empty());
  }
}

TEST_F(ExamplesTest, TheDijkstraExampleFromTheMenuRunsToThePagesLastRows) {
  QWidget& graph = windows.Form1();
  Find<QAction>(graph, "Plda3").trigger();
  StepToTheEnd(graph, [this] { return windows.Form1().Graph().Finished; });
  // Read by position, vertex 2 has distance 3 with parent 3, vertex 3 has 1 with parent 1, and
  // vertex 4 has 4 with parent 2, so the shortest way to 4 runs 1, 3, 2, 4.
  EXPECT_EQ(Lines(graph, "d").last(), QStringLiteral("0,3,1,4,"));
  EXPECT_EQ(Lines(graph, "pi").last(), QStringLiteral("/,3,1,2,"));
}

TEST_F(ExamplesTest, AMatchingExampleFromTheMenuFillsTheEditsAndRunsToThePagesCount) {
  QWidget& matching = windows.mintaillesztok();
  Find<QAction>(matching, "Plda3").trigger();
  EXPECT_EQ(Find<QLineEdit>(matching, "szoveg").text(), QStringLiteral("ABCBAABAB"));
  EXPECT_EQ(Find<QLineEdit>(matching, "minta").text(), QStringLiteral("ABAB"));
  EXPECT_EQ(Find<QLineEdit>(matching, "ABC").text(), QStringLiteral("ABC"));
  EXPECT_EQ(Find<QComboBox>(matching, "algvalaszt").currentText(), QStringLiteral("Boyer-Moore"));
  // The end of a matching run shows in the step button, which is then disabled.
  StepToTheEnd(matching, [&] { return !Find<QPushButton>(matching, "step").isEnabled(); });
  EXPECT_EQ(Lines(matching, "d").last(), QStringLiteral("Az összehasonlítások száma: 9"));
}

TEST_F(ExamplesTest, AnExampleLinkInTheHelpOpensTheExampleInItsWindowAndTheHelpStays) {
  windows.Form2().OpenPage(HelpPagePath("sugo/minta_rk.html"));
  const QUrl page = windows.Form2().Browser().source();
  ClickLink(QStringLiteral("A példa megnyitása"));
  EXPECT_TRUE(windows.mintaillesztok().isVisible());
  EXPECT_EQ(Find<QLineEdit>(windows.mintaillesztok(), "szoveg").text(), QStringLiteral("CBFAB"));
  EXPECT_EQ(Find<QComboBox>(windows.mintaillesztok(), "algvalaszt").currentText(), QStringLiteral("Rabin-Karp"));
  // Following an example link must not navigate the browser, so its source is still the page
  // opened above.
  EXPECT_EQ(windows.Form2().Browser().source(), page);

  windows.Form2().OpenPage(HelpPagePath("sugo/prim.html"));
  ClickLink(QStringLiteral("A példa megnyitása"));
  EXPECT_TRUE(windows.Form1().isVisible());
  EXPECT_EQ(windows.Form1().Graph().AlgorithmCode, kPrim);
  ASSERT_NE(windows.Form1().Graph().StartVertex, nullptr);
  EXPECT_EQ(windows.Form1().Graph().StartVertex->Label, "1");
}

}  // namespace
}  // namespace zendolo::ui::test_support
