/*
 * Drives the pattern-matching window through its controls and checks a run from several sides: the
 * cells and counters of State, the pixels of Picture, the list lines, the enabled buttons and the
 * pseudocode window. A run begins with lepesinit for single steps or with start for the timer, and
 * after its last comparison one more step writes the total and ends it. The grid has the text in
 * row 1; in a Brute-Force run the pattern copy for shift s is in row s + 2, from column s + 1.
 * Expected control sets are kept as short texts, so that a whole set compares at once.
 */
#include <QCheckBox>
#include <QFont>
#include <QImage>
#include <QListWidget>
#include <QPalette>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "graph_window_fixture.h"
#include "encoding.h"
#include "keys.h"
#include "matching_window_fixture.h"
#include "pseudocode_window.h"
#include "text_fit.h"
#include "text/pseudocode.h"

namespace zendolo::ui::test_support {
namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kGridGrey(0x80, 0x80, 0x80);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// vissza is not among these; the step-back tests check it through EnabledButtons.
const std::vector<const char*> kSwitched{"algvalaszt", "start", "stop", "folytat",
                                         "lepesinit", "step", "reset", "tippelj"};

/// Which of the switched controls are enabled, and whether the text and
/// pattern edits are read-only, as one comparable text.
std::string ControlsOf(const QWidget& window) {
  // Names are joined in the order of kSwitched, a space after each, and the text ends with the
  // state of the edits: a stopped run gives "folytat reset read-only".
  std::string on;
  for (const char* name : kSwitched) {
    if (window.findChild<QWidget*>(QString::fromLatin1(name))->isEnabled()) on += std::string(name) + " ";
  }
  const bool readOnly = window.findChild<QLineEdit*>(QStringLiteral("szoveg"))->isReadOnly();
  // One word speaks for both edits, so they must agree. A difference fails the calling test
  // without stopping it.
  EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("minta"))->isReadOnly(), readOnly);
  return on + (readOnly ? "read-only" : "editable");
}

// The sets the tests expect. kCreated is kept apart from kIdle because a new window has stop,
// folytat and reset enabled with no run behind them, while a finished or reset run leaves them
// off.
const std::string kCreated = "algvalaszt start stop folytat lepesinit reset tippelj editable";
const std::string kIdle = "algvalaszt start lepesinit tippelj editable";
const std::string kRunning = "stop read-only";
const std::string kStopped = "folytat reset read-only";
const std::string kStepping = "step reset tippelj read-only";

// ---- The window as it opens ----

TEST_F(MatchingWindowTest, OpensWithItsControlsAtTheirPlacesAndEverythingButStepEnabled) {
  EXPECT_EQ(window.objectName(), QStringLiteral("mintaillesztok"));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Mintaillesztő algoritmusok"));
  EXPECT_EQ(window.size(), QSize(936, 830));
  const struct {
    const char* name;
    QRect place;
  } places[] = {
      {"Image1", {16, 104, 600, 600}}, {"szoveg", {16, 16, 305, 28}},   {"minta", {16, 64, 113, 28}},
      {"ABC", {392, 16, 121, 28}},     {"Panel2", {616, 2, 281, 71}},   {"start", {632, 104, 73, 25}},
      {"stop", {736, 104, 73, 25}},    {"lepesinit", {832, 104, 89, 25}}, {"folytat", {680, 144, 73, 25}},
      {"step", {832, 144, 89, 25}},    {"reset", {846, 172, 75, 25}},   {"d", {632, 200, 289, 249}},
      {"pi", {632, 456, 289, 249}},
  };
  for (const auto& p : places) EXPECT_EQ(Find(p.name).geometry(), p.place) << p.name;
  // For these two boxes only the position, and the width of one, is fixed; their height is left
  // free.
  EXPECT_EQ(Find("kesleltetes").pos(), QPoint(8, 24));
  EXPECT_EQ(Find("algvalaszt").geometry().topLeft(), QPoint(112, 24));
  EXPECT_EQ(Find("algvalaszt").width(), 153);
  for (const char* label : {"Label3", "Label4", "Label6", "Label5", "Label1", "Label2"}) {
    EXPECT_EQ(Find(label).palette().color(QPalette::WindowText), QColor(0x80, 0, 0)) << label;
  }
  for (const char* list : {"d", "pi"}) {
    EXPECT_EQ(Find(list).palette().color(QPalette::Base), QColor(0xD2, 0xFF, 0xAA)) << list;
  }
  const struct {
    const char* name;
    int maxLength;
  } edits[] = {{"szoveg", 22}, {"minta", 8}, {"ABC", 8}};
  for (const auto& e : edits) {
    EXPECT_EQ(Find<QLineEdit>(e.name).maxLength(), e.maxLength) << e.name;
    EXPECT_TRUE(Find(e.name).font().bold()) << e.name;
    EXPECT_EQ(Find(e.name).font().pixelSize(), 16) << e.name;
  }

  auto& algorithms = Find<QComboBox>("algvalaszt");
  ASSERT_EQ(algorithms.count(), 5);
  EXPECT_EQ(algorithms.itemText(1), QStringLiteral("Knuth-Morris-Pratt"));
  EXPECT_EQ(algorithms.itemText(4), QStringLiteral("Rabin-Karp"));
  EXPECT_EQ(algorithms.currentText(), QStringLiteral("Brute-Force"));
  EXPECT_EQ(Find<QComboBox>("kesleltetes").count(), 14);
  EXPECT_EQ(Find<QComboBox>("kesleltetes").currentText(), QStringLiteral("1000"));
  // The interval is the delay shown in the box, in milliseconds, and the timer is active although
  // no run has begun.
  EXPECT_EQ(Find<QTimer>("Timer1").interval(), 1000);
  EXPECT_TRUE(Find<QTimer>("Timer1").isActive());

  EXPECT_EQ(ControlsOf(window), kCreated);
  EXPECT_TRUE(window.State().Finished);
  EXPECT_TRUE(window.State().Paused);
  EXPECT_EQ(window.Picture().size(), QSize(600, 600));
  // Grid lines lie at multiples of 20: x = 20 and y = 580 each hit one, while (10, 10) is inside
  // the first cell. The last pixel, at 599, is white, so no line closes the grid at that corner.
  EXPECT_EQ(window.Picture().pixelColor(20, 7), kGridGrey);
  EXPECT_EQ(window.Picture().pixelColor(7, 580), kGridGrey);
  EXPECT_EQ(window.Picture().pixelColor(10, 10), kWhite);
  EXPECT_EQ(window.Picture().pixelColor(599, 599), kWhite);
}

