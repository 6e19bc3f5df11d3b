/*
 * Drives the graph window the way a user would, with clicks, drags, menu picks and scripted dialog
 * answers, and checks what comes out on the widgets, on single pixels of the drawing and in the
 * graph behind it. Run tests mostly draw the same three vertices, start a stepped or timed run and
 * then compare lists, colours and enabled controls. Two parameterised suites walk tables of button
 * sequences. File tests answer a dialog first and pick the menu item afterwards, because the
 * scripted answer has to be waiting when the dialog is asked for. A further fixture holds back
 * half of a big file so that the progress dialog can be watched during the load.
 */
#include <sys/resource.h>

#include <QCheckBox>
#include <QImage>
#include <QListWidget>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QTimer>
#include <csignal>

#include "algorithms/algorithm_items.h"
#include "encoding.h"
#include "graph_window_fixture.h"
#include "held_back_file.h"
#include "help_window.h"
#include "keys.h"
#include "pseudocode_window.h"
#include "text_fit.h"

namespace zendolo::ui::test_support {
namespace {

// Both the empty sheet and the inside of a vertex no run has touched.
const QColor kWhite(255, 255, 255);
// Vertex borders, arcs in their default colour, and the inside of a vertex a run has finished
// with.
const QColor kBlack(0, 0, 0);
// The inside of a vertex that is waiting in the queue.
const QColor kGrey(0xC2, 0xC2, 0xC2);
// An arc through which a run has reached a vertex.
const QColor kGreen(0, 0x80, 0);

/// A point inside a vertex's disk, clear of its label and its border.
QPoint Fill(QPoint centre) { return centre + QPoint(9, 9); }

// ---- The window as it opens ----

TEST_F(GraphWindowTest, OpensIdleWithVertexEditingAndTheDefaultDelay) {
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Gráf algoritmusok animálása"));
  EXPECT_EQ(window.size(), QSize(975, 730));
  EXPECT_EQ(Selected("RadioGroup1"), 1);
  EXPECT_EQ(Selected("RadioGroup2"), 0);
  EXPECT_EQ(Find<QComboBox>("algvalaszt").currentText(), QStringLiteral("Szélességi bejárás"));
  EXPECT_EQ(Find<QComboBox>("algvalaszt").count(), 9);
  EXPECT_EQ(Find<QComboBox>("kesleltetes").currentText(), QStringLiteral("1000"));
  EXPECT_EQ(Find<QTimer>("Timer1").interval(), 1000);
  // The timer ticks before any run has begun, so an active timer does not mean that an algorithm
  // is running.
  EXPECT_TRUE(Find<QTimer>("Timer1").isActive());
  EXPECT_EQ(Text("kovel"), QStringLiteral("1"));
  EXPECT_EQ(Image().size(), QSize(700, 350));
  // The middle of the 700 by 350 sheet, which is blank at the start.
  EXPECT_EQ(window.Picture().pixelColor(350, 175), kWhite);
  for (const char* on : {"start", "lepesinit", "Button1"}) EXPECT_TRUE(Find(on).isEnabled()) << on;
  for (const char* off : {"stop", "folytat", "step", "reset"}) EXPECT_FALSE(Find(off).isEnabled()) << off;
  EXPECT_TRUE(Find("RadioGroup1").isEnabled());
  EXPECT_TRUE(Find("algvalaszt").isEnabled());
}

// ---- Mouse editing ----

TEST_F(GraphWindowTest, RightClickInVertexEditingCreatesVertexOneAtTheClampedPoint) {
  // Too close to the corner for a whole disk, so the centre is moved to (20, 20) and the disk just
  // touches the sheet's edges.
  RightClick({5, 5});
  EXPECT_EQ(Text("kovel"), QStringLiteral("2"));
  ASSERT_EQ(window.Graph().VertexCount(), 1);
  EXPECT_EQ(window.Graph().FirstVertex->Label, "1");
  EXPECT_EQ(window.Graph().FirstVertex->Circle.X, 20);
  EXPECT_EQ(window.Graph().FirstVertex->Circle.Y, 20);
  // Straight above the centre by 20 pixels, the disk's radius. The next point, (29, 29), is inside
  // the disk, and (20, 45) is 25 pixels below the centre and so outside it.
  EXPECT_EQ(Pixel({20, 0}), kBlack);  // its border
  EXPECT_EQ(Pixel(Fill({20, 20})), kWhite);
  EXPECT_EQ(Pixel({20, 45}), kWhite);  // nothing below it
}

TEST_F(GraphWindowTest, LeftDragInEdgeEditingAddsTheArcAndRightDragDeletesIt) {
  RightClick(kA);
  RightClick(kB);
  AddArc(kA, kB);
  EXPECT_TRUE(window.Graph().HasArc(window.Graph().FindVertex("1"), window.Graph().FindVertex("2")));
  // On the straight line from kA to kB, 50 pixels from kA's centre and so clear of its disk. Later
  // tests read the arc's colour at this same point.
  EXPECT_EQ(Pixel({150, 100}), kBlack);

  // Drag works with the left button, so the right drag is spelled out. No mouse move is needed
  // between the two: the press picks the tail and the release picks the head.
  Press(Qt::RightButton, kA);
  Release(Qt::RightButton, kB);
  EXPECT_FALSE(window.Graph().HasArc(window.Graph().FindVertex("1"), window.Graph().FindVertex("2")));
  EXPECT_EQ(Pixel({150, 100}), kWhite);
  EXPECT_TRUE(platform.errors.isEmpty());
}

TEST_F(GraphWindowTest, DraggingAVertexMovesItAndARefusedEditShowsTheCoreMessage) {
  RightClick(kA);
  // The window is still in vertex editing, where a left drag moves a vertex; in edge editing the
  // same drag would ask for an arc.
  Drag(kA, {200, 200});
  EXPECT_EQ(Pixel(Fill({200, 200})), kWhite);
  EXPECT_EQ(Pixel(Fill(kA)), kWhite);
  EXPECT_EQ(window.Graph().FirstVertex->Circle.X, 200);

  // In edge editing, pressing and releasing on the same vertex asks for a loop. The graph refuses
  // it, and the refusal must reach the user as exactly one message.
  Select("RadioGroup1", 2);
  Drag({200, 200}, {200, 200});
  ASSERT_EQ(platform.errors.size(), 1);
  EXPECT_EQ(platform.errors[0], QStringLiteral("Még nincs nincs hurokél!"));
}

TEST_F(GraphWindowTest, UnweightedHidesTheWeightEditAndIncDecMoveTheNextLabel) {
  // Asks whether the edit would show once the window does, so the answer does not depend on the
  // window being on screen.
  EXPECT_TRUE(Find("kovelsuly").isVisibleTo(&window));
  Select("RadioGroup2", 1);
  EXPECT_FALSE(Find("kovelsuly").isVisibleTo(&window));
  EXPECT_FALSE(Find("elsulyfelirat").isVisibleTo(&window));
  EXPECT_TRUE(window.Graph().IsUnweighted());
  // The next label has no floor at zero: two clicks take it from 1 to 0 to -1, and one click on
  // the other button brings it back to 0.
  Click("Button3");
  Click("Button3");
  EXPECT_EQ(Text("kovel"), QStringLiteral("-1"));
  Click("Button2");
  EXPECT_EQ(Text("kovel"), QStringLiteral("0"));
}

// ---- Running an algorithm ----

TEST_F(GraphWindowTest, SteppingBfsFillsTheListsQueueAndColours) {
  DrawThreeVertices();
  Click("lepesinit");
  const QString dHeading = QStringLiteral("d tömb tartalma iterációnként");
  const QString piHeading = QStringLiteral("Pi tömb tartalma iterációnként");
  // Starting a run writes five lines: heading, blank, vertex labels, blank, and the starting
  // values. Rows made by steps therefore begin at index 5, which is where the mid(5) checks look.
  // A # stands for a vertex not reached yet, a / for one without a parent.
  EXPECT_EQ(Lines("d"), (QStringList{dHeading, "", "1,2,3,", "", "0,#,#,"}));
  EXPECT_EQ(Lines("pi"), (QStringList{piHeading, "", "1,2,3,", "", "/,/,/,"}));
  EXPECT_EQ(Text("sor"), QStringLiteral("1"));
  EXPECT_EQ(Pixel(Fill(kA)), kGrey);

  // The first step takes vertex 1 from the queue and finds 2 and 3 at distance 1. Vertex 1 turns
  // black, the two new ones grey, and the arcs that led to them green.
  Click("step");
  EXPECT_EQ(Lines("d").mid(5), QStringList{"0,1,1,"});
  EXPECT_EQ(Lines("pi").mid(5), QStringList{"/,1,1,"});
  EXPECT_EQ(Text("sor"), QStringLiteral("2,3"));
  EXPECT_EQ(Pixel(Fill(kA)), kBlack);
  EXPECT_EQ(Pixel(Fill(kB)), kGrey);
  EXPECT_EQ(Pixel({150, 100}), kGreen);

  // Two steps take 2 and 3, which have no arcs of their own. The last one meets an empty queue and
  // ends the run without adding a row, so a whole run leaves 5 + 3 lines in d.
  Click("step");
  Click("step");
  Click("step");
  EXPECT_TRUE(window.Graph().Finished);
  EXPECT_EQ(Pixel(Fill(kC)), kBlack);
  EXPECT_TRUE(Find("start").isEnabled());
  EXPECT_FALSE(Find("reset").isEnabled());
}

TEST_F(GraphWindowTest, DfsShowsItsStackAsAPileOfTwelveRows) {
  DrawThreeVertices();
  ChooseAlgorithm(6);
  Click("lepesinit");
  Click("step");
  const QStringList verem = Lines("verem");
  // The list has twelve rows however few vertices are stacked. The pile grows upwards, so the
  // bottom of the stack is the last row and unused rows are above it.
  ASSERT_EQ(verem.size(), 12);
  EXPECT_EQ(verem.back(), QStringLiteral("1"));
  EXPECT_EQ(Find<QListView>("verem").sizeHintForRow(0), 20);
}

// One row of the control table: the clicks made on the three-vertex graph and the state they must
// lead to. The name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
struct Transition {
  const char* name;
  std::vector<const char*> clicks;
  // The full set, not a selection: a control that the test looks at and that is missing here must
  // be disabled.
  std::vector<const char*> enabled;
  // The item of RadioGroup1 expected at the end: 3 as DrawThreeVertices leaves it, 0 during a run,
  // 1 after a reset.
  int editMode;
};

// Adds the table row to the window fixture; TEST_P needs both in one class.
class ControlSets : public GraphWindowTest, public ::testing::WithParamInterface<Transition> {};

TEST_P(ControlSets, EachTransitionEnablesExactlyItsSet) {
  DrawThreeVertices();
  for (const char* button : GetParam().clicks) Click(button);
  // A name in a row's enabled list is looked at only if it stands here too, so a new control has
  // to be added in both places.
  const std::vector<const char*> all{"RadioGroup1", "algvalaszt", "start", "stop",
                                     "folytat", "lepesinit", "step", "reset"};
  for (const char* control : all) {
    // Turning one side into a std::string compares the characters. Comparing two const char* would
    // compare addresses, which need not be equal for equal literals.
    const bool expected = std::find_if(GetParam().enabled.begin(), GetParam().enabled.end(),
                                       [&](const char* e) { return std::string(e) == control; }) !=
                          GetParam().enabled.end();
    EXPECT_EQ(Find(control).isEnabled(), expected) << control;
  }
  EXPECT_EQ(Selected("RadioGroup1"), GetParam().editMode);
}

// Running and Resumed must give the same set, and so must the two resets and Idle. The resets
// differ from Idle in the edit mode alone: they put it back to vertex editing, while Idle still
// has the start-vertex mode used for drawing.
INSTANTIATE_TEST_SUITE_P(
    GraphWindow, ControlSets,
    ::testing::Values(
        Transition{"Idle", {}, {"RadioGroup1", "algvalaszt", "start", "lepesinit"}, 3},
        Transition{"Running", {"start"}, {"stop"}, 0},
        Transition{"Stopped", {"start", "stop"}, {"folytat", "reset"}, 0},
        Transition{"Resumed", {"start", "stop", "folytat"}, {"stop"}, 0},
        Transition{"Stepping", {"lepesinit"}, {"step", "reset"}, 0},
        Transition{"ResetFromStepping", {"lepesinit", "step", "reset"},
                   {"RadioGroup1", "algvalaszt", "start", "lepesinit"}, 1},
        Transition{"ResetFromStopped", {"start", "stop", "reset"},
                   {"RadioGroup1", "algvalaszt", "start", "lepesinit"}, 1}),
    [](const ::testing::TestParamInfo<Transition>& row) { return std::string(row.param.name); });

TEST_F(GraphWindowTest, ResetBringsBackTheGraphWithDefaultColours) {
  DrawThreeVertices();
  Click("lepesinit");
  Click("step");
  Click("reset");
  EXPECT_EQ(window.Graph().VertexCount(), 3);
  EXPECT_EQ(Pixel(Fill(kA)), kWhite);
  // The first step had turned this arc green, so black shows that the reset recolours arcs as well
  // as vertices.
  EXPECT_EQ(Pixel({150, 100}), kBlack);
  EXPECT_EQ(Selected("RadioGroup1"), 1);
  // The next label starts over at 1 although the three vertices are kept.
  EXPECT_EQ(Text("kovel"), QStringLiteral("1"));
}

TEST_F(GraphWindowTest, ATimedRunStepsOnTheTimerUntilItEnds) {
  DrawThreeVertices();
  // Shortens the default delay of 1000 so that the four steps do not take seconds.
  TypeDelay(QStringLiteral("100"));
  Click("start");
  // qWaitFor keeps the event loop going, without which the timer could not fire. The 20 seconds
  // are a ceiling, not a wait: it returns as soon as the run has finished.
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.Graph().Finished; }, 20000));
  EXPECT_EQ(Lines("d").size(), 5 + 3);
  EXPECT_TRUE(Find("start").isEnabled());
}

