/*
 * Drives the run controls of the graph window and the matching window by clicks and keys. One test
 * sends both windows the same clicks and compares a text summary of their controls after each. The
 * others follow the keyboard focus through a guessing question and back to the step button, and
 * check that choosing an example ends a timed run. Delays are set to 0 throughout, so the tests
 * and not the clock decide when a step happens.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "graph_window_fixture.h"
#include "keys.h"
#include "matching_window_fixture.h"

namespace zendolo::ui::test_support {
namespace {

/// Every control the run governs, as one comparable text: the enabled ones,
/// whether the window's input can be edited, and which question lines show.
std::string RunControlsOf(QWidget& window, bool editing) {
  // Names are appended in a fixed order, so two windows in the same state give equal strings, and
  // a failed comparison shows which control differs.
  std::string shown = EnabledButtons(window);
  for (const char* name : {"algvalaszt", "tippelj"}) {
    if (window.findChild<QWidget*>(QString::fromLatin1(name))->isEnabled()) shown += std::string(" ") + name;
  }
  shown += editing ? " editing" : " read-only";
  // isVisible() is true only when the window itself is shown too, so callers must show it before
  // asking.
  for (const char* line : {"tippkerdes", "tippvalasz", "tippek"}) {
    if (window.findChild<QWidget*>(QString::fromLatin1(line))->isVisible()) shown += std::string(" ") + line;
  }
  return shown;
}

TEST(BothRunControls, TheSameClicksLeaveBothWindowsWithTheSameControls) {
  ScriptedPlatform platform;
  TForm2 help;
  TForm1 graph(platform.AsPlatform(), help);
  Tmintaillesztok matching(platform.AsPlatform(), help);
  // Breadth-first search and Brute-Force on their examples, the timers stopped.
  graph.OpenExample(0);
  matching.OpenExample(0);
  const auto find = [](QWidget& window, const char* name) {
    return window.findChild<QWidget*>(QString::fromLatin1(name));
  };
  for (QWidget* window : {static_cast<QWidget*>(&graph), static_cast<QWidget*>(&matching)}) {
    window->show();
    window->findChild<QComboBox*>(QStringLiteral("kesleltetes"))->setEditText(QStringLiteral("0"));
  }
  // Four runs, each ended by reset: stepped with a step back, timed with stop and continue, timed
  // after a click on tippelj, and stepped after a second click on it. The last click changes the
  // box with no run in progress.
  const std::vector<const char*> clicks{"lepesinit", "step",    "step",    "vissza",    "reset",  "start",
                                        "stop",      "folytat", "stop",    "reset",     "tippelj", "start",
                                        "stop",      "reset",   "tippelj", "lepesinit", "reset",  "tippelj"};
  for (const char* click : clicks) {
    for (QWidget* window : {static_cast<QWidget*>(&graph), static_cast<QWidget*>(&matching)}) {
      // The explicit point near the left edge lands on a check box's indicator; the default, the
      // widget's centre, may miss the clickable part of a wide box.
      QTest::mouseClick(static_cast<QAbstractButton*>(find(*window, click)), Qt::LeftButton, {}, QPoint(6, 8));
    }
    // Each window shows in its own way that its input can be edited: the graph window by an
    // enabled RadioGroup1, the matching window by a text edit that isn't read-only.
    EXPECT_EQ(RunControlsOf(graph, find(graph, "RadioGroup1")->isEnabled()),
              RunControlsOf(matching, !static_cast<QLineEdit*>(find(matching, "szoveg"))->isReadOnly()))
        << "after " << click;
  }
  EXPECT_TRUE(platform.errors.isEmpty()) << platform.errors.join('\n').toStdString();
}

TEST_F(GraphWindowTest, AVertexGuessPutsTheFocusOnStepSoTheKeysGoOn) {
  ASSERT_TRUE(Activate(window));
  TypeDelay(QStringLiteral("0"));
  DrawThreeVertices();
  QTest::mouseClick(&Find<QCheckBox>("tippelj"), Qt::LeftButton, {}, QPoint(6, 8));
  Click("lepesinit");
  Click("step");
  ASSERT_TRUE(Find("tippkerdes").isVisible());
  // The question is answered on the drawing itself, by a press and release at the vertex.
  Press(Qt::LeftButton, kA);
  Release(Qt::LeftButton, kA);
  EXPECT_EQ(Caption("tippek"), QStringLiteral("Helyes tippek: 1 / 1"));
  EXPECT_EQ(QApplication::focusWidget(), &Find("step"));
  // Space presses the focused button, so a further question appears only if the answer really left
  // the focus on step.
  PressKey(window, Qt::Key_Space);
  EXPECT_TRUE(Find("tippkerdes").isVisible()) << "Space asked before the next step";
}

TEST_F(MatchingWindowTest, AShiftQuestionTakesTheFocusIntoTheShiftEditAndTheAnswerGivesItToStep) {
  ASSERT_TRUE(Activate(window));
  TypeDelay(QStringLiteral("0"));
  // At shift 0 the first A matches, then B meets A. Those are the two steps below, after which the
  // shift is asked for; 1 is the right answer.
  Type("szoveg", QStringLiteral("AAAB"));
  Type("minta", QStringLiteral("AB"));
  QTest::mouseClick(&Find<QCheckBox>("tippelj"), Qt::LeftButton);
  Click("lepesinit");
  Click("step");
  Click("step");
  ASSERT_TRUE(Find("tippkerdes").isVisible());
  EXPECT_EQ(QApplication::focusWidget(), &Find("tipp"));
  Keys("tipp", QStringLiteral("1"));
  QTest::keyClick(&Find("tipp"), Qt::Key_Return);
  EXPECT_EQ(Caption("tippek"), QStringLiteral("Helyes tippek: 1 / 1"));
  EXPECT_EQ(QApplication::focusWidget(), &Find("step"));
  // Read after the answer, so the difference of one belongs to the Space key alone.
  const int comparisons = window.State().Comparisons;
  PressKey(window, Qt::Key_Space);
  EXPECT_EQ(window.State().Comparisons, comparisons + 1);
}

TEST_F(MatchingWindowTest, AnExampleChosenDuringATimedRunEndsItAndTheTimerStepsItNoMore) {
  TypeDelay(QStringLiteral("0"));
  Type("szoveg", QStringLiteral("ABABAB"));
  Type("minta", QStringLiteral("BAB"));
  Click("start");
  ASSERT_EQ(EnabledButtons(window), "stop");
  window.OpenExample(0);
  EXPECT_EQ(EnabledButtons(window), "start lepesinit");
  EXPECT_TRUE(Find("algvalaszt").isEnabled());
  EXPECT_FALSE(Find<QLineEdit>("szoveg").isReadOnly());
  QTimer& timer = Find<QTimer>("Timer1");
  // Emits the timer's private signal by name, as if a last tick were still to come. The run has
  // ended, so the tick must not make a comparison.
  ASSERT_TRUE(QMetaObject::invokeMethod(&timer, "timeout"));
  EXPECT_EQ(window.State().Comparisons, 0);
  EXPECT_TRUE(platform.errors.isEmpty()) << platform.errors.join('\n').toStdString();
}

}  // namespace
}  // namespace zendolo::ui::test_support