// ---- Runs ----

TEST_F(MatchingWindowTest, SteppingBruteForceColoursEachComparisonInTheModelAndThePicture) {
  Type("szoveg", QStringLiteral("AABC"));
  Type("minta", QStringLiteral("AB"));
  Click("lepesinit");
  EXPECT_EQ(ControlsOf(window), kStepping);
  EXPECT_EQ(Lines("d"), (QStringList{QStringLiteral("Brute-Force"), QString()}));
  // Before the first comparison the letters are black. Row 2 holds the two pattern letters and
  // nothing in column 3.
  for (int col = 1; col <= 4; ++col) {
    EXPECT_EQ(window.State().Cell(1, col).Letter, std::string(1, "AABC"[col - 1]));
    EXPECT_EQ(Ink(1, col), kBlack) << col;
  }
  EXPECT_EQ(Ink(2, 1), kBlack);
  EXPECT_EQ(Ink(2, 3), kWhite);

  // A matches, then A under B fails; the next copy, one to the right, matches twice.
  const struct {
    int row, col;
    const char* letter;
    // TColor keeps blue in its high byte and red in its low one, so 0xFF0000 is the same blue as
    // the ink beside it.
    TColor colour;
    QColor ink;
  } comparisons[] = {{2, 1, "A", 0xFF0000, kBlue}, {2, 2, "B", 0x0000FF, kRed},
                     {3, 2, "A", 0xFF0000, kBlue}, {3, 3, "B", 0xFF0000, kBlue}};
  for (const auto& c : comparisons) {
    Click("step");
    EXPECT_EQ(window.State().Cell(c.row, c.col).Letter, c.letter);
    EXPECT_EQ(window.State().Cell(c.row, c.col).Color, c.colour);
    EXPECT_EQ(Ink(c.row, c.col), c.ink) << c.row << "," << c.col;
    EXPECT_EQ(ControlsOf(window), kStepping);
  }
  // Colours of earlier comparisons stay: the match at (3, 2) and the failure at (2, 2) outlive the
  // steps after them.
  EXPECT_EQ(Ink(3, 2), kBlue);
  EXPECT_EQ(Ink(2, 2), kRed);

  // The four comparisons have found the occurrence. The fifth step compares nothing; it writes the
  // total and frees the controls.
  Click("step");
  EXPECT_TRUE(window.State().Finished);
  EXPECT_EQ(Lines("d").last(), QStringLiteral("Az összehasonlítások száma: 4"));
  EXPECT_EQ(ControlsOf(window), kIdle);
  EXPECT_TRUE(Lines("pi").isEmpty());
}

// One matcher run to its end. ticks is one more than the comparisons of both kinds, as the last
// step only closes the run: Boyer-Moore counts 9 and needs 10, and Rabin-Karp has 4 hash and 3
// letter comparisons and needs 8.
struct NewerRun {
  const char* name;
  int item;
  const char* text;
  const char* pattern;
  const char* alphabet;
  QStringList firstLines;
  QStringList lastLines;
  int ticks;
};

// Adds the parameter that TEST_P reads to the window fixture, so the cases below use the same
// helpers as the plain tests.
class NewerMatchers : public MatchingWindowTest, public ::testing::WithParamInterface<NewerRun> {};

TEST_P(NewerMatchers, RunStepByStepToTheFirstOccurrenceAndBackToIdle) {
  const NewerRun& run = GetParam();
  Type("szoveg", QString::fromLatin1(run.text));
  Type("minta", QString::fromLatin1(run.pattern));
  Type("ABC", QString::fromLatin1(run.alphabet));
  ChooseAlgorithm(run.item);
  Click("lepesinit");
  EXPECT_EQ(ControlsOf(window), kStepping);
  for (int k = 0; k < run.ticks; ++k) Click("step");
  EXPECT_TRUE(window.State().Finished);
  EXPECT_EQ(ControlsOf(window), kIdle);
  // Only the two ends of the list are compared; lines a matcher writes between its tables and its
  // totals are not looked at.
  EXPECT_EQ(Lines("d").mid(0, run.firstLines.size()), run.firstLines);
  EXPECT_EQ(Lines("d").mid(Lines("d").size() - run.lastLines.size()), run.lastLines);
  EXPECT_TRUE(platform.errors.isEmpty());
}

// In the Quick-search table a letter's shift is its distance from one place past the pattern: in
// ABAB the last A is third of four and gives 2, the last B gives 1, and other letters give 5.
// Rabin-Karp tries the windows CB, BF, FA and AB. The occurrence takes two letter comparisons, so
// the third comes from an earlier window whose hash is equal but whose letters differ.
INSTANTIATE_TEST_SUITE_P(
    MatchingWindow, NewerMatchers,
    ::testing::Values(
        NewerRun{"BoyerMoore", 2, "ABCBAABAB", "ABAB", "ABC",
                 {QStringLiteral("Boyer-Moore"), QString(), QStringLiteral("Utolsó előfordulás tábla: "),
                  QStringLiteral("A=3,B=4,C=0,"), QStringLiteral("Jó szuffix tábla: "),
                  QStringLiteral("1=2,2=2,3=2,4=1,")},
                 {QStringLiteral("Az összehasonlítások száma: 9")}, 10},
        NewerRun{"QuickSearch", 3, "ABCABAB", "ABAB", "",
                 {QStringLiteral("Quick-search"), QString(), QStringLiteral("Shift tábla: "),
                  QStringLiteral("A=2,B=1,egyéb=5,")},
                 {QStringLiteral("Az összehasonlítások száma: 8")}, 9},
        NewerRun{"RabinKarp", 4, "CBFAB", "AB", "",
                 {QStringLiteral("Rabin-Karp"), QString(), QStringLiteral("A minta hash-értéke: 1"),
                  QStringLiteral("Eltolás 0: hash 6")},
                 {QStringLiteral("A hash-összehasonlítások száma: 4"),
                  QStringLiteral("Az összehasonlítások száma: 3")}, 8}),
    [](const ::testing::TestParamInfo<NewerRun>& row) { return std::string(row.param.name); });