TEST_F(GraphWindowTest, StartWithoutAStartVertexShowsTheMessageAndStaysIdle) {
  // A vertex alone is not enough to start from: it has to be marked as the start vertex, which
  // DrawThreeVertices does in mode 3.
  RightClick(kA);
  Click("start");
  ASSERT_EQ(platform.errors.size(), 1);
  EXPECT_EQ(platform.errors[0], QStringLiteral("Nem adott meg startcsúcsot!"));
  EXPECT_TRUE(Find("start").isEnabled());
  EXPECT_FALSE(Find("stop").isEnabled());
}

TEST_F(GraphWindowTest, NewGraphWhileRunningEndsTheRunWithABlankSheet) {
  DrawThreeVertices();
  Click("start");
  // Picked while the timed run is still going, so the run has to be ended as well as the graph
  // replaced.
  Choose("Irnytatlan1");
  EXPECT_TRUE(window.Graph().IsUndirected());
  EXPECT_EQ(window.Graph().VertexCount(), 0);
  EXPECT_TRUE(Lines("d").isEmpty());
  EXPECT_TRUE(window.Graph().Paused);
  EXPECT_TRUE(Find("start").isEnabled());
  // Inside the old disk, where a run's grey or black would show; the next point is on the old
  // disk's rim, where its border was.
  EXPECT_EQ(Pixel(Fill(kA)), kWhite);
  EXPECT_EQ(Pixel(kA + QPoint(0, -19)), kWhite);
}

