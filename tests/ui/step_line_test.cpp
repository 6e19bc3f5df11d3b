/*
 * Clicks through the graph and matching windows and checks that the line about the last step
 * agrees wherever it appears. After a click, the tests compare the visible label with the state's
 * StepLine() and, for the drawing, with the description a screen reader gets. Line() and
 * GraphLine() read the window afresh on each call, so a value needed after a later click has to be
 * saved first.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QTest>

#include "algorithms/graph_algorithms.h"
#include "encoding.h"
#include "graph_window_fixture.h"
#include "matching_window_fixture.h"

namespace zendolo::ui::test_support {
namespace {

/// The drawing's description as a screen reader reads it.
QString Description(QWidget& drawing) {
  // Qt keeps ownership of the interface, so it is not deleted here. A widget without one gives an
  // empty string, which fails the comparison with a filled line instead of crashing.
  QAccessibleInterface* const reader = QAccessible::queryAccessibleInterface(&drawing);
  return reader ? reader->text(QAccessible::Description) : QString();
}

class GraphStepLine : public GraphWindowTest {
 protected:
  QString Line() { return Caption("mitortent"); }
  QString GraphLine() { return ToQString(window.Graph().StepLine()); }
};

TEST_F(GraphStepLine, TheLineUnderTheControlsIsTheSheetsDescriptionAndChangesWithStep) {
  DrawThreeVertices();
  EXPECT_EQ(Line(), QString());
  Click("lepesinit");
  EXPECT_TRUE(Line().startsWith(QStringLiteral("Indítás:"))) << Line().toStdString();
  EXPECT_EQ(Line(), GraphLine());
  EXPECT_EQ(Description(Image()), Line());

  // Saved before stepping on, because Line() will give the new step's text after the click.
  const QString start = Line();
  Click("step");
  EXPECT_EQ(Line(), GraphLine());
  EXPECT_TRUE(Line().startsWith(QStringLiteral("Az 1 csúcs kikerült a sorból"))) << Line().toStdString();
  EXPECT_EQ(Description(Image()), Line());

  Click("vissza");
  EXPECT_EQ(Line(), start) << "step back shows the line of the step now last";
  EXPECT_EQ(Description(Image()), start);
  EXPECT_EQ(Find<QLabel>("mitortent").accessibleDescription(), QStringLiteral("Mi történt?"));
}

TEST_F(GraphStepLine, ThePseudocodeWindowShowsTheSameLineUnderItsCode) {
  DrawThreeVertices();
  Choose("Pszeudokd1");
  Click("lepesinit");
  Click("step");
  auto& line = Find<QLabel>("pszeudokodMiTortent");
  EXPECT_EQ(line.text(), GraphLine());
  EXPECT_FALSE(line.text().isEmpty());
  Click("step");
  EXPECT_EQ(line.text(), GraphLine());
}

TEST_F(GraphStepLine, ATimedRunKeepsItsLastFiveLinesInTheTooltip) {
  DrawThreeVertices();
  TypeDelay(QStringLiteral("10"));
  Click("start");
  // qWaitFor keeps the event loop running, so the run's timer can fire while the test waits; it
  // gives up after 20 seconds.
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.Graph().Finished; }, 20000));
  // The start, three vertices out of the queue and the empty queue: the last five.
  const QStringList tip = Find<QLabel>("mitortent").toolTip().split(QLatin1Char('\n'));
  // The heading takes the first entry, so tip[1] is the oldest line kept and tip.back() the
  // newest.
  ASSERT_EQ(tip.size(), 1 + 5);
  EXPECT_EQ(tip.front(), QStringLiteral("Mi történt? Az utolsó lépések:"));
  EXPECT_TRUE(tip[1].startsWith(QStringLiteral("Indítás:")));
  EXPECT_EQ(tip.back(), Line());
  Click("lepesinit");
  // Two entries are the heading and the new run's start line.
  EXPECT_EQ(Find<QLabel>("mitortent").toolTip().split(QLatin1Char('\n')).size(), 2)
      << "a new run has no lines before its start";
}

class MatchingStepLine : public MatchingWindowTest {};

TEST_F(MatchingStepLine, TheGridsDescriptionIsTheMatchersLine) {
  Type("szoveg", QStringLiteral("AABC"));
  Type("minta", QStringLiteral("AB"));
  QWidget& grid = Find("Image1");
  Click("lepesinit");
  Click("step");
  const QString line = ToQString(window.State().StepLine());
  EXPECT_FALSE(line.isEmpty());
  EXPECT_EQ(Caption("mitortent"), line);
  EXPECT_EQ(Description(grid), line);
}

}  // namespace
}  // namespace zendolo::ui::test_support