TEST_F(MatchingWindowTest, ATimedKmpRunAdvancesOnTheTimerAndItsResultsFileIsByteForByte) {
  // Nine comparisons are expected: three until the B of the text meets the third A of the pattern,
  // two more as the pattern falls back along 0,1,2 over that same B, and four for the occurrence.
  Type("szoveg", QStringLiteral("AABAAAB"));
  Type("minta", QStringLiteral("AAAB"));
  ChooseAlgorithm(1);
  TypeDelay(QStringLiteral("100"));
  Click("start");
  EXPECT_EQ(ControlsOf(window), kRunning);
  // The first wait proves that ticks advance the run, and at two of nine comparisons it must still
  // be unfinished. The second wait gives time for the rest.
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.State().Comparisons >= 2; }, 5000));
  EXPECT_FALSE(window.State().Finished);
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.State().Finished; }, 20000));
  EXPECT_EQ(ControlsOf(window), kIdle);
  EXPECT_EQ(Lines("d"), (QStringList{QStringLiteral("Knuth-Morris-Pratt"), QString(),
                                     QStringLiteral("Next tömb tartalma: "), QStringLiteral("0,1,2,"),
                                     QStringLiteral("Az összehasonlítások száma: 9")}));
  // The occurrence at text position 4 ends the run: its four letters are blue.
  const int row = static_cast<int>(window.State().PatternRow());
  for (int col = 4; col <= 7; ++col) {
    EXPECT_EQ(window.State().Cell(row, col).Color, 0xFF0000) << col;
    EXPECT_EQ(Ink(row, col), kBlue) << col;
  }

  TempFolder folder;
  const auto file = folder / "eredmeny.txt";
  platform.Answer(file);
  Choose("Tesztadatokmense1");
  EXPECT_EQ(platform.filtersAsked.last(), QStringLiteral("Text File|*.txt txt"));
  // The bytes are compared, which fixes both the encoding and the line ends: ö is the single byte
  // F6 of Windows-1250, and each line ends in CR LF.
  EXPECT_EQ(ReadBytes(file),
            "Sz\xF6veg: AABAAAB\r\nMinta: AAAB\r\n\r\nKnuth-Morris-Pratt\r\n\r\n"
            "Next t\xF6mb tartalma: \r\n0,1,2,\r\nAz \xF6sszehasonl\xEDt\xE1sok sz\xE1ma: 9\r\n"
            "\r\n\r\n\r\n");

  // The headings take the edits as they are now, not the text of the run.
  Type("szoveg", QStringLiteral("ŐRÜLT"));
  platform.Answer(file);
  Choose("Tesztadatokmense1");
  // Fifteen bytes are the first heading: eight for the label with its space, five letters of one
  // byte each, and CR LF. The total of the finished run must still follow further down.
  EXPECT_EQ(ReadBytes(file).substr(0, 15), "Sz\xF6veg: \xD5R\xDCLT\r\n");
  EXPECT_NE(ReadBytes(file).find("sz\xE1ma: 9\r\n"), std::string::npos);
  EXPECT_TRUE(platform.errors.isEmpty()) << platform.errors.join('\n').toStdString();
}

// ---- Control sets ----

struct Transition {
  const char* name;
  // Buttons clicked in turn on a new window; controls is the text ControlsOf must give after the
  // last of them.
  std::vector<const char*> clicks;
  std::string controls;
};

class MatchingControlSets : public MatchingWindowTest, public ::testing::WithParamInterface<Transition> {};

TEST_P(MatchingControlSets, EachTransitionEnablesExactlyItsSet) {
  Type("szoveg", QStringLiteral("ABABAB"));
  Type("minta", QStringLiteral("BAB"));
  for (const char* button : GetParam().clicks) Click(button);
  EXPECT_EQ(ControlsOf(window), GetParam().controls);
  // No case of the table locks the alphabet, the delay or the two lists, not even while a run is
  // on.
  for (const char* always : {"ABC", "kesleltetes", "d", "pi"}) EXPECT_TRUE(Find(always).isEnabled()) << always;
}

// Stop before a run gives the same set as stopping a real one, and reset leads to kIdle, not back
// to kCreated. A stopped run and a stepped one differ in how they go on: folytat for the timer,
// step by hand.
INSTANTIATE_TEST_SUITE_P(
    MatchingWindow, MatchingControlSets,
    ::testing::Values(Transition{"Created", {}, kCreated},
                      Transition{"StopBeforeAnyRun", {"stop"}, kStopped},
                      Transition{"ResetBeforeAnyRun", {"reset"}, kIdle},
                      Transition{"Running", {"start"}, kRunning},
                      Transition{"Stopped", {"start", "stop"}, kStopped},
                      Transition{"Resumed", {"start", "stop", "folytat"}, kRunning},
                      Transition{"Stepping", {"lepesinit"}, kStepping},
                      Transition{"SteppedOnce", {"lepesinit", "step"}, kStepping},
                      Transition{"ResetFromStepping", {"lepesinit", "step", "reset"}, kIdle},
                      Transition{"ResetFromStopped", {"start", "stop", "reset"}, kIdle}),
    [](const ::testing::TestParamInfo<Transition>& row) { return std::string(row.param.name); });

// Finished is still set on a new window, so folytat clears Paused but there is no run to advance.
// The controls pass from kRunning to kIdle at a tick, and no line is written.
TEST_F(MatchingWindowTest, FolytatBeforeAnyRunRunsOnTheNextTickIntoTheIdleSet) {
  TypeDelay(QStringLiteral("100"));
  Click("folytat");
  EXPECT_EQ(ControlsOf(window), kRunning);
  EXPECT_FALSE(window.State().Paused);
  EXPECT_TRUE(QTest::qWaitFor([&] { return ControlsOf(window) == kIdle; }, 5000));
  EXPECT_TRUE(Lines("d").isEmpty());
}

TEST_F(MatchingWindowTest, ResetAfterAStepEmptiesTheWholeGridTheTextRowToo) {
  Type("szoveg", QStringLiteral("ABABAB"));
  Type("minta", QStringLiteral("BAB"));
  Click("lepesinit");
  Click("step");
  Click("reset");
  for (int col = 1; col <= 6; ++col) {
    EXPECT_EQ(window.State().Cell(1, col).Letter, "");
    EXPECT_EQ(Ink(1, col), kWhite) << col;
  }
  EXPECT_EQ(Ink(2, 2), kWhite);
  // The heading and the empty line under it stay: reset clears the grid but not the list.
  EXPECT_EQ(Lines("d").size(), 2);
}

// ---- Stepping back ----

struct StepBackCase {
  const char* name;
  std::vector<const char*> clicks;
  // In the order EnabledButtons uses, which unlike ControlsOf includes vissza and leaves out the
  // edits.
  std::string buttons;
};