// ---- Stepping back ----

struct StepBackCase {
  const char* name;
  std::vector<const char*> clicks;
  // The names of the enabled buttons, separated by spaces. They are compared as one string, so
  // they must stand in the order in which EnabledButtons gives them.
  std::string buttons;
};

// Kept apart from ControlSets because its table rows have another type.
class GraphStepBack : public GraphWindowTest, public ::testing::WithParamInterface<StepBackCase> {};

TEST_P(GraphStepBack, VisszaIsEnabledWhileAStepOfTheRunCanBeUndone) {
  DrawThreeVertices();
  for (const char* button : GetParam().clicks) Click(button);
  EXPECT_EQ(EnabledButtons(window), GetParam().buttons);
}

// Four steps carry the breadth-first run over three vertices to its end. A macro can stand for
// several entries of a braced list, which a constant could not.
#define FOUR_STEPS "step", "step", "step", "step"

// Undo depends on steps taken in the present run: off right after lepesinit, on after one step,
// off again once two steps are undone by two clicks. It stays on after a run that ended by itself,
// while a reset or a new start drops the history.
INSTANTIATE_TEST_SUITE_P(
    GraphWindow, GraphStepBack,
    ::testing::Values(
        StepBackCase{"IdleBeforeARun", {}, "start lepesinit"},
        StepBackCase{"SteppingBeforeAStep", {"lepesinit"}, "step reset"},
        StepBackCase{"SteppedOnce", {"lepesinit", "step"}, "step vissza reset"},
        StepBackCase{"BackToTheStart", {"lepesinit", "step", "step", "vissza", "vissza"}, "step reset"},
        StepBackCase{"FinishedOnItsOwn", {"lepesinit", FOUR_STEPS}, "start lepesinit vissza"},
        StepBackCase{"BackFromTheEnd", {"lepesinit", FOUR_STEPS, "vissza"}, "step vissza reset"},
        StepBackCase{"ResetFromStepping", {"lepesinit", "step", "reset"}, "start lepesinit"},
        StepBackCase{"StartedAgainAfterTheEnd", {"lepesinit", FOUR_STEPS, "start"}, "stop"}),
    [](const ::testing::TestParamInfo<StepBackCase>& row) { return std::string(row.param.name); });

#undef FOUR_STEPS

TEST_F(GraphWindowTest, VisszaRewindsEveryDisplayAndSteppingOnEndsTheSameWay) {
  DrawThreeVertices();
  Click("lepesinit");
  // A deep copy of the pixels as they are now, untouched by whatever is painted later.
  const QImage started = window.Picture().copy();
  const QStringList startLines = Lines("d");
  const QString startQueue = Text("sor");
  for (int k = 0; k < 4; ++k) Click("step");
  ASSERT_TRUE(window.Graph().Finished);
  const QImage ended = window.Picture().copy();
  const QStringList endD = Lines("d");
  const QStringList endPi = Lines("pi");

  // Undoing the last step also undoes the finish: the window returns from its idle controls to
  // those of stepping, and the edit mode returns to 0.
  Click("vissza");
  EXPECT_FALSE(window.Graph().Finished);
  EXPECT_EQ(EnabledButtons(window), "step vissza reset");
  EXPECT_EQ(Selected("RadioGroup1"), 0);
  // With the one above, this makes four steps back for four steps forward, so lists, queue and
  // picture must equal those saved before the first step.
  for (int k = 0; k < 3; ++k) Click("vissza");
  EXPECT_EQ(Lines("d"), startLines);
  EXPECT_EQ(Text("sor"), startQueue);
  EXPECT_EQ(window.Picture(), started);
  EXPECT_FALSE(Find("vissza").isEnabled());

  // Going forward again after the undo must repeat the run exactly, which fails if a step back
  // leaves any part of the algorithm's state behind.
  for (int k = 0; k < 4; ++k) Click("step");
  EXPECT_EQ(Lines("d"), endD);
  EXPECT_EQ(Lines("pi"), endPi);
  EXPECT_EQ(window.Picture(), ended);
  EXPECT_EQ(EnabledButtons(window), "start lepesinit vissza");
}

TEST_F(GraphWindowTest, PastTheHistoryLimitVisszaGoesBackAsFarAsKeptAndSaysHowFar) {
  const QString action = QStringLiteral("Az utolsó lépés visszavonása (← vagy Backspace)");
  DrawThreeVertices();
  Click("lepesinit");
  Click("step");
  Click("step");
  // As long as every step is kept, the tool tip gives just the number of steps that can be undone.
  EXPECT_EQ(Find("vissza").toolTip(), QStringLiteral("Legfeljebb 2 lépés vonható vissza.\n") + action);
  Click("reset");

  // A limit small enough that the run below outgrows it, yet large enough to keep something. The
  // two assertions on kept make sure of both, so the value must be chosen anew if they fail.
  window.SetHistoryLimit(768);
  ChooseAlgorithm(3);
  Click("lepesinit");
  constexpr std::size_t kSteps = 30;
  // Entry k holds the display after k steps. Entry 0 is the state before the first one, so 30
  // steps give 31 entries.
  std::vector<QImage> pictures{window.Picture().copy()};
  std::vector<QStringList> lines{Lines("d") + Lines("pi")};
  for (std::size_t k = 0; k < kSteps; ++k) {
    Click("step");
    pictures.push_back(window.Picture().copy());
    lines.push_back(Lines("d") + Lines("pi"));
  }
  const std::size_t kept = window.Graph().StepsKept();
  ASSERT_GT(kept, 0U);
  ASSERT_LT(kept, kSteps);
  // Once early steps have been dropped, the tool tip also says that they were not kept to save
  // memory.
  EXPECT_EQ(Find("vissza").toolTip(),
            QStringLiteral("Legfeljebb %1 lépés vonható vissza, mert a korábbi lépéseket a program a memória "
                           "kímélése érdekében nem őrizte meg.\n")
                    .arg(kept) +
                action);
  // After k steps back the display must equal entry 30 - k. With 5 steps kept, the clicks would
  // show entries 29 down to 25.
  for (std::size_t k = 1; k <= kept; ++k) {
    ASSERT_TRUE(Find("vissza").isEnabled()) << "step back " << k;
    Click("vissza");
    EXPECT_EQ(window.Picture(), pictures[kSteps - k]);
    EXPECT_EQ(Lines("d") + Lines("pi"), lines[kSteps - k]);
  }
  // The button goes off at the oldest kept step, although the run began earlier.
  EXPECT_FALSE(Find("vissza").isEnabled());
  EXPECT_EQ(Find("vissza").toolTip(), action);
  // One step forward from entry 30 - kept leads to the entry after it; with 5 kept, from 25 to 26.
  Click("step");
  EXPECT_EQ(Lines("d") + Lines("pi"), lines[kSteps - kept + 1]);
}

