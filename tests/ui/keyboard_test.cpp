/*
 * Checks that keys drive the pattern-matching and graph windows as their buttons do. Each fixture
 * activates its window, sets the delay to 0 so that no timer steps the run, and enters a small
 * example; tables of KeyCase rows then click some buttons, press one key and compare the enabled
 * buttons and the step count. Other tests cover who gets a key when an edit has the focus, the
 * menu shortcuts and the tooltips. Typed tests at the end run the same checks on both windows.
 */
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <algorithm>
#include <filesystem>
#include <vector>

#include "graph_window_fixture.h"
#include "keys.h"
#include "matching_window_fixture.h"

namespace zendolo::ui::test_support {
namespace {

/// A key pressed after some clicks, and what the window shows then.
struct KeyCase {
  // Becomes part of the test's name, so it must be unique within its table and hold only letters,
  // digits and underscores.
  const char* name;
  // Object names of buttons, clicked in this order before the key; empty means the key meets the
  // window as SetUp left it.
  std::vector<const char*> clicks;
  QKeyCombination key;
  // The enabled buttons' names, separated by spaces. They are compared as one string, so the order
  // counts too.
  std::string buttons;
  int steps;
};

std::string CaseName(const ::testing::TestParamInfo<KeyCase>& row) { return row.param.name; }

// ---- The pattern-matching window ----

/// Brute-Force on ABABAB and BAB, the timer stopped so only keys and clicks step.
class MatchingKeys : public MatchingWindowTest {
 protected:
  // The window has to be active to receive keys. A failed assertion here ends the test before its
  // body runs.
  void SetUp() override {
    ASSERT_TRUE(Activate(window));
    TypeDelay(QStringLiteral("0"));
    Type("szoveg", QStringLiteral("ABABAB"));
    Type("minta", QStringLiteral("BAB"));
  }
  // One step makes one comparison, so the comparison count serves as the step count and goes down
  // again when a step is undone.
  int Steps() const { return window.State().Comparisons; }
};

class MatchingKeyTable : public MatchingKeys, public ::testing::WithParamInterface<KeyCase> {};

// The error check at the end matters for rows where the key should do nothing: a refused action
// that reported an error would leave buttons and steps as expected.
TEST_P(MatchingKeyTable, AKeyDoesWhatItsButtonDoesInTheSetInForce) {
  for (const char* button : GetParam().clicks) Click(button);
  PressKey(window, GetParam().key);
  EXPECT_EQ(EnabledButtons(window), GetParam().buttons);
  EXPECT_EQ(Steps(), GetParam().steps);
  EXPECT_TRUE(platform.errors.isEmpty()) << platform.errors.join('\n').toStdString();
}

// The button sets tell the states apart: idle, timed run going, timed run stopped, step run with
// nothing to undo, and step run with a step to undo.
const std::string kIdle = "start lepesinit";
const std::string kRunning = "stop";
const std::string kStopped = "folytat reset";
const std::string kStepping = "step reset";
const std::string kSteppedOnce = "step vissza reset";

// Timed rows expect 0 steps because the delay of 0 keeps the timer from stepping. LeftStepsBack
// makes two steps and undoes one, which leaves 1 and the undo button still enabled;
// BackspaceStepsBack undoes its only step, so that button goes off again. Rows that begin idle
// click reset first.
INSTANTIATE_TEST_SUITE_P(
    MatchingWindow, MatchingKeyTable,
    ::testing::Values(
        KeyCase{"SpaceSteps", {"lepesinit"}, Qt::Key_Space, kSteppedOnce, 1},
        KeyCase{"RightSteps", {"lepesinit"}, Qt::Key_Right, kSteppedOnce, 1},
        KeyCase{"SpaceStopsATimedRun", {"start"}, Qt::Key_Space, kStopped, 0},
        KeyCase{"RightGoesOnWithAStoppedRun", {"start", "stop"}, Qt::Key_Right, kRunning, 0},
        KeyCase{"SpaceDoesNothingIdle", {"reset"}, Qt::Key_Space, kIdle, 0},
        KeyCase{"LeftStepsBack", {"lepesinit", "step", "step"}, Qt::Key_Left, kSteppedOnce, 1},
        KeyCase{"BackspaceStepsBack", {"lepesinit", "step"}, Qt::Key_Backspace, kStepping, 0},
        KeyCase{"LeftDoesNothingWithNoStepToUndo", {"lepesinit"}, Qt::Key_Left, kStepping, 0},
        KeyCase{"EnterStartsSteppingFromIdle", {"reset"}, Qt::Key_Return, kStepping, 0},
        KeyCase{"KeypadEnterStartsSteppingFromIdle", {"reset"}, Qt::KeypadModifier | Qt::Key_Enter, kStepping, 0},
        KeyCase{"EnterDoesNothingWhileStepping", {"lepesinit", "step"}, Qt::Key_Return, kSteppedOnce, 1},
        KeyCase{"CtrlEnterStartsATimedRun", {"reset"}, Qt::CTRL | Qt::Key_Return, kRunning, 0},
        KeyCase{"CtrlEnterDoesNothingWhileStepping", {"lepesinit", "step"}, Qt::CTRL | Qt::Key_Return,
                kSteppedOnce, 1},
        KeyCase{"EscapeStopsATimedRun", {"start"}, Qt::Key_Escape, kStopped, 0},
        KeyCase{"EscapeDoesNothingWhileStepping", {"lepesinit"}, Qt::Key_Escape, kStepping, 0},
        KeyCase{"CtrlRResetsAStoppedRun", {"start", "stop"}, Qt::CTRL | Qt::Key_R, kIdle, 0},
        KeyCase{"CtrlRDoesNothingWhileRunning", {"start"}, Qt::CTRL | Qt::Key_R, kRunning, 0}),
    CaseName);

// Covers three edits that can be typed in: the text while idle, then ABC and the delay during a
// step run, when the same keys would otherwise step or undo.
TEST_F(MatchingKeys, TheEditsKeepTheKeysThatTypeAndMoveTheCursor) {
  Click("reset");
  Find("szoveg").setFocus();
  // From the end of ABABAB, two Lefts put the cursor after ABAB, Space gives "ABAB AB", Right
  // passes the A and Backspace deletes it, leaving "ABAB B".
  for (int key : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Space, Qt::Key_Right, Qt::Key_Backspace}) {
    PressKey(window, Qt::Key(key));
  }
  EXPECT_EQ(Text("szoveg"), QStringLiteral("ABAB B"));
  EXPECT_EQ(EnabledButtons(window), kIdle);