class MatchingStepBack : public MatchingWindowTest, public ::testing::WithParamInterface<StepBackCase> {};

TEST_P(MatchingStepBack, VisszaIsEnabledWhileAStepOfTheRunCanBeUndone) {
  Type("szoveg", QStringLiteral("ABABAB"));
  Type("minta", QStringLiteral("BAB"));
  for (const char* button : GetParam().clicks) Click(button);
  EXPECT_EQ(EnabledButtons(window), GetParam().buttons);
}

// ABABAB and BAB take four comparisons, one at shift 0 and three at shift 1, and a fifth step to
// end. The macro spells the steps out because a braced list has no way to repeat an element.
#define FIVE_STEPS "step", "step", "step", "step", "step"

// With both steps undone vissza goes off, as lepesinit itself cannot be undone. A run ended by its
// own last step can still be taken back, while reset or a new lepesinit drops the history.
INSTANTIATE_TEST_SUITE_P(
    MatchingWindow, MatchingStepBack,
    ::testing::Values(
        StepBackCase{"Created", {}, "start stop folytat lepesinit reset"},
        StepBackCase{"SteppingBeforeAStep", {"lepesinit"}, "step reset"},
        StepBackCase{"SteppedOnce", {"lepesinit", "step"}, "step vissza reset"},
        StepBackCase{"BackToTheStart", {"lepesinit", "step", "step", "vissza", "vissza"}, "step reset"},
        StepBackCase{"FinishedOnItsOwn", {"lepesinit", FIVE_STEPS}, "start lepesinit vissza"},
        StepBackCase{"BackFromTheEnd", {"lepesinit", FIVE_STEPS, "vissza"}, "step vissza reset"},
        StepBackCase{"ResetFromStepping", {"lepesinit", "step", "reset"}, "start lepesinit"},
        StepBackCase{"StartedAgainAfterTheEnd", {"lepesinit", FIVE_STEPS, "lepesinit"}, "step reset"}),
    [](const ::testing::TestParamInfo<StepBackCase>& row) { return std::string(row.param.name); });

#undef FIVE_STEPS

TEST_F(MatchingWindowTest, VisszaUndoesTheEndingStepAndSteppingOnEndsTheSameWay) {
  Type("szoveg", QStringLiteral("ABABAB"));
  Type("minta", QStringLiteral("BAB"));
  Click("lepesinit");
  // These four steps make all the comparisons. The picture and lines taken after them are what
  // undoing the fifth step must bring back.
  for (int k = 0; k < 4; ++k) Click("step");
  const QImage lastComparison = window.Picture().copy();
  const QStringList linesBeforeTheEnd = Lines("d");
  Click("step");
  ASSERT_TRUE(window.State().Finished);
  const QImage ended = window.Picture().copy();
  const QStringList endLines = Lines("d");

  Click("vissza");
  EXPECT_FALSE(window.State().Finished);
  EXPECT_EQ(Lines("d"), linesBeforeTheEnd);
  EXPECT_EQ(window.Picture(), lastComparison);
  EXPECT_EQ(EnabledButtons(window), "step vissza reset");
  EXPECT_TRUE(Find<QLineEdit>("szoveg").isReadOnly());

  // The ending step made no comparison, so only this click undoes the fourth. The count falls to
  // 3, and the last letter of the pattern copy at shift 1, in row 3 and column 4, turns black
  // again.
  Click("vissza");
  EXPECT_EQ(window.State().Comparisons, 3);
  EXPECT_EQ(Ink(3, 4), kBlack);
  // Making the two undone steps again must give the same lines and pixels as the first time, so
  // undo has to restore the state the matcher works from and not only what is shown.
  Click("step");
  Click("step");
  EXPECT_EQ(Lines("d"), endLines);
  EXPECT_EQ(window.Picture(), ended);
  EXPECT_EQ(EnabledButtons(window), "start lepesinit vissza");
}

TEST_F(MatchingWindowTest, PastTheHistoryLimitVisszaGoesBackAsFarAsKeptAndSaysHowFar) {
  // Set before lepesinit, so the whole run is recorded under the small limit.
  window.SetHistoryLimit(768);
  // Among the As the pattern fails on its third letter at each shift. Twenty steps therefore reach
  // only shift 6, and the run does not end on its own.
  Type("szoveg", QStringLiteral("AAAAAAAAAAAAAAAAAAAAAB"));
  Type("minta", QStringLiteral("AAB"));
  Click("lepesinit");
  constexpr std::size_t kSteps = 20;
  // Entry k is what was shown after k steps, and entry 0 is the start. After k steps back the
  // match is entry kSteps - k, so the first vissza must give entry 19.
  std::vector<QImage> pictures{window.Picture().copy()};
  std::vector<QStringList> lines{Lines("d")};
  for (std::size_t k = 0; k < kSteps; ++k) {
    Click("step");
    pictures.push_back(window.Picture().copy());
    lines.push_back(Lines("d"));
  }
  const std::size_t kept = window.State().StepsKept();
  // Both bounds matter: with no step kept the loop below would check nothing, and with all twenty
  // kept the limit would not have been reached.
  ASSERT_GT(kept, 0U);
  ASSERT_LT(kept, kSteps);
  EXPECT_TRUE(Find("vissza").toolTip().startsWith(QStringLiteral("Legfeljebb %1 lépés vonható vissza, mert").arg(kept)));
  for (std::size_t k = 1; k <= kept; ++k) {
    ASSERT_TRUE(Find("vissza").isEnabled()) << "step back " << k;
    Click("vissza");
    EXPECT_EQ(window.Picture(), pictures[kSteps - k]);
    EXPECT_EQ(Lines("d"), lines[kSteps - k]);
  }
  // The run has earlier steps, but none of them is kept. The button goes off, and its hint changes
  // from the one with the number to the plain one.
  EXPECT_FALSE(Find("vissza").isEnabled());
  EXPECT_EQ(Find("vissza").toolTip(), QStringLiteral("Az utolsó lépés visszavonása (← vagy Backspace)"));
}