TEST_F(GraphWindowTest, VisszaIsOffInATimedRunAndUndoesAStepOnceStopped) {
  DrawThreeVertices();
  TypeDelay(QStringLiteral("100"));
  Click("start");
  // The sixth line is the row of the first step, so at least one step has been taken when this
  // returns.
  ASSERT_TRUE(QTest::qWaitFor([&] { return Lines("d").size() >= 6; }, 5000));
  EXPECT_FALSE(Find("vissza").isEnabled());
  Click("stop");
  // The timer keeps going until Stop is clicked, so on a slow machine the run may end first, and
  // then there is no stopped run to check.
  if (window.Graph().Finished) GTEST_SKIP() << "the run ended before Stop";
  const qsizetype lines = Lines("d").size();
  EXPECT_EQ(EnabledButtons(window), "folytat vissza reset");
  Click("vissza");
  // The run has not finished, so its last step added a row, and undoing that step takes exactly
  // one row away.
  EXPECT_EQ(Lines("d").size(), lines - 1);
  EXPECT_TRUE(Find("folytat").isEnabled());
  Click("folytat");
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.Graph().Finished; }, 20000));
  // The undone step is taken again after resuming, so the total is that of an uninterrupted run.
  EXPECT_EQ(Lines("d").size(), 5 + 3);
}

TEST_F(GraphWindowTest, AfterTheEndANewGraphAnOpenedFileOrAnEditLeaveNothingToUndo) {
  TempFolder folder;
  DrawThreeVertices();
  platform.Answer(folder / "g.grf");
  Choose("Grfmentse1");
  // Marks vertex 1 as the start, steps the run to its end and returns whether undo is on. The
  // start is set each time because the graph may have been opened or edited since the last run.
  const auto runToTheEnd = [&] {
    Select("RadioGroup1", 3);
    Press(Qt::LeftButton, kA);
    Release(Qt::LeftButton, kA);
    Click("lepesinit");
    for (int k = 0; k < 4; ++k) Click("step");
    return Find("vissza").isEnabled();
  };
  ASSERT_TRUE(runToTheEnd());
  // An answer of nullopt is a dialog the user cancels.
  platform.Answer(std::nullopt);
  Choose("Megnyit1");
  EXPECT_TRUE(Find("vissza").isEnabled()) << "a cancelled open changes nothing";
  platform.Answer(folder / "g.grf");
  Choose("Megnyit1");
  EXPECT_FALSE(Find("vissza").isEnabled());

  ASSERT_TRUE(runToTheEnd());
  // In vertex editing, a right click on an existing vertex deletes it, so three vertices become
  // two.
  Select("RadioGroup1", 1);
  RightClick(kC);
  ASSERT_EQ(window.Graph().VertexCount(), 2);
  EXPECT_FALSE(Find("vissza").isEnabled());

  ASSERT_TRUE(runToTheEnd());
  Choose("Irnytott1");
  EXPECT_FALSE(Find("vissza").isEnabled());
}

// ---- Files ----

TEST_F(GraphWindowTest, SaveAndOpenRoundTripThroughTheDialogs) {
  TempFolder folder;
  DrawThreeVertices();
  platform.Answer(folder / "g.grf");
  Choose("Grfmentse1");
  const std::string saved = ReadBytes(folder / "g.grf");
  EXPECT_FALSE(saved.empty());

  // Empties the sheet, so the three vertices found afterwards can only come from the file.
  Choose("Irnytott1");
  platform.Answer(folder / "g.grf");
  Choose("Megnyit1");
  EXPECT_EQ(window.Graph().VertexCount(), 3);
  EXPECT_EQ(Pixel(Fill(kB)), kWhite);
  EXPECT_EQ(Pixel({150, 100}), kBlack);
  EXPECT_TRUE(Lines("d").isEmpty());
  // One entry for each dialog so far, the save and the open.
  EXPECT_EQ(platform.filtersAsked,
            (QStringList{QStringLiteral("gráf (*.grf)|*.grf grf"), QStringLiteral("gráf (*.grf)|*.grf grf")}));

  // Saving the reopened graph must give the same bytes, which shows that opening loses nothing the
  // format holds.
  platform.Answer(folder / "again.grf");
  Choose("Grfmentse1");
  EXPECT_EQ(ReadBytes(folder / "again.grf"), saved);
}

TEST_F(GraphWindowTest, TheGraphDialogsStartInTheFolderOfTheGraphsFile) {
  TempFolder saved, opened;
  DrawThreeVertices();
  platform.Answer(saved / "g.grf");
  Choose("Grfmentse1");
  // A graph of one vertex, labelled 1, at (50, 50) and without arcs.
  WriteBytes(opened / "h.grf", "0\r\n1\t50\t50\r\n");
  platform.Answer(opened / "h.grf");
  Choose("Megnyit1");
  platform.Answer(std::nullopt);
  Choose("Grfmentse1");
  platform.Answer(std::nullopt);
  Choose("Eredmnyekfjlba1");
  Choose("Irnytott1");
  platform.Answer(std::nullopt);
  Choose("Megnyit1");
  const QString none;
  // In order: the first save knows no folder, the open starts where the graph was saved, and the
  // cancelled save starts where the other graph was opened. The results dialog gets no folder, and
  // after a new graph the earlier one is forgotten.
  EXPECT_EQ(platform.foldersAsked,
            (QStringList{none, FromPath(saved.Path()), FromPath(opened.Path()), none, none}));
}

TEST_F(GraphWindowTest, OpeningUnweightedKeepsTheEdgeTypeAndACancelChangesNothing) {
  TempFolder folder;
  DrawThreeVertices();
  platform.Answer(folder / "g.grf");
  Choose("Grfmentse1");
  // Changed after saving, so the file comes from a weighted graph while the window is set to
  // unweighted. The window's setting must win.
  Select("RadioGroup2", 1);
  platform.Answer(folder / "g.grf");
  Choose("Megnyit1");
  EXPECT_TRUE(window.Graph().IsUnweighted());
  EXPECT_EQ(Selected("RadioGroup2"), 1);

  platform.Answer(std::nullopt);
  Choose("Megnyit1");
  EXPECT_EQ(window.Graph().VertexCount(), 3);
  EXPECT_TRUE(platform.errors.isEmpty());
}