  Click("lepesinit");
  Find("ABC").setFocus();
  // Typing gives "a b"; Left and Backspace remove the space, and the last Right only moves the
  // cursor. Had the window taken Space or Right, the step count would not be 0.
  for (int key : {Qt::Key_A, Qt::Key_Space, Qt::Key_B, Qt::Key_Left, Qt::Key_Backspace, Qt::Key_Right}) {
    PressKey(window, Qt::Key(key));
  }
  EXPECT_EQ(Text("ABC"), QStringLiteral("ab"));
  EXPECT_EQ(Steps(), 0);

  auto& delay = Find<QComboBox>("kesleltetes");
  delay.setFocus();
  delay.lineEdit()->setText(QStringLiteral("500"));
  // Left puts the cursor before the last 0 of 500 and Backspace deletes the one before it, leaving
  // 50. Return must not disturb the step run either.
  for (int key : {Qt::Key_Left, Qt::Key_Backspace, Qt::Key_Return}) PressKey(window, Qt::Key(key));
  EXPECT_EQ(delay.currentText(), QStringLiteral("50"));
  EXPECT_EQ(Steps(), 0);
  EXPECT_EQ(EnabledButtons(window), kStepping);
}

// The text cannot be edited during a run, so even with the focus in it Space and Right make two
// steps and Backspace undoes one instead of deleting a letter.
TEST_F(MatchingKeys, AReadOnlyEditLeavesTheKeysToTheWindow) {
  Click("lepesinit");
  Find("szoveg").setFocus();
  PressKey(window, Qt::Key_Space);
  PressKey(window, Qt::Key_Right);
  EXPECT_EQ(Steps(), 2);
  PressKey(window, Qt::Key_Backspace);
  EXPECT_EQ(Steps(), 1);
  EXPECT_EQ(Text("szoveg"), QStringLiteral("ABABAB"));
}

// ABC still takes typing during a step run when it has the focus, as the test of the edits shows.
// Space can therefore step here only if Enter also took the keys away from the edit; the empty
// text confirms that no space was typed.
TEST_F(MatchingKeys, EnterInAnEditStartsTheRunAndTheKeysThenStepIt) {
  Find("ABC").setFocus();
  PressKey(window, Qt::Key_Return);
  EXPECT_EQ(EnabledButtons(window), kStepping);
  PressKey(window, Qt::Key_Space);
  EXPECT_EQ(Steps(), 1);
  EXPECT_EQ(Text("ABC"), QString());
}

TEST_F(MatchingKeys, F1OpensTheMatchingHelpPageFromAnEdit) {
  EXPECT_EQ(Find<QAction>("Sg1").shortcut(), QKeySequence(Qt::Key_F1));
  EXPECT_EQ(Find<QMenu>("Men1").title(), QStringLiteral("&Menü"));
  // The focus is in an edit on purpose: the shortcut has to work from there too.
  Find("minta").setFocus();
  PressKey(window, Qt::Key_F1);
  EXPECT_TRUE(help.isVisible());
  EXPECT_TRUE(help.Browser().source().toLocalFile().endsWith(QStringLiteral("/sugo/minta.html")));
}

// ---- The graph window ----

/// Breadth-first search from vertex 1 of three, the timer stopped so only keys
/// and clicks step.
class GraphKeys : public GraphWindowTest {
 protected:
  // The graph is drawn after the delay is set and the window is active; every test of this fixture
  // starts from these three vertices with no run started.
  void SetUp() override {
    ASSERT_TRUE(Activate(window));
    TypeDelay(QStringLiteral("0"));
    DrawThreeVertices();
  }
  /// The rows of d after the start's five.
  int Steps() { return std::max(0, static_cast<int>(Lines("d").size()) - 5); }
};

class GraphKeyTable : public GraphKeys, public ::testing::WithParamInterface<KeyCase> {};

// Same procedure as for the matching window, but steps are counted from the rows of d, so a step
// that adds no row does not show in the count.
TEST_P(GraphKeyTable, AKeyDoesWhatItsButtonDoesInTheSetInForce) {
  for (const char* button : GetParam().clicks) Click(button);
  PressKey(window, GetParam().key);
  EXPECT_EQ(EnabledButtons(window), GetParam().buttons);
  EXPECT_EQ(Steps(), GetParam().steps);
  EXPECT_TRUE(platform.errors.isEmpty()) << platform.errors.join('\n').toStdString();
}

// With three vertices the fourth step ends the run without adding a row of d, hence 3 steps after
// three clicks and a key. The undo button stays enabled at the end, and Backspace from there
// returns to the running set with the same 3 rows. Unlike in the matching table, rows that begin
// idle need no reset click.
INSTANTIATE_TEST_SUITE_P(
    GraphWindow, GraphKeyTable,
    ::testing::Values(
        KeyCase{"SpaceSteps", {"lepesinit"}, Qt::Key_Space, kSteppedOnce, 1},
        KeyCase{"RightSteps", {"lepesinit"}, Qt::Key_Right, kSteppedOnce, 1},
        KeyCase{"SpaceStopsATimedRun", {"start"}, Qt::Key_Space, kStopped, 0},
        KeyCase{"RightGoesOnWithAStoppedRun", {"start", "stop"}, Qt::Key_Right, kRunning, 0},
        KeyCase{"SpaceDoesNothingIdle", {}, Qt::Key_Space, kIdle, 0},
        KeyCase{"RightEndsTheRunWithItsLastStep", {"lepesinit", "step", "step", "step"}, Qt::Key_Right,
                "start lepesinit vissza", 3},
        KeyCase{"LeftStepsBack", {"lepesinit", "step", "step"}, Qt::Key_Left, kSteppedOnce, 1},
        KeyCase{"BackspaceStepsBackIntoTheRunFromItsEnd", {"lepesinit", "step", "step", "step", "step"},
                Qt::Key_Backspace, kSteppedOnce, 3},
        KeyCase{"LeftDoesNothingWithNoStepToUndo", {"lepesinit"}, Qt::Key_Left, kStepping, 0},
        KeyCase{"BackspaceDoesNothingIdle", {}, Qt::Key_Backspace, kIdle, 0},
        KeyCase{"EnterStartsSteppingFromIdle", {}, Qt::Key_Return, kStepping, 0},
        KeyCase{"EnterDoesNothingWhileStepping", {"lepesinit", "step"}, Qt::Key_Return, kSteppedOnce, 1},
        KeyCase{"CtrlEnterStartsATimedRun", {}, Qt::CTRL | Qt::Key_Return, kRunning, 0},
        KeyCase{"CtrlEnterDoesNothingWhileStopped", {"start", "stop"}, Qt::CTRL | Qt::Key_Return, kStopped, 0},
        KeyCase{"EscapeStopsATimedRun", {"start"}, Qt::Key_Escape, kStopped, 0},
        KeyCase{"EscapeDoesNothingIdle", {}, Qt::Key_Escape, kIdle, 0},
        KeyCase{"CtrlRResetsAStepRun", {"lepesinit", "step"}, Qt::CTRL | Qt::Key_R, kIdle, 0},
        KeyCase{"CtrlRDoesNothingWhileRunning", {"start"}, Qt::CTRL | Qt::Key_R, kRunning, 0}),
    CaseName);

TEST_F(GraphKeys, TheWeightAndDelayEditsTypeWhileReadOnlyEditsLeaveTheKeysToTheWindow) {
  Click("lepesinit");
  auto& weight = Find<QLineEdit>("kovelsuly");
  weight.setFocus();
  weight.setText(QStringLiteral("12"));
  // From "12", Left goes between the digits, Space gives "1 2", Right goes to the end and
  // Backspace deletes the 2, leaving "1 " with its space.
  for (int key : {Qt::Key_Left, Qt::Key_Space, Qt::Key_Right, Qt::Key_Backspace}) PressKey(window, Qt::Key(key));
  EXPECT_EQ(weight.text(), QStringLiteral("1 "));
  EXPECT_EQ(Steps(), 0);

  auto& delay = Find<QComboBox>("kesleltetes");
  delay.setFocus();
  delay.lineEdit()->setText(QStringLiteral("900"));
  // As in the matching window: 900 loses its middle 0 and becomes 90, and Return changes nothing
  // in the run.
  for (int key : {Qt::Key_Left, Qt::Key_Backspace, Qt::Key_Return}) PressKey(window, Qt::Key(key));
  EXPECT_EQ(delay.currentText(), QStringLiteral("90"));
  EXPECT_EQ(Steps(), 0);

  // One Right from each read-only edit makes the two steps expected below.
  for (const char* readOnly : {"kovel", "sor"}) {
    Find(readOnly).setFocus();
    PressKey(window, Qt::Key_Right);
  }
  EXPECT_EQ(Steps(), 2);
  PressKey(window, Qt::Key_Left);
  EXPECT_EQ(Steps(), 1);
}

// The weight edit also takes Space as text while it has the focus, so the step and the empty text
// together show that Enter gave the keys back to the window.
TEST_F(GraphKeys, EnterInTheWeightEditStartsTheRunAndSpaceThenStepsIt) {
  Find("kovelsuly").setFocus();
  PressKey(window, Qt::Key_Return);
  EXPECT_EQ(EnabledButtons(window), kStepping);
  PressKey(window, Qt::Key_Space);
  EXPECT_EQ(Steps(), 1);
  EXPECT_EQ(Text("kovelsuly"), QString());
}

TEST_F(GraphKeys, TheMenuKeysWorkFromAnEditAndShowInTheMenu) {
  const struct {
    const char* item;
    QKeySequence keys;
  } items[] = {{"Irnytott1", Qt::CTRL | Qt::Key_N},
               {"Megnyit1", Qt::CTRL | Qt::Key_O},
               {"Grfmentse1", Qt::CTRL | Qt::Key_S},
               {"Sg1", QKeySequence(Qt::Key_F1)}};
  for (const auto& i : items) EXPECT_EQ(Find<QAction>(i.item).shortcut(), i.keys) << i.item;
  EXPECT_EQ(Find<QMenu>("File1").title(), QStringLiteral("&Menü"));

  TempFolder folder;
  Find("kovelsuly").setFocus();
  // The answer to the file dialog has to be in place before the key is pressed, since the key
  // itself opens the dialog.
  platform.Answer(folder / "g.grf");
  PressKey(window, Qt::CTRL | Qt::Key_S);
  EXPECT_TRUE(std::filesystem::exists(folder / "g.grf"));

  // Switching to an undirected graph first gives Ctrl+N something to change; otherwise the check
  // for a directed graph could pass without it.
  Choose("Irnytatlan1");
  Find("kovelsuly").setFocus();
  PressKey(window, Qt::CTRL | Qt::Key_N);
  EXPECT_FALSE(window.Graph().IsUndirected());

  // Opens the file saved above, so the three vertices come from a full round trip through Ctrl+S
  // and Ctrl+O.
  platform.Answer(folder / "g.grf");
  PressKey(window, Qt::CTRL | Qt::Key_O);
  EXPECT_EQ(window.Graph().VertexCount(), 3);

  PressKey(window, Qt::Key_F1);
  EXPECT_TRUE(help.isVisible());
  EXPECT_TRUE(help.Browser().source().toLocalFile().endsWith(QStringLiteral("/sugo/graf.html")));
  EXPECT_TRUE(platform.errors.isEmpty()) << platform.errors.join('\n').toStdString();
}

// ---- Both windows ----

template <class Fixture>
class BothWindowsKeys : public Fixture {};

using KeyWindows = ::testing::Types<GraphKeys, MatchingKeys>;
// Each test below runs once per fixture. The base class depends on the type parameter, so
// inherited members need this->, and member templates need the word template as well.
TYPED_TEST_SUITE(BothWindowsKeys, KeyWindows);

// The combo box has the focus when Enter is pressed, yet the key must start the run. Right must
// then step it without moving the choice, which the last text comparison checks.
TYPED_TEST(BothWindowsKeys, EnterStartsSteppingAfterAnAlgorithmIsChosenWithTheMouse) {
  auto& algorithms = this->template Find<QComboBox>("algvalaszt");
  algorithms.setFocus();
  ClickItem(algorithms, 1);
  ASSERT_EQ(algorithms.currentIndex(), 1);
  PressKey(this->window, Qt::Key_Return);
  EXPECT_EQ(EnabledButtons(this->window), kStepping);
  PressKey(this->window, Qt::Key_Right);
  EXPECT_EQ(EnabledButtons(this->window), kSteppedOnce);
  EXPECT_EQ(algorithms.currentText(), algorithms.itemText(1));
  EXPECT_TRUE(this->platform.errors.isEmpty()) << this->platform.errors.join('\n').toStdString();
}

// Setting the line edit's text does not choose an item by itself; the choice is expected once the
// focus leaves. Handling it must not pull the focus away from the edit the user went to.
TYPED_TEST(BothWindowsKeys, AnAlgorithmTypedInAndLeftForAnotherEditLeavesTheFocusThere) {
  auto& algorithms = this->template Find<QComboBox>("algvalaszt");
  algorithms.setFocus();
  algorithms.lineEdit()->setText(algorithms.itemText(2));
  QWidget& delay = this->Find("kesleltetes");
  delay.setFocus();
  EXPECT_EQ(algorithms.currentIndex(), 2);
  EXPECT_TRUE(delay.hasFocus());
}

// The delay edit would take Space as text, so the test needs the click to move the focus. The step
// shows that the window got the key, and the unchanged "0" that the edit did not.
TYPED_TEST(BothWindowsKeys, AClickOnTheDrawingTakesTheKeysFromAnEdit) {
  this->Click("lepesinit");
  auto& delay = this->template Find<QComboBox>("kesleltetes");
  delay.setFocus();
  QWidget& drawing = this->Find("Image1");
  // Eight pixels in from the bottom right corner, so the click stays inside the drawing whatever
  // its size.
  QTest::mouseClick(&drawing, Qt::LeftButton, {}, QPoint(drawing.width() - 8, drawing.height() - 8));
  EXPECT_EQ(QApplication::focusWidget(), &drawing);
  PressKey(this->window, Qt::Key_Space);
  EXPECT_EQ(EnabledButtons(this->window), kSteppedOnce);
  EXPECT_EQ(delay.currentText(), QStringLiteral("0"));
}

// Both windows are built directly, without a fixture, and share one platform and one help window,
// which are declared first and so destroyed last.
TEST(AnimationWindows, EveryButtonTellsItsKeysInItsTooltip) {
  ScriptedPlatform platform;
  TForm2 help;
  TForm1 graph(platform.AsPlatform(), help);
  Tmintaillesztok matching(platform.AsPlatform(), help);
  const struct {
    const char* button;
    const char* keys;
  } buttons[] = {{"start", "(Ctrl+Enter)"},      {"stop", "(Esc, Szóköz vagy →)"},
                 {"folytat", "(Szóköz vagy →)"}, {"lepesinit", "(Enter)"},
                 {"step", "(Szóköz vagy →)"},    {"vissza", "(← vagy Backspace)"},
                 {"reset", "(Ctrl+R)"}};
  for (const QWidget* window : {static_cast<QWidget*>(&graph), static_cast<QWidget*>(&matching)}) {
    for (const auto& b : buttons) {
      const QString tip = window->findChild<QWidget*>(QString::fromLatin1(b.button))->toolTip();
      // Only the end is compared, so the wording before the keys is free to change. The expected
      // keys contain accents and arrows and are read as UTF-8.
      EXPECT_TRUE(tip.endsWith(QString::fromUtf8(b.keys))) << b.button << ": " << tip.toStdString();
    }
  }
}

}  // namespace
}  // namespace zendolo::ui::test_support