TEST_F(MatchingWindowTest, VisszaIsOffInATimedRunAndUndoesAStepOnceStopped) {
  Type("szoveg", QStringLiteral("AABAAAB"));
  Type("minta", QStringLiteral("AAAB"));
  TypeDelay(QStringLiteral("100"));
  Click("start");
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.State().Comparisons >= 2; }, 5000));
  EXPECT_FALSE(Find("vissza").isEnabled());
  Click("stop");
  // Read only after stop, as the timer may have made more comparisons since the wait ended.
  const int comparisons = window.State().Comparisons;
  EXPECT_EQ(EnabledButtons(window), "folytat vissza reset");
  Click("vissza");
  EXPECT_EQ(window.State().Comparisons, comparisons - 1);
  EXPECT_EQ(EnabledButtons(window), comparisons > 1 ? "folytat vissza reset" : "folytat reset");
  Click("folytat");
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.State().Finished; }, 20000));
  // Brute-Force takes 3, 2, 1 and 4 comparisons at shifts 0 to 3. The total is 10 although one was
  // undone and made again, so vissza has to take it off the count.
  EXPECT_EQ(Lines("d").last(), QStringLiteral("Az összehasonlítások száma: 10"));
}

TEST_F(MatchingWindowTest, EditingTheTextOrThePatternAfterARunLeavesNothingToUndo) {
  for (const char* edit : {"szoveg", "minta"}) {
    Type("szoveg", QStringLiteral("AB"));
    Type("minta", QStringLiteral("B"));
    Click("lepesinit");
    // Two comparisons and the ending step finish the search for B in AB, after which the edits can
    // be written again.
    for (int k = 0; k < 3; ++k) Click("step");
    ASSERT_TRUE(Find("vissza").isEnabled()) << edit;
    // One key is enough to drop the history, whose steps belong to the text and pattern as they
    // were.
    Keys(edit, QStringLiteral("A"));
    EXPECT_FALSE(Find("vissza").isEnabled()) << edit;
  }
  Keys("ABC", QStringLiteral("A"));
  EXPECT_FALSE(Find("vissza").isEnabled());
}

// ---- Failures ----

TEST_F(MatchingWindowTest, BoyerMooreWithAShortAlphabetKeepsThePictureAndTheIdleSet) {
  // A finished Brute-Force run leaves a picture on the sheet, against which the refused start
  // below is checked.
  Type("szoveg", QStringLiteral("AABC"));
  Type("minta", QStringLiteral("AB"));
  Click("lepesinit");
  for (int k = 0; k < 5; ++k) Click("step");
  ASSERT_EQ(ControlsOf(window), kIdle);
  const QImage before = window.Picture().copy();

  ChooseAlgorithm(2);
  // C is in the text but not in this alphabet, so the start is refused with a single message and
  // no run begins.
  Type("ABC", QStringLiteral("AB"));
  Click("start");
  ASSERT_EQ(platform.errors.size(), 1);
  EXPECT_EQ(platform.errors[0], QStringLiteral("Az ABC-nek egyedinek kell lennie, a szöveg és a minta "
                                               "csak ABC betükből állhat."));
  // The refused start has emptied the state and the list but has not redrawn the grid, so after
  // this error Picture does not mirror State.
  EXPECT_EQ(window.Picture(), before);
  EXPECT_EQ(ControlsOf(window), kIdle);
  EXPECT_TRUE(Lines("d").isEmpty());
  EXPECT_EQ(window.State().Cell(2, 1).Letter, "");

  // With C in the alphabet the same click starts the run, and the count of errors stays at the one
  // from before.
  Type("ABC", QStringLiteral("ABC"));
  Click("start");
  EXPECT_EQ(platform.errors.size(), 1);
  EXPECT_EQ(ControlsOf(window), kRunning);
  EXPECT_EQ(Lines("d").first(), QStringLiteral("Boyer-Moore"));
}

// ---- Typing ----

TEST_F(MatchingWindowTest, ACharacterWindows1250LacksIsRefusedTypedOrPastedAndTheUserIsTold) {
  Type("szoveg", QStringLiteral("ŐSZ"));
  // Windows-1250 has no byte for this letter, so the key leaves the text as it was and the status
  // bar names the letter and the encoding.
  Keys("szoveg", QStringLiteral("Ж"));
  EXPECT_EQ(Text("szoveg"), QStringLiteral("ŐSZ"));
  const QString note = window.statusBar()->currentMessage();
  EXPECT_TRUE(note.contains(QStringLiteral("„Ж”"))) << note.toStdString();
  EXPECT_TRUE(note.contains(QStringLiteral("Windows-1250"))) << note.toStdString();

  // insert hands over the whole text at once, as a paste does. One letter outside the encoding
  // refuses all of it, so A and B are not kept either.
  Find<QLineEdit>("minta").insert(QStringLiteral("AñB"));
  EXPECT_EQ(Text("minta"), QString());
  EXPECT_TRUE(window.statusBar()->currentMessage().contains(QStringLiteral("„ñ”")));
  Find<QLineEdit>("minta").insert(QStringLiteral("Ő€ű"));
  EXPECT_EQ(Text("minta"), QStringLiteral("Ő€ű"));

  // State keeps one Windows-1250 byte for each letter, so the three letters of the pattern must
  // arrive as exactly three bytes.
  Click("lepesinit");
  EXPECT_EQ(window.State().Text, "\xD5SZ");
  EXPECT_EQ(window.State().Pattern, "\xD5\x80\xFB");
  EXPECT_TRUE(platform.errors.isEmpty());
}

TEST_F(MatchingWindowTest, TheLimitsCountLettersAsTheStudentSeesThem) {
  // ő takes two bytes in UTF-8 but counts as one letter: 30 typed leave 22, and State holds 22
  // bytes, one for each grid column. The ninth letter of the pattern is dropped in the same way.
  Type("szoveg", QString(30, QChar(u'ő')));
  EXPECT_EQ(Text("szoveg"), QString(22, QChar(u'ő')));
  Type("minta", QStringLiteral("ÁRVÍZTŰRŐ"));
  EXPECT_EQ(Text("minta"), QStringLiteral("ÁRVÍZTŰR"));
  Click("lepesinit");
  EXPECT_EQ(window.State().Text, std::string(22, '\xF5'));
  EXPECT_EQ(window.State().Cell(1, 22).Letter, "\xF5");
  EXPECT_EQ(window.State().Cell(1, 23).Letter, "");
}

// ---- Files and help ----