TEST_F(GraphWindowTest, AFailedOpenKeepsTheDrawingItsListsAndItsControls) {
  TempFolder folder;
  // Vertex A has an arc to B, but B has no line of its own.
  WriteBytes(folder / "bad.grf", "1\r\nA\t10\t10\tB\t1\r\n");
  DrawThreeVertices();
  Click("lepesinit");
  Click("step");
  const QStringList d = Lines("d");
  // One file cannot be read and the other cannot be understood. Each must give one message and
  // leave the stepped run where it was, down to vertex 1's black fill.
  for (const char* name : {"missing.grf", "bad.grf"}) {
    platform.Answer(folder / name);
    Choose("Megnyit1");
  }
  EXPECT_EQ(platform.errors.size(), 2);
  EXPECT_EQ(window.Graph().VertexCount(), 3);
  EXPECT_EQ(Lines("d"), d);
  EXPECT_EQ(Pixel(Fill(kA)), kBlack);
  EXPECT_TRUE(Find("step").isEnabled());
}

TEST_F(GraphWindowTest, AFileOfOneHugeFieldIsQuotedShortAndAnEmptyFileOpensEmpty) {
  TempFolder folder;
  std::string field = std::string("\x01\t") + "\x89PNG" + std::string(1 << 20, 'x');
  WriteBytes(folder / "picture.grf", field + "\r\n");
  WriteBytes(folder / "empty.grf", "");
  DrawThreeVertices();
  platform.Answer(folder / "picture.grf");
  Choose("Megnyit1");
  ASSERT_EQ(platform.errors.size(), 1);
  // The quote is cut after 40 characters: two control characters shown as visible symbols, the
  // byte 0x89 shown as ‰, then P, N, G and 34 of the x's. The ellipsis stands for the remaining
  // million or so.
  EXPECT_EQ(platform.errors[0], QString::fromUtf8("'\u2401\u2409\u2030PNG") + QString(34, u'x') +
                                    QString::fromUtf8("…' is not a valid integer value"));
  platform.Answer(folder / "empty.grf");
  Choose("Megnyit1");
  // Still the one message from before: an empty file is a valid empty graph, not an error.
  EXPECT_EQ(platform.errors.size(), 1);
  EXPECT_EQ(window.Graph().VertexCount(), 0);
}

/// n vertices in rows over the sheet, each with arcs to the next two.
std::string BigGraphFile(int n) {
  std::string text = "0\r\n";
  for (int v = 0; v < n; ++v) {
    // Label, x and y, with x from 25 to 674 and y from 25 to 324, so whole disks fit on the sheet.
    // Vertex index 1300 lands at x = 25 and y = 25 + 2 = 27.
    text += std::to_string(v + 1) + "\t" + std::to_string(25 + v % 650) + "\t" + std::to_string(25 + v / 650 % 300);
    // Neighbour and weight in pairs. The remainder wraps the last vertices round to the first:
    // with n = 5, index 4 points to labels 1 and 2. Weights run from 1 to 9.
    for (const int t : {(v + 1) % n, (v + 2) % n}) text += "\t" + std::to_string(t + 1) + "\t" + std::to_string(v % 9 + 1);
    text += "\r\n";
  }
  return text;
}

/// Counts the paint events a widget gets.
class PaintCounter final : public QObject {
 public:
  explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
  int paints = 0;

 protected:
  // Returning false passes the event on, so the widget still paints and the counting changes
  // nothing.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

/// Opens a big file whose second half is held back until the progress
/// dialog has shown and the window has repainted under it; then answers
/// the dialog with its "Mégse" or lets the load finish.
class BigFileOpen : public GraphWindowTest {
 protected:
  // What the watcher saw while the dialog was up. The defaults remain if the dialog never
  // appeared, so the tests' checks then fail.
  struct Seen {
    QString label;
    QString cancelText;
    bool windowModal = false;
    bool repainted = false;
  };

  // Choose does not return until the load is over, so the dialog is watched and answered from a
  // timer that is set up beforehand and fires while Choose is still running.
  Seen Open(bool cancel) {
    window.show();
    // A window that is not exposed gets no paint events, and the repaint is what is being counted.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    HeldBackFile big(folder / "big.grf", BigGraphFile(kVertices));
    PaintCounter paints(Image());
    Seen seen;
    // Negative until the dialog has been seen; after that, the number of paints counted at that
    // moment.
    int paintsWhenShown = -1;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      auto* dialog = window.findChild<QProgressDialog*>();
      if (!dialog || !dialog->isVisible()) return;
      if (paintsWhenShown < 0) {
        seen.label = dialog->labelText();
        seen.cancelText = dialog->findChild<QPushButton*>()->text();
        seen.windowModal = dialog->windowModality() == Qt::WindowModal;
        paintsWhenShown = paints.paints;
        // Only requests a paint, which comes once control is back in the event loop. That is why
        // the check waits for a later tick.
        Image().update();
        return;
      }
      // If 3 paints were counted when the dialog appeared, the watcher goes on at 4, which proves
      // that the window still repaints during the load.
      if (paints.paints == paintsWhenShown) return;
      seen.repainted = true;
      watch.stop();
      // The rest of the file is released in both cases and before the cancel click, so that
      // nothing still reading it is left waiting.
      big.Release();
      if (cancel) QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
    });
    watch.start(10);
    // Should the dialog never show, the load still ends and the test fails.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [&big] { big.Release(); });
    giveUp.start(30'000);
    platform.Answer(big.Path());
    Choose("Megnyit1");
    return seen;
  }

  /// What a user sees of the window: the lists, the controls and the picture.
  struct Shown {
    QStringList d, pi, verem, sor;
    std::vector<bool> enabled;
    QImage picture;
    // Compares member by member, the picture by its pixels.
    bool operator==(const Shown&) const = default;
  };
  // In this class the name Shown means the struct and hides the inherited method that maps pixels.
  // The inherited mouse helpers still use that method.
  Shown Look() {
    std::vector<bool> enabled;
    for (const char* name : {"start", "stop", "folytat", "lepesinit", "step", "vissza", "reset", "Button1"}) {
      enabled.push_back(Find(name).isEnabled());
    }
    return {Lines("d"), Lines("pi"), Lines("verem"), {Text("sor")}, enabled, window.Picture()};
  }

  // Also the vertex count that a finished load must report.
  static constexpr int kVertices = 20'000;
  TempFolder folder;
};

