#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <vector>

#include "graph_window_fixture.h"
#include "keys.h"
#include "matching_window_fixture.h"

namespace zendolo::ui::test_support {
namespace {

/// A key pressed after some clicks, and what the window shows then.
struct KeyCase {
  const char* name;
  std::vector<const char*> clicks;
  QKeyCombination key;
  std::string buttons;
  int steps;
};

std::string CaseName(const ::testing::TestParamInfo<KeyCase>& row) { return row.param.name; }

// ---- The pattern-matching window ----

/// Brute-Force on ABABAB and BAB, the timer stopped so only keys and clicks step.
class MatchingKeys : public MatchingWindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Activate(window));
    TypeDelay(QStringLiteral("0"));
    Type("szoveg", QStringLiteral("ABABAB"));
    Type("minta", QStringLiteral("BAB"));
  }
  int Steps() const { return window.State().Comparisons; }
};

class MatchingKeyTable : public MatchingKeys, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(MatchingKeyTable, AKeyDoesWhatItsButtonDoesInTheSetInForce) {
  for (const char* button : GetParam().clicks) Click(button);
  PressKey(window, GetParam().key);
  EXPECT_EQ(EnabledButtons(window), GetParam().buttons);
  EXPECT_EQ(Steps(), GetParam().steps);
  EXPECT_TRUE(platform.errors.isEmpty()) << platform.errors.join('\n').toStdString();
}

const std::string kIdle = "start lepesinit";
const std::string kRunning = "stop";
const std::string kStopped = "folytat reset";
const std::string kStepping = "step reset";
const std::string kSteppedOnce = "step vissza reset";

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

TEST_F(MatchingKeys, TheEditsKeepTheKeysThatTypeAndMoveTheCursor) {
  Click("reset");
  Find("szoveg").setFocus();
  for (int key : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Space, Qt::Key_Right, Qt::Key_Backspace}) {
    PressKey(window, Qt::Key(key));
  }
  EXPECT_EQ(Text("szoveg"), QStringLiteral("ABAB B"));
  EXPECT_EQ(EnabledButtons(window), kIdle);

  Click("lepesinit");
  Find("ABC").setFocus();
  for (int key : {Qt::Key_A, Qt::Key_Space, Qt::Key_B, Qt::Key_Left, Qt::Key_Backspace, Qt::Key_Right}) {
    PressKey(window, Qt::Key(key));
  }
  EXPECT_EQ(Text("ABC"), QStringLiteral("ab"));
  EXPECT_EQ(Steps(), 0);

  auto& delay = Find<QComboBox>("kesleltetes");
  delay.setFocus();
  delay.lineEdit()->setText(QStringLiteral("500"));
  for (int key : {Qt::Key_Left, Qt::Key_Backspace, Qt::Key_Return}) PressKey(window, Qt::Key(key));
  EXPECT_EQ(delay.currentText(), QStringLiteral("50"));
  EXPECT_EQ(Steps(), 0);
  EXPECT_EQ(EnabledButtons(window), kStepping);
}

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
  Find("minta").setFocus();
  PressKey(window, Qt::Key_F1);
  EXPECT_TRUE(help.isVisible());
  EXPECT_TRUE(help.Browser().source().toLocalFile().endsWith(QStringLiteral("/sugo/minta.html")));
}

}  // namespace
}  // namespace zendolo::ui::test_support