TEST_F(MatchingWindowTest, PictureIsTheGridAsA600By600Bitmap) {
  Type("szoveg", QStringLiteral("AABC"));
  Type("minta", QStringLiteral("AB"));
  Click("lepesinit");
  Click("step");
  TempFolder folder;
  const auto file = folder / "racs.bmp";
  // No path in the answer plays a cancelled dialog, which must not leave a file behind.
  platform.Answer(std::nullopt);
  Choose("Rajzlapmentsekpknt1");
  EXPECT_FALSE(std::filesystem::exists(file));
  platform.Answer(file);
  Choose("Rajzlapmentsekpknt1");
  EXPECT_EQ(platform.filtersAsked.last(),
            QStringLiteral("PNG kép (*.png);;SVG rajz (*.svg);;PDF dokumentum (*.pdf);;Bitmaps (*.bmp) png"));
  // A BMP file opens with the letters BM, so the .bmp name gave a bitmap although PNG comes first
  // in the filter.
  EXPECT_EQ(ReadBytes(file).substr(0, 2), "BM");
  const QImage saved(QString::fromStdString(file.string()), "BMP");
  ASSERT_EQ(saved.size(), QSize(600, 600));
  // QImage compares formats as well as pixels, so the loaded image is converted before it is
  // compared.
  EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), window.Picture());
}

TEST_F(MatchingWindowTest, HelpOpensTheMatchingPageBesideTheProgram) {
  Choose("Sg1");
  EXPECT_TRUE(help.isVisible());
  // Only the end of the path is compared, as the folders above it depend on where the program
  // lies.
  EXPECT_TRUE(help.Browser().source().toLocalFile().endsWith(QStringLiteral("/sugo/minta.html")));
}

// ---- Pseudocode and "Tippelj!" ----

std::vector<std::string> Cp1250Lines(const QListWidget& list) {
  // Turns the shown text back into the encoding PseudocodeLines uses, so that the two can be
  // compared as plain strings.
  std::vector<std::string> lines;
  for (int row = 0; row < list.count(); ++row) lines.push_back(FromQString(list.item(row)->text()));
  return lines;
}

TEST_F(MatchingWindowTest, ThePseudocodeWindowFollowsStepVisszaResetAndTheAlgorithm) {
  window.show();
  Choose("Pszeudokd1");
  auto& code = Find<PseudocodeWindow>("pszeudokod");
  ASSERT_TRUE(code.isVisible());
  EXPECT_TRUE(code.isWindow());
  EXPECT_EQ(Cp1250Lines(*code.findChild<QListWidget*>()), illesztes::PseudocodeLines(TIllesztes::kBruteForce));
  EXPECT_TRUE(code.Highlighted().empty());

  // AABC and AB: compare (3, 4), mismatch and shift (3, 5), compare twice, the end (6).
  Type("szoveg", QStringLiteral("AABC"));
  Type("minta", QStringLiteral("AB"));
  Click("lepesinit");
  // Lines are marked as soon as the run is set up, before its first step, and they are the ones
  // State reports.
  EXPECT_EQ(code.Highlighted(), window.State().LastLines());
  EXPECT_FALSE(code.Highlighted().empty());
  const std::vector<std::vector<int32_t>> steps{{3, 4}, {3, 5}, {3, 4}, {3, 4}, {6}};
  for (const auto& lines : steps) {
    Click("step");
    EXPECT_EQ(code.Highlighted(), lines);
  }
  // The first click undoes the end and shows the lines of step 4. The second shows those of step
  // 3, which are the same and would prove nothing, so the next check waits for the third click and
  // the mismatch of step 2.
  Click("vissza");
  EXPECT_EQ(code.Highlighted(), (std::vector<int32_t>{3, 4}));
  Click("vissza");
  Click("vissza");
  EXPECT_EQ(code.Highlighted(), (std::vector<int32_t>{3, 5}));
  Click("reset");
  EXPECT_TRUE(code.Highlighted().empty());

  // Choosing another algorithm changes the listing at once, without a run being started.
  ChooseAlgorithm(TIllesztes::kKnuthMorrisPratt);
  EXPECT_EQ(Cp1250Lines(*code.findChild<QListWidget*>()),
            illesztes::PseudocodeLines(TIllesztes::kKnuthMorrisPratt));
  TypeDelay(QStringLiteral("20"));
  Click("start");
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.State().Finished; }, 20000));
  // A timed run has to move the marks as single steps do; at its end they are the one line State
  // reports.
  EXPECT_EQ(code.Highlighted(), window.State().LastLines());
  EXPECT_EQ(code.Highlighted().size(), 1u);
}

TEST_F(MatchingWindowTest, ThePseudocodeWindowOpensAgainWithItsWindowAndAfterARestart) {
  window.show();
  Choose("Pszeudokd1");
  auto& code = Find<PseudocodeWindow>("pszeudokod");
  // Closing the main window hides the code window too, but it still counts as open, so showing the
  // main window brings both back.
  window.close();
  EXPECT_FALSE(code.isVisible());
  window.show();
  EXPECT_TRUE(code.isVisible());
  {
    // A second window plays the restart. It shares no widgets with the first, so it can know that
    // the code window was open only from what was remembered outside them.
    Tmintaillesztok next(platform.AsPlatform(), help);
    next.show();
    EXPECT_TRUE(next.findChild<PseudocodeWindow*>(QStringLiteral("pszeudokod"))->isVisible());
  }
  // Closing the code window by itself is remembered as closed, unlike its closing along with the
  // main window.
  code.close();
  Tmintaillesztok closed(platform.AsPlatform(), help);
  closed.show();
  EXPECT_FALSE(closed.findChild<PseudocodeWindow*>(QStringLiteral("pszeudokod"))->isVisible());
}