TEST_F(BigFileOpen, TheProgressDialogShowsWhileTheWindowRepaintsAndMegseLeavesEverything) {
  DrawThreeVertices();
  Click("lepesinit");
  Click("step");
  const Shown before = Look();
  const Seen seen = Open(true);
  EXPECT_EQ(seen.label, QStringLiteral("big.grf megnyitása…"));
  EXPECT_EQ(seen.cancelText, QStringLiteral("Mégse"));
  EXPECT_TRUE(seen.windowModal);
  EXPECT_TRUE(seen.repainted);
  EXPECT_EQ(window.findChild<QProgressDialog*>(), nullptr);
  EXPECT_EQ(window.Graph().VertexCount(), 3);
  EXPECT_TRUE(Look() == before);
  EXPECT_TRUE(platform.errors.isEmpty());
  // A cancelled load must leave the run usable as well as looking the same: the second step takes
  // vertex 2 and adds one row.
  Click("step");
  EXPECT_EQ(Lines("d").size(), before.d.size() + 1) << "the run goes on";
}

TEST_F(BigFileOpen, ALoadLeftToFinishReplacesTheGraph) {
  DrawThreeVertices();
  Click("lepesinit");
  Click("step");
  const Seen seen = Open(false);
  EXPECT_TRUE(seen.repainted);
  EXPECT_EQ(window.findChild<QProgressDialog*>(), nullptr);
  EXPECT_EQ(window.Graph().VertexCount(), kVertices);
  // A finished load drops the stepped run along with its graph, so the lists are empty and the
  // controls are back to idle.
  EXPECT_TRUE(Lines("d").isEmpty());
  EXPECT_TRUE(Find("start").isEnabled());
  EXPECT_FALSE(Find("step").isEnabled());
  EXPECT_TRUE(platform.errors.isEmpty());
}

TEST_F(GraphWindowTest, ResultsFileHoldsDThreeEmptyLinesAndPiByteForByte) {
  TempFolder folder;
  platform.Answer(folder / "empty.txt");
  Choose("Eredmnyekfjlba1");
  // With both lists empty, just the three separating lines remain.
  EXPECT_EQ(ReadBytes(folder / "empty.txt"), "\r\n\r\n\r\n");

  DrawThreeVertices();
  Click("lepesinit");
  Click("step");
  platform.Answer(folder / "bfs.txt");
  Choose("Eredmnyekfjlba1");
  // The file holds one byte for each accented letter. The literal is split after \xE1 because a
  // hex escape takes in every hex digit that follows, and the c of the next syllable is one.
  const std::string dHeading = "d t\xF6mb tartalma iter\xE1" "ci\xF3nk\xE9nt";
  const std::string piHeading = "Pi t\xF6mb tartalma iter\xE1" "ci\xF3nk\xE9nt";
  EXPECT_EQ(ReadBytes(folder / "bfs.txt"),
            dHeading + "\r\n\r\n1,2,3,\r\n\r\n0,#,#,\r\n0,1,1,\r\n\r\n\r\n\r\n" + piHeading +
                "\r\n\r\n1,2,3,\r\n\r\n/,/,/,\r\n/,1,1,\r\n");
  EXPECT_EQ(platform.filtersAsked.back(), QStringLiteral("Text File|*.txt txt"));
}

TEST_F(GraphWindowTest, AFailedResultsSaveLeavesTheOldFileAsItWas) {
  TempFolder folder;
  WriteBytes(folder / "old.txt", "old");
  DrawThreeVertices();
  Click("lepesinit");
  // By default, writing past the file size limit kills the process with this signal. When it is
  // ignored, the write fails with an error that the program can report.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit previous{};
  getrlimit(RLIMIT_FSIZE, &previous);
  rlimit small = previous;
  // Less than the first heading alone, so the save cannot succeed. Lowering just the soft limit
  // lets it be raised again without special rights.
  small.rlim_cur = 16;
  setrlimit(RLIMIT_FSIZE, &small);
  platform.Answer(folder / "old.txt");
  Choose("Eredmnyekfjlba1");
  // Restored before the checks, so that the limit cannot affect files written afterwards.
  setrlimit(RLIMIT_FSIZE, &previous);
  EXPECT_EQ(platform.errors.size(), 1);
  EXPECT_EQ(ReadBytes(folder / "old.txt"), "old");
  // One entry in the folder: the old file, with no half-written file left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                          std::filesystem::directory_iterator()), 1);
}

TEST_F(GraphWindowTest, PictureIsTheDrawingAsABitmap) {
  TempFolder folder;
  DrawThreeVertices();
  platform.Answer(folder / "g.bmp");
  Choose("Grfmentsekpknt1");
  const std::string bytes = ReadBytes(folder / "g.bmp");
  ASSERT_GE(bytes.size(), 2U);
  // The signature that every BMP file begins with.
  EXPECT_EQ(bytes.substr(0, 2), "BM");
  QImage picture;
  ASSERT_TRUE(picture.load(QString::fromStdString((folder / "g.bmp").string()), "BMP"));
  EXPECT_EQ(picture.size(), QSize(700, 350));
  EXPECT_EQ(picture.pixelColor(150, 100), kBlack);
  EXPECT_EQ(picture.pixelColor(Fill(kA)), kWhite);
  // The dialog offers several formats and suggests png, yet the file above is a bitmap: the ending
  // of the chosen name decides.
  EXPECT_EQ(platform.filtersAsked.back(),
            QStringLiteral("PNG kép (*.png);;SVG rajz (*.svg);;PDF dokumentum (*.pdf);;Bitmaps (*.bmp) png"));
}

// ---- Tree and numbers ----

TEST_F(GraphWindowTest, TreeButtonDrawsTheBfsTreeInBlue) {
  DrawThreeVertices();
  Click("lepesinit");
  // Runs the search to its end first, so that the tree reaches all three vertices.
  for (int k = 0; k < 4; ++k) Click("step");
  Click("Button1");
  EXPECT_EQ(Pixel({150, 100}), QColor(0, 0, 255));
}

TEST_F(GraphWindowTest, NumbersCheckBoxShowsTheNumbersUnderTheLabel) {
  DrawThreeVertices();
  Click("lepesinit");
  Click("step");
  const QImage before = window.Picture().copy();
  QTest::mouseClick(&Find<QCheckBox>("CheckBox1"), Qt::LeftButton, {}, QPoint(6, 8));
  EXPECT_TRUE(Find<QCheckBox>("CheckBox1").isChecked());
  // Compares just the 40 by 40 square around vertex 1, so the change must be in its disk and not
  // elsewhere in the picture.
  EXPECT_NE(window.Picture().copy(kA.x() - 20, kA.y() - 20, 40, 40),
            before.copy(kA.x() - 20, kA.y() - 20, 40, 40));
}

// ---- Help ----

TEST_F(GraphWindowTest, HelpOpensTheGraphPageBesideTheProgram) {
  Choose("Sg1");
  EXPECT_TRUE(help.isVisible());
  // Just the end of the path is compared, because the folder before it depends on where the
  // program runs.
  EXPECT_TRUE(help.Browser().source().toLocalFile().endsWith(QStringLiteral("/sugo/graf.html")));
  help.close();
  EXPECT_FALSE(help.isVisible());
}

// ---- Pseudocode and "Tippelj!" ----

std::vector<std::string> ShownLines(const PseudocodeWindow& code) {
  // Takes for granted that the window contains a list widget; its rows are the lines of code from
  // top to bottom.
  const auto& list = *code.findChild<QListWidget*>();
  std::vector<std::string> lines;
  for (int row = 0; row < list.count(); ++row) lines.push_back(FromQString(list.item(row)->text()));
  return lines;
}