TEST_F(MatchingWindowTest, TippeljAsksTheShiftBeforeAShiftingStepAndKeepsTheScore) {
  window.show();
  Type("szoveg", QStringLiteral("AAAB"));
  Type("minta", QStringLiteral("AB"));
  QTest::mouseClick(&Find<QCheckBox>("tippelj"), Qt::LeftButton);
  Click("lepesinit");
  EXPECT_EQ(Caption("tippek"), QStringLiteral("Helyes tippek: 0 / 0"));
  EXPECT_FALSE(Find("tippkerdes").isVisible());

  Click("step");  // A under A: no shift, nothing asked
  EXPECT_FALSE(Find("tippkerdes").isVisible());
  EXPECT_EQ(window.State().Comparisons, 1);

  Click("step");  // A under B fails: the next step shifts to 1
  // The click only raises the question and holds the step back: the count is still 1, and step
  // goes off while vissza and reset stay on.
  EXPECT_EQ(window.State().Comparisons, 1);
  EXPECT_TRUE(Find("tipp").isVisible());
  EXPECT_EQ(Caption("tippkerdes"), QStringLiteral("Mennyi lesz az új eltolás?"));
  EXPECT_EQ(EnabledButtons(window), "vissza reset");
  Keys("tipp", QStringLiteral("1"));
  QTest::keyClick(&Find("tipp"), Qt::Key_Return);
  // The answer releases the held step, which makes the failing comparison and moves the pattern to
  // shift 1 in one go.
  EXPECT_EQ(window.State().Comparisons, 2);
  EXPECT_EQ(window.State().Shift, 1);
  EXPECT_EQ(Caption("tippvalasz"), QStringLiteral("Helyes!"));
  EXPECT_EQ(Caption("tippek"), QStringLiteral("Helyes tippek: 1 / 1"));
  EXPECT_FALSE(Find("tipp").isVisible());
  EXPECT_EQ(EnabledButtons(window), "step vissza reset");

  // At shift 1 the A matches, and the step after it would fail on B, so the second click asks
  // again.
  Click("step");
  Click("step");
  Keys("tipp", QStringLiteral("x"));
  Click("tippkesz");  // only a shift can be typed; with none there is nothing to answer yet
  EXPECT_TRUE(Find("tipp").isVisible());
  EXPECT_EQ(window.State().Shift, 1);
  EXPECT_TRUE(platform.errors.isEmpty());
  // A wrong answer is scored and explained, yet the step goes ahead with the true shift, 2, and
  // not with the one typed.
  Keys("tipp", QStringLiteral("3"));
  Click("tippkesz");
  EXPECT_EQ(window.State().Shift, 2);
  EXPECT_EQ(Caption("tippvalasz"),
            QStringLiteral("Nem jó. Eltérés után a Brute-Force mindig eggyel jobbra tolja a mintát: az új eltolás 2."));
  EXPECT_EQ(Caption("tippek"), QStringLiteral("Helyes tippek: 1 / 2"));
  EXPECT_EQ(ClippedTexts(window), QStringList());

  while (!window.State().Finished) Click("step");
  // The pattern matches at shift 2, so no mismatch is left to ask about. Plain steps reach the
  // end, and the score stays as it was.
  EXPECT_EQ(Caption("tippek"), QStringLiteral("Helyes tippek: 1 / 2"));
  Click("lepesinit");
  EXPECT_EQ(Caption("tippek"), QStringLiteral("Helyes tippek: 0 / 0"));
  EXPECT_EQ(Caption("tippvalasz"), QString());
}

TEST_F(MatchingWindowTest, TippeljAsksNothingInATimedRunAndVisszaOrClearingItEndsTheQuestion) {
  window.show();
  Type("szoveg", QStringLiteral("AAAB"));
  Type("minta", QStringLiteral("AB"));
  auto& tippelj = Find<QCheckBox>("tippelj");
  QTest::mouseClick(&tippelj, Qt::LeftButton);
  TypeDelay(QStringLiteral("20"));
  Click("start");
  // The box is locked while the timer runs, and the mismatches at shifts 0 and 1 pass without a
  // question or a change in the score.
  EXPECT_FALSE(tippelj.isEnabled());
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.State().Finished; }, 20000));
  EXPECT_FALSE(Find("tippkerdes").isVisible());
  EXPECT_EQ(Caption("tippek"), QStringLiteral("Helyes tippek: 0 / 0"));

  Click("lepesinit");
  Click("step");
  Click("step");
  ASSERT_TRUE(Find("tippkerdes").isVisible());
  // The held step had not run, so vissza drops the question and undoes the step before it, which
  // leads back to the start with nothing more to undo.
  Click("vissza");
  EXPECT_FALSE(Find("tippkerdes").isVisible());
  EXPECT_EQ(EnabledButtons(window), "step reset");
  Click("step");
  Click("step");
  ASSERT_TRUE(Find("tippkerdes").isVisible());
  // Clearing the box drops the question without making the held step or scoring a guess. The next
  // click on step makes it and moves the pattern to shift 1.
  QTest::mouseClick(&tippelj, Qt::LeftButton);
  EXPECT_FALSE(Find("tippkerdes").isVisible());
  EXPECT_FALSE(Find("tippek").isVisible());
  Click("step");
  EXPECT_EQ(window.State().Shift, 1);
  EXPECT_EQ(Caption("tippek"), QStringLiteral("Helyes tippek: 0 / 0"));
}

// ---- "Táblák lépésenként" ----

TEST_F(MatchingWindowTest, TablakBuildsTheNextTableStepByStepAndTheGridAndPseudocodeFollow) {
  window.show();
  Choose("Pszeudokd1");
  auto& code = Find<PseudocodeWindow>("pszeudokod");
  auto& listing = *code.findChild<QListWidget*>();
  // The table phase has a listing of its own. The window must show it while the table is built and
  // change to the matcher's once the table is complete.
  const auto tableCode = NumberedPseudocodeLines(illesztes::TablePseudocode(TIllesztes::kKnuthMorrisPratt));
  Type("szoveg", QStringLiteral("AABAAAB"));
  Type("minta", QStringLiteral("AAAB"));
  ChooseAlgorithm(TIllesztes::kKnuthMorrisPratt);
  auto& tablak = Find<QCheckBox>("tablak");
  EXPECT_EQ(tablak.text(), QStringLiteral("Táblák lépésenként"));
  QTest::mouseClick(&tablak, Qt::LeftButton);
  ASSERT_TRUE(tablak.isChecked());

  Click("lepesinit");
  EXPECT_FALSE(tablak.isEnabled()) << "a run is on";
  EXPECT_EQ(Cp1250Lines(listing), tableCode);
  EXPECT_EQ(code.Highlighted(), (std::vector<int32_t>{1}));
  EXPECT_EQ(Ink(2, 4), kBlack) << "the pattern under the text";
  // Row 3 holds the table, and row 4 will hold a copy of the pattern set against itself. The first
  // entry, next[1] = 0, needs no comparison and is there from the start.
  EXPECT_EQ(window.State().Cell(3, 1).Letter, "0");

  Click("step");  // P[2] = P[1]: next[2] = 1
  EXPECT_EQ(window.State().Cell(3, 2).Letter, "1");
  EXPECT_EQ(Ink(3, 2), kBlue) << "the entry just written";
  EXPECT_EQ(Ink(2, 2), kBlue) << "the letters compared";
  EXPECT_EQ(Ink(4, 2), kBlue) << "the pattern against itself";
  EXPECT_EQ(window.State().Cell(4, 2).Letter, "A");
  EXPECT_EQ(code.Highlighted(), (std::vector<int32_t>{3, 4}));
  Click("step");  // next[3] = 2
  EXPECT_EQ(window.State().Cell(3, 3).Letter, "2");
  // Only the entry written last is blue; the one before it goes back to black.
  EXPECT_EQ(Ink(3, 2), kBlack);

  Click("step");  // the table is complete: the matcher starts
  EXPECT_EQ(Cp1250Lines(listing), illesztes::PseudocodeLines(TIllesztes::kKnuthMorrisPratt));
  EXPECT_EQ(code.Highlighted(), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(Ink(3, 1), kWhite) << "the table rows are emptied for the copies";
  // Three entries serve the four letters of the pattern, the first filled in at the start, so two
  // steps complete the table and the third already belongs to the matcher. Only then do the table
  // lines appear in the list.
  EXPECT_EQ(Lines("d"), (QStringList{QStringLiteral("Knuth-Morris-Pratt"), QString(),
                                     QStringLiteral("Next tömb tartalma: "), QStringLiteral("0,1,2,")}));

  Click("vissza");  // back into the table phase
  EXPECT_EQ(Cp1250Lines(listing), tableCode);
  EXPECT_EQ(window.State().Cell(3, 3).Letter, "2");
  EXPECT_EQ(Ink(3, 3), kBlue);
  EXPECT_EQ(Lines("d"), (QStringList{QStringLiteral("Knuth-Morris-Pratt"), QString()}));
  // The three steps back undo the matcher's start, then next[3], then next[2]. What lepesinit set
  // up, next[1] included, is beyond undo.
  Click("vissza");
  Click("vissza");
  EXPECT_EQ(window.State().Cell(3, 2).Letter, "");
  EXPECT_FALSE(Find("vissza").isEnabled()) << "the start is not undone";

  // "Tippelj!" asks for the entry the next step writes.
  QTest::mouseClick(&Find<QCheckBox>("tippelj"), Qt::LeftButton);
  // Ticked in the middle of a run, the box takes effect with the next step, which is held back
  // because it would write next[2].
  Click("step");
  ASSERT_TRUE(Find("tippkerdes").isVisible());
  EXPECT_EQ(Caption("tippkerdes"), QStringLiteral("Mennyi lesz a tábla következő eleme?"));
  Keys("tipp", QStringLiteral("1"));
  QTest::keyClick(&Find("tipp"), Qt::Key_Return);
  EXPECT_EQ(Caption("tippvalasz"), QStringLiteral("Helyes!"));
  EXPECT_EQ(window.State().Cell(3, 2).Letter, "1");
  Click("step");
  Keys("tipp", QStringLiteral("3"));
  Click("tippkesz");
  EXPECT_EQ(Caption("tippvalasz"),
            QStringLiteral("Nem jó. P[3] = P[2] = A, így next[3] = 2: a P[1..3] leghosszabb valódi eleje, amely a "
                           "vége is, 2 hosszú."));
  EXPECT_EQ(Caption("tippek"), QStringLiteral("Helyes tippek: 1 / 2"));
  // The table is complete by now, so the questions still to come are about the matcher's shifts.
  // Step is off while a question is open, so the loop has to answer to get on, and it reads
  // NextShift only when a question is shown.
  while (!window.State().Finished) {
    if (Find("tippkerdes").isVisible()) {
      Keys("tipp", QString::number(*window.State().NextShift()));
      Click("tippkesz");
    } else {
      Click("step");
    }
  }
  EXPECT_TRUE(tablak.isEnabled());
  EXPECT_TRUE(platform.errors.isEmpty()) << platform.errors.join('\n').toStdString();
}

TEST_F(MatchingWindowTest, TheResultsFileAndThePictureOfARunAreTheSameWithTablakTickedClearedOrNever) {
  window.show();
  Type("szoveg", QStringLiteral("ABCABBACAB"));
  Type("minta", QStringLiteral("BACAB"));
  Type("ABC", QStringLiteral("ABC"));
  TempFolder folder;
  const auto file = folder / "eredmeny.txt";
  auto& tablak = Find<QCheckBox>("tablak");
  // Steps a run to its end, saves the results and returns the bytes with the final picture. Every
  // save goes to the same file, so the bytes are read before the next run replaces them.
  const auto runAndSave = [&] {
    Click("lepesinit");
    while (!window.State().Finished) Click("step");
    platform.Answer(file);
    Choose("Tesztadatokmense1");
    return std::pair{ReadBytes(file), window.Picture().copy()};
  };
  // Brute-Force, item 0, is left out. The others run unticked, ticked and unticked again, so the
  // third run also shows that a table phase leaves nothing behind that would change a later run.
  for (const int algorithm : {1, 2, 3, 4}) {
    SCOPED_TRACE(algorithm);
    ChooseAlgorithm(algorithm);
    const auto never = runAndSave();
    QTest::mouseClick(&tablak, Qt::LeftButton);
    const auto ticked = runAndSave();
    QTest::mouseClick(&tablak, Qt::LeftButton);
    const auto cleared = runAndSave();
    EXPECT_EQ(ticked.first, never.first);
    EXPECT_EQ(cleared.first, never.first);
    EXPECT_TRUE(ticked.second == never.second);
    EXPECT_TRUE(cleared.second == never.second);
  }
  // The file holds the last Rabin-Karp run. The hashes listed for shifts 0 to 4 all differ from
  // the pattern's 3. The sixth hash comparison is at shift 5, where the pattern is found, and its
  // five letters are the five letter comparisons counted.
  EXPECT_EQ(ReadBytes(file),
            "Sz\xF6veg: ABCABBACAB\r\nMinta: BACAB\r\n\r\nRabin-Karp\r\n\r\nA minta hash-\xE9rt\xE9ke: 3\r\n"
            "Eltol\xE1s 0: hash 8\r\nEltol\xE1s 1: hash 8\r\nEltol\xE1s 2: hash 4\r\nEltol\xE1s 3: hash 6\r\n"
            "Eltol\xE1s 4: hash 2\r\nA hash-\xF6sszehasonl\xEDt\xE1sok sz\xE1ma: 6\r\n"
            "Az \xF6sszehasonl\xEDt\xE1sok sz\xE1ma: 5\r\n\r\n\r\n\r\n");
  EXPECT_TRUE(platform.errors.isEmpty()) << platform.errors.join('\n').toStdString();
}

}  // namespace
}  // namespace zendolo::ui::test_support