TEST_F(GraphWindowTest, ThePseudocodeWindowFollowsStepVisszaResetAndTheAlgorithm) {
  window.show();
  DrawThreeVertices();
  Choose("Pszeudokd1");
  auto& code = Find<PseudocodeWindow>("pszeudokod");
  ASSERT_TRUE(code.isVisible());
  EXPECT_EQ(ShownLines(code), GraphPseudocodeLines(kBfs));
  EXPECT_TRUE(code.Highlighted().empty());

  Click("lepesinit");
  const std::vector<int32_t> init = code.Highlighted();
  EXPECT_FALSE(init.empty());
  // Entry k is the highlight after k steps, with the one from the start of the run at 0.
  std::vector<std::vector<int32_t>> shown{init};
  while (!window.Graph().Finished) {
    Click("step");
    EXPECT_EQ(code.Highlighted(), window.Graph().LastLines());
    shown.push_back(code.Highlighted());
  }
  EXPECT_NE(shown[1], init);
  // Counts down from the last entry but one to 0. With four steps there are five entries, so four
  // clicks are checked against entries 3, 2, 1 and 0. Testing before decrementing keeps the
  // unsigned index from wrapping.
  for (std::size_t k = shown.size() - 1; k-- > 0;) {
    Click("vissza");
    EXPECT_EQ(code.Highlighted(), shown[k]) << k;
  }
  EXPECT_FALSE(Find("vissza").isEnabled());
  Click("reset");
  EXPECT_TRUE(code.Highlighted().empty());

  ChooseAlgorithm(ItemOf(kDijkstra));
  EXPECT_EQ(ShownLines(code), GraphPseudocodeLines(kDijkstra));
  TypeDelay(QStringLiteral("20"));
  Click("start");
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.Graph().Finished; }, 20000));
  EXPECT_EQ(code.Highlighted(), window.Graph().LastLines());
  // Highlighted lines are numbered from 1, so a number equal to the line count is the last line,
  // where the finished run must stand.
  EXPECT_EQ(code.Highlighted().back(), static_cast<int32_t>(GraphPseudocodeLines(kDijkstra).size()));
}

TEST_F(GraphWindowTest, ChoosingAnotherAlgorithmAfterARunLeavesNothingToUndo) {
  DrawThreeVertices();
  Click("lepesinit");
  while (!window.Graph().Finished) Click("step");
  ASSERT_TRUE(Find("vissza").isEnabled());
  // Picking the algorithm that is already chosen is no change, so the finished run can still be
  // undone. A different one drops the run and its highlighted lines.
  ChooseAlgorithm(ItemOf(kBfs));
  EXPECT_TRUE(Find("vissza").isEnabled());
  ChooseAlgorithm(ItemOf(kDfs));
  EXPECT_FALSE(Find("vissza").isEnabled());
  EXPECT_TRUE(window.Graph().LastLines().empty());
}

TEST_F(GraphWindowTest, TippeljAsksTheNextVertexBeforeEachPickingStepAndKeepsTheScore) {
  window.show();
  DrawThreeVertices();
  QTest::mouseClick(&Find<QCheckBox>("tippelj"), Qt::LeftButton, {}, QPoint(6, 8));
  Click("lepesinit");
  EXPECT_EQ(Caption("tippek"), QStringLiteral("Helyes tippek: 0 / 0"));

  // BFS from 1 over 1→2 and 1→3 takes 1, then 2, then 3 from the queue.
  Click("step");
  ASSERT_TRUE(Find("tippkerdes").isVisible());
  EXPECT_EQ(Caption("tippkerdes"), QStringLiteral("Melyik csúcs következik?"));
  EXPECT_FALSE(Find("tippigen").isVisible());
  // The step has not been taken yet: it waits for the answer, and until then the one button left
  // is the one that gives up the run.
  EXPECT_EQ(EnabledButtons(window), "reset");
  const QStringList before = Lines("d");
  Press(Qt::LeftButton, kB + QPoint(40, 40));  // beside every vertex: no answer yet
  EXPECT_TRUE(Find("tippkerdes").isVisible());
  // Vertex 1 heads the queue, so this is the right answer. It also carries out the waiting step,
  // which is why the d list has changed afterwards.
  Press(Qt::LeftButton, kA);
  Release(Qt::LeftButton, kA);
  EXPECT_EQ(Caption("tippvalasz"), QStringLiteral("Helyes!"));
  EXPECT_EQ(Caption("tippek"), QStringLiteral("Helyes tippek: 1 / 1"));
  EXPECT_FALSE(Find("tippkerdes").isVisible());
  EXPECT_NE(Lines("d"), before);

  Click("step");
  // The queue holds 2, 3, so vertex 3 is wrong. The correct step is taken all the same, leaving
  // just 3 in the queue, and the score counts one more question but no more hits.
  Press(Qt::LeftButton, kC);
  Release(Qt::LeftButton, kC);
  EXPECT_EQ(Caption("tippvalasz"),
            QStringLiteral("Nem jó. A 2 csúcs következik: ez a csúcs áll a sor elején, és a szélességi bejárás "
                           "mindig a sor elejéről veszi ki a következő csúcsot."));
  EXPECT_EQ(Caption("tippek"), QStringLiteral("Helyes tippek: 1 / 2"));
  // The explanation is long, so this checks that no text in the window is cut off.
  EXPECT_EQ(ClippedTexts(window), QStringList());
  EXPECT_EQ(window.Graph().Queue.Items().size(), 1u);

  Click("step");
  ASSERT_TRUE(Find("tippkerdes").isVisible());
  // Stepping back withdraws the open question and undoes the step before it. One step of the run
  // is left, so undo stays on.
  Click("vissza");
  EXPECT_FALSE(Find("tippkerdes").isVisible());
  EXPECT_EQ(EnabledButtons(window), "step vissza reset");
  while (!window.Graph().Finished) {
    Click("step");
    // The step that finds the queue empty picks no vertex and asks nothing, so an answer is given
    // only when there is a question.
    if (Find("tippkerdes").isVisible()) {
      Press(Qt::LeftButton, kC);
      Release(Qt::LeftButton, kC);
    }
  }
  // A new run starts its score from nothing.
  Click("lepesinit");
  EXPECT_EQ(Caption("tippek"), QStringLiteral("Helyes tippek: 0 / 0"));
}

TEST_F(GraphWindowTest, TippeljIsOffForBellmanFordAndFloydAndAsksNothingInATimedRun) {
  window.show();
  DrawThreeVertices();
  auto& tippelj = Find<QCheckBox>("tippelj");
  QTest::mouseClick(&tippelj, Qt::LeftButton, {}, QPoint(6, 8));
  ASSERT_TRUE(tippelj.isChecked());
  // With these two the box stays ticked but disabled, and a step is taken at once without a
  // question.
  for (const GraphAlgorithmCode code : {kBellmanFord, kFloyd}) {
    ChooseAlgorithm(ItemOf(code));
    EXPECT_FALSE(tippelj.isEnabled()) << static_cast<int>(code);
    EXPECT_FALSE(Find("tippek").isVisible());
    Click("lepesinit");
    Click("step");
    EXPECT_FALSE(Find("tippkerdes").isVisible()) << static_cast<int>(code);
    EXPECT_FALSE(tippelj.isEnabled());
    Click("reset");
  }
  // The tick has survived the two algorithms without questions, so the score shows again as soon
  // as one with questions is chosen.
  ChooseAlgorithm(ItemOf(kDfs));
  EXPECT_TRUE(tippelj.isEnabled());
  EXPECT_TRUE(Find("tippek").isVisible());
  TypeDelay(QStringLiteral("20"));
  Click("start");
  // A timed run does not stop for answers: the box is disabled until the run ends and the score
  // stays at 0 / 0.
  EXPECT_FALSE(tippelj.isEnabled());
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.Graph().Finished; }, 20000));
  EXPECT_FALSE(Find("tippkerdes").isVisible());
  EXPECT_EQ(Caption("tippek"), QStringLiteral("Helyes tippek: 0 / 0"));
  EXPECT_TRUE(tippelj.isEnabled());
}

TEST_F(GraphWindowTest, BellmanFordEndsByNamingANegativeCycleInRedAndVisszaTakesItBack) {
  Choose("Irnytatlan1");
  Select("RadioGroup1", 1);
  RightClick(kA);
  RightClick(kB);
  // Must be set before the arc is drawn, which takes its weight from this edit. An undirected edge
  // of -1 can be walked there and back for -2, so it is a negative cycle by itself.
  Find<QLineEdit>("kovelsuly").setText(QStringLiteral("-1"));
  AddArc(kA, kB);
  Select("RadioGroup1", 3);
  Press(Qt::LeftButton, kA);
  Release(Qt::LeftButton, kA);
  ChooseAlgorithm(ItemOf(kBellmanFord));
  Click("lepesinit");
  const QPoint onTheEdge{150, 100};
  // Two vertices need one pass over the edges, which this step makes. The next step is the check
  // that finds a distance still falling.
  Click("step");
  const QStringList afterThePass = Lines("d");
  EXPECT_EQ(Pixel(onTheEdge), kGreen);
  Click("step");
  // The verdict is added as a line of text where a row of distances would otherwise be.
  EXPECT_EQ(Lines("d"), afterThePass + QStringList{QStringLiteral("Negatív kör!")});
  EXPECT_EQ(Pixel(onTheEdge), QColor(255, 0, 0));
  EXPECT_FALSE(Find("step").isEnabled());
  // Takes back both traces of the verdict, the added line and the red colour, and returns the edge
  // to the green of the pass.
  Click("vissza");
  EXPECT_EQ(Lines("d"), afterThePass);
  EXPECT_EQ(Pixel(onTheEdge), kGreen);
}

TEST_F(GraphWindowTest, TippeljForKruskalTakesAnEdgeDrawnEndToEndAndWhetherItJoinsTheTree) {
  window.show();
  Choose("Irnytatlan1");
  Select("RadioGroup1", 1);
  for (QPoint p : {kA, kB, kC}) RightClick(p);
  // 1–2 weighs 1, 1–3 weighs 2 and 2–3 weighs 3: Kruskal takes the first two.
  const struct {
    QPoint from, to;
    const char* weight;
  } edges[] = {{kA, kB, "1"}, {kA, kC, "2"}, {kB, kC, "3"}};
  for (const auto& e : edges) {
    Find<QLineEdit>("kovelsuly").setText(QString::fromLatin1(e.weight));
    AddArc(e.from, e.to);
  }
  ChooseAlgorithm(ItemOf(kKruskal));
  QTest::mouseClick(&Find<QCheckBox>("tippelj"), Qt::LeftButton, {}, QPoint(6, 8));
  Click("lepesinit");

  Click("step");
  EXPECT_EQ(Caption("tippkerdes"), QStringLiteral("Melyik él következik, és bekerül-e a fába?"));
  ASSERT_TRUE(Find("tippigen").isVisible());
  // The yes and no buttons appear with the question but stay off until an edge has been named,
  // because the answer has two parts.
  EXPECT_FALSE(Find("tippigen").isEnabled());
  Drag(kB, kA);  // the edge 1–2 named from its other end
  EXPECT_EQ(Caption("tippvalasz"), QStringLiteral("A választott él: 2–1. Bekerül a fába?"));
  EXPECT_TRUE(Find("tippnem").isEnabled());
  // The edge counts as the same from either end, so 2–1 is accepted for 1–2, and with the yes the
  // whole answer is right.
  Click("tippigen");
  EXPECT_EQ(Caption("tippvalasz"), QStringLiteral("Helyes!"));
  EXPECT_FALSE(Find("tippigen").isVisible());

  Click("step");
  Drag(kA, kC);
  // The right edge with the wrong verdict is a wrong answer. Edge 1–3 joins the component {1, 2}
  // to {3}, so it does enter the tree.
  Click("tippnem");
  EXPECT_EQ(Caption("tippvalasz"),
            QStringLiteral("Nem jó. Az 1–3 él következik: ez a legkisebb súlyú (2) eldöntetlen él, egyenlők "
                           "közül az első, és két különböző komponenst köt össze, így bekerül a fába."));
  EXPECT_EQ(Caption("tippek"), QStringLiteral("Helyes tippek: 1 / 2"));
  EXPECT_EQ(ClippedTexts(window), QStringList());

  Click("step");
  Drag(kC, kB);
  // Vertices 1, 2 and 3 are already connected, so the edge 2–3 would close a circle and no is
  // right. That makes two hits in three questions.
  Click("tippnem");
  EXPECT_EQ(Caption("tippvalasz"), QStringLiteral("Helyes!"));
  EXPECT_EQ(Caption("tippek"), QStringLiteral("Helyes tippek: 2 / 3"));
}

// ---- Result lists ----

TEST_F(GraphWindowTest, AFloydStepReachesTheResultListInOneInsertion) {
  window.show();
  DrawThreeVertices();
  ChooseAlgorithm(ItemOf(kFloyd));
  Click("lepesinit");
  auto& d = Find<QAbstractItemView>("d");
  // Attached after the run has started, so the lines written at the start are not counted.
  QSignalSpy inserted(d.model(), &QAbstractItemModel::rowsInserted);
  const qsizetype before = Lines("d").size();
  Click("step");
  ASSERT_EQ(inserted.count(), 1) << "one insertion for the empty line and the three rows";
  // The signal carries the first and last new row. Four lines added at row n give n and n + 3, and
  // inserting them one by one would give four signals instead.
  EXPECT_EQ(inserted[0][1].toInt(), before);
  EXPECT_EQ(inserted[0][2].toInt(), before + 3);
  // A blank line and then the distance matrix. No arc leads into vertex 1, so going through it
  // shortens nothing: its row holds the two arcs, and the other vertices reach only themselves.
  EXPECT_EQ(Lines("d").mid(before), (QStringList{"", "0,1,1,", "#,0,#,", "#,#,0,"}));
}

}  // namespace
}  // namespace zendolo::ui::test_support
