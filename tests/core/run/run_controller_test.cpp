/*
 * Drives a RunController with a fake step machine and a fake timer, so a test decides when a tick
 * comes and how long a run is. Most tests call Reach, which builds a new controller and brings it
 * to a chosen state through its public actions; they then apply an action and compare the state,
 * the enabled controls, the step count or the score. The machine and the timer live as long as the
 * test, so what is set on them carries over to later calls of Reach. The key mapping is tested
 * apart, on sets of controls alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fake_run.h"
#include "run/run_controller.h"
#include "text/convert.h"
#include "text/cp1250.h"
#include "text/errors.h"

namespace zendolo::test_support {
namespace {

/// Where a row of the table starts: a state, reached as a student reaches it.
enum class From { kCreated, kIdle, kFinished, kRunning, kStopped, kStepping, kAsking };

const char* Name(From from) {
  // The names stand in the order of From, because the enum's value is the index; a new state needs
  // its name at the same place.
  constexpr const char* kNames[] = {"created", "idle", "finished", "running", "stopped", "stepping", "asking"};
  return kNames[static_cast<int>(from)];
}

// Holds one machine, one timer and the controller under test, which each call of Reach replaces.
class RunControllerTest : public ::testing::Test {
 protected:
  /// A controller brought to that state, with "Tippelj!" ticked; every run
  /// state but a fresh one has a step to undo.
  RunController& Reach(From from) {
    // emplace destroys the previous controller, so a reference from an earlier Reach must not be
    // kept for the old one. Created and idle differ only in the state passed here.
    controller.emplace(machine, timer, from == From::kCreated ? RunState::kCreated : RunState::kIdle);
    controller->SetGuessing(true);
    switch (from) {
      case From::kCreated:
      case From::kIdle:
        break;
      case From::kFinished:
        controller->Start();
        // The run is ticked through all its steps, so the controller itself goes idle, with the
        // steps still there to undo.
        for (int k = 0; k < machine.steps; ++k) controller->Tick();
        break;
      case From::kRunning:
        controller->Start();
        controller->Tick();
        break;
      case From::kStopped:
        controller->Start();
        controller->Tick();
        controller->Stop();
        break;
      case From::kStepping:
        controller->StartStepByStep();
        // Guessing is off for this one step; with it on, Step would put a question and leave the
        // run without a step made. It is ticked again afterwards, as in the other states.
        controller->SetGuessing(false);
        controller->Step();
        controller->SetGuessing(true);
        break;
      case From::kAsking:
        controller->StartStepByStep();
        controller->SetGuessing(false);
        controller->Step();
        controller->SetGuessing(true);
        // With guessing on again, this second Step asks instead of stepping, so the state is
        // reached with one step made and the second one pending.
        controller->Step();
        break;
    }
    return *controller;
  }

  // The controller is given both fakes and sees later changes to them, so they are declared before
  // it and destroyed after it.
  FakeMachine machine;
  FakeTimer timer;
  std::optional<RunController> controller;
};

TEST_F(RunControllerTest, EachStateEnablesWhatBothWindowsEnabled) {
  // The sets both windows applied before the run layer, with a step to undo
  // and an algorithm that asks; a standing question disables "Step" alone.
  //                            alg    start  stop   folyt  lepes  step   vissza reset  tipp   edit
  const RunControls created{true, true, true, true, true, false, false, true, true, true};
  const RunControls idle{true, true, false, false, true, false, true, false, true, true};
  const RunControls running{false, false, true, false, false, false, false, false, false, false};
  const RunControls stopped{false, false, false, true, false, false, true, true, false, false};
  const RunControls stepping{false, false, false, false, false, true, true, true, true, false};
  // Copied from stepping with one field changed, so the two sets cannot drift apart.
  RunControls asking = stepping;
  asking.step = false;
  // The fresh idle state has no row: it has nothing to undo, so its vissza is off and the idle
  // set, taken from a finished run, would not match.
  const struct {
    From from;
    RunState state;
    RunControls controls;
  } rows[] = {
      {From::kCreated, RunState::kCreated, created}, {From::kFinished, RunState::kIdle, idle},
      {From::kRunning, RunState::kRunning, running}, {From::kStopped, RunState::kStopped, stopped},
      {From::kStepping, RunState::kStepping, stepping}, {From::kAsking, RunState::kAsking, asking},
  };
  for (const auto& row : rows) {
    const RunController& c = Reach(row.from);
    EXPECT_EQ(c.State(), row.state) << Name(row.from);
    EXPECT_EQ(c.Controls(), row.controls) << Name(row.from);
  }
}

// Checks the two controls that depend on the machine as well as on the state: vissza on a step to
// undo, tippelj on the kind of question the algorithm asks.
TEST_F(RunControllerTest, VisszaNeedsAStepToUndoAndTippeljAnAlgorithmThatAsks) {
  EXPECT_FALSE(Reach(From::kIdle).Controls().vissza) << "before any run";
  EXPECT_TRUE(Reach(From::kIdle).Controls().tippelj);
  // Set before the next Reach and kept by the machine, so both controllers built below meet an
  // algorithm without questions.
  machine.asks = QuestionKind::kNone;
  EXPECT_FALSE(Reach(From::kIdle).Controls().tippelj) << "Bellman-Ford and Floyd ask nothing";
  EXPECT_FALSE(Reach(From::kStepping).Controls().tippelj);
  EXPECT_FALSE(controller->QuestionLines().answerAndScore) << "ticked, but nothing to ask";
  // Changed under a controller that already exists: the lines must follow the machine's present
  // answer, not one remembered from when the run began.
  machine.asks = QuestionKind::kVertex;
  EXPECT_TRUE(controller->QuestionLines().answerAndScore) << "another algorithm chosen";
  // Reach made exactly one step here, so one StepBack empties the history; the state stays
  // stepping, which is why step is still enabled.
  Reach(From::kStepping).StepBack();
  EXPECT_FALSE(controller->Controls().vissza) << "the first step undone";
  EXPECT_TRUE(controller->Controls().step);
}

/// What an action does.
using Action = std::function<void(RunController&)>;

// Applies ten actions in seven starting states and compares the state each ends in. For example,
// Step from stepping gives asking, since guessing is ticked, while Step from stopped leaves
// stopped.
TEST_F(RunControllerTest, TransitionsOfEveryActionFromEveryState) {
  const Action start = [](RunController& c) { c.Start(); };
  const Action stepByStep = [](RunController& c) { c.StartStepByStep(); };
  const Action stop = [](RunController& c) { c.Stop(); };
  const Action folytat = [](RunController& c) { c.Folytat(); };
  const Action step = [](RunController& c) { c.Step(); };
  const Action back = [](RunController& c) { c.StepBack(); };
  const Action reset = [](RunController& c) { c.Reset(); };
  const Action tick = [](RunController& c) { c.Tick(); };
  const Action untick = [](RunController& c) { c.SetGuessing(false); };
  const Action ended = [](RunController& c) { c.RunEnded(); };
  using S = RunState;
  // act refers to the named actions above, which live until the test ends; a lambda written
  // straight into a row would make a temporary instead. The seven states are the expected results,
  // in the order of From.
  const struct {
    const char* action;
    const Action& act;
    S created, idle, finished, running, stopped, stepping, asking;
  } rows[] = {
      // A disabled control does nothing.
      {"Start", start, S::kRunning, S::kRunning, S::kRunning, S::kRunning, S::kStopped, S::kStepping, S::kAsking},
      {"Lépésenként", stepByStep, S::kStepping, S::kStepping, S::kStepping, S::kRunning, S::kStopped, S::kStepping,
       S::kAsking},
      {"Stop", stop, S::kStopped, S::kIdle, S::kIdle, S::kStopped, S::kStopped, S::kStepping, S::kAsking},
      {"Folytat", folytat, S::kRunning, S::kIdle, S::kIdle, S::kRunning, S::kRunning, S::kStepping, S::kAsking},
      // "Tippelj!" is ticked: Step asks before a step that picks.
      {"Step", step, S::kCreated, S::kIdle, S::kIdle, S::kRunning, S::kStopped, S::kAsking, S::kAsking},
      // Vissza after the ending step steps the run by hand again; a question standing ends.
      {"Vissza", back, S::kCreated, S::kIdle, S::kStepping, S::kRunning, S::kStopped, S::kStepping, S::kStepping},
      {"Reset", reset, S::kIdle, S::kIdle, S::kIdle, S::kRunning, S::kIdle, S::kIdle, S::kIdle},
      // A tick steps only a run not paused.
      {"tick", tick, S::kCreated, S::kIdle, S::kIdle, S::kRunning, S::kStopped, S::kStepping, S::kAsking},
      {"Tippelj! cleared", untick, S::kCreated, S::kIdle, S::kIdle, S::kRunning, S::kStopped, S::kStepping,
       S::kStepping},
      {"new graph", ended, S::kIdle, S::kIdle, S::kIdle, S::kIdle, S::kIdle, S::kIdle, S::kIdle},
  };
  for (const auto& row : rows) {
    // Must list the columns in the order of From, because the loop below uses the same number for
    // the starting state and for the expected result.
    const S expected[] = {row.created, row.idle, row.finished, row.running, row.stopped, row.stepping, row.asking};
    for (int from = 0; from < 7; ++from) {
      // A new controller for every cell keeps one action's effect out of the next check.
      RunController& c = Reach(static_cast<From>(from));
      row.act(c);
      EXPECT_EQ(c.State(), expected[from]) << row.action << " from " << Name(static_cast<From>(from));
    }
  }
}

// Folytat is enabled in the created state although no run was started. It turns the state to
// running, and the first tick finds no run to step and falls back to idle.
TEST_F(RunControllerTest, FolytatInTheCreatedWindowEndsTheRunThatIsNotOnAtTheFirstTick) {
  RunController& c = Reach(From::kCreated);
  c.Folytat();
  EXPECT_EQ(c.State(), RunState::kRunning);
  c.Tick();
  EXPECT_EQ(c.State(), RunState::kIdle);
  // The tick ended the state without asking the machine for a step.
  EXPECT_EQ(machine.done, 0);
}

TEST_F(RunControllerTest, TimerTicksStepATimedRunToItsEndAndNotAStoppedOne) {
  RunController& c = Reach(From::kIdle);
  // The timer already runs in the idle state, at the default delay; it is the controller that
  // decides whether a tick does anything.
  EXPECT_TRUE(timer.active);
  EXPECT_EQ(timer.interval, kDefaultDelay);
  c.Start();
  c.Tick();
  EXPECT_EQ(machine.done, 1);
  EXPECT_TRUE(c.Ticking());
  c.Stop();
  EXPECT_FALSE(c.Ticking()) << "the window skips the tick and its repaint";
  // Two ticks while stopped must leave the count at 1, so that Folytat goes on from the same step.
  c.Tick();
  c.Tick();
  EXPECT_EQ(machine.done, 1) << "stopped";
  c.Folytat();
  c.Tick();
  c.Tick();
  // One tick before the stop and two after it make the three steps of this run, and the last of
  // them also turns the state to idle.
  EXPECT_TRUE(machine.finished);
  EXPECT_EQ(c.State(), RunState::kIdle);
  // A tick after the end changes nothing: the count stays at 3 and the pseudocode line stays that
  // of the third step.
  c.Tick();
  EXPECT_EQ(machine.done, machine.steps);
  EXPECT_EQ(c.CurrentLines(), std::vector<int32_t>{3}) << "the pseudocode follows the last step";

  // Start begins the count anew, so the 1 expected below is the single tick before RunEnded; the
  // tick after it is ignored.
  c.Start();
  c.Tick();
  c.RunEnded();
  c.Tick();
  EXPECT_EQ(machine.done, 1) << "a timed run ended from outside takes no more ticks";
}

// Follows one timer through a series of texts: a positive number sets the interval, an empty text
// gives the default, and zero or less switches the timer off.
TEST_F(RunControllerTest, DelayTextRules) {
  RunController& c = Reach(From::kIdle);
  c.SetDelayText("3000");
  EXPECT_EQ(timer.interval, 3000);
  c.SetDelayText("");
  EXPECT_EQ(timer.interval, kDefaultDelay);
  // The conversion fails before the timer is touched, so the interval and the running timer from
  // the line before remain.
  EXPECT_THROW(c.SetDelayText("25x"), EConvertError);
  EXPECT_TRUE(timer.active);
  EXPECT_EQ(timer.interval, kDefaultDelay);
  c.SetDelayText("0");
  EXPECT_FALSE(timer.active);
  c.SetDelayText("-5");
  EXPECT_FALSE(timer.active);
  // Earlier texts may have restarted the timer too, so the count is taken here and the next text
  // must add exactly one.
  const int restarts = timer.restarts;
  c.SetDelayText("200");
  EXPECT_TRUE(timer.active);
  EXPECT_EQ(timer.interval, 200);
  EXPECT_EQ(timer.restarts, restarts + 1);
}

// Plays a whole guessed run: one step made by Reach, the second after a right guess, the third
// after a wrong one, then a new run with its score cleared.
TEST_F(RunControllerTest, AGuessIsCountedThenItsStepIsMadeAndANewRunScoresFromZero) {
  RunController& c = Reach(From::kAsking);
  EXPECT_EQ(c.QuestionLines(), (QuestionControls{QuestionKind::kShift, true, false}));
  // An empty answer must neither count nor step, or the total two checks below would be 2 instead
  // of 1.
  c.AnswerShift("");
  EXPECT_EQ(c.State(), RunState::kAsking) << "nothing typed is no answer";
  c.AnswerShift("2");
  // Answering makes the step that the question held back, so the count goes from 1 to 2 without
  // another call of Step.
  EXPECT_EQ(machine.done, 2);
  EXPECT_EQ(c.State(), RunState::kStepping);
  EXPECT_EQ(c.CurrentQuestion().ScoreLine(), "Helyes tippek: 1 / 1");
  EXPECT_EQ(c.CurrentQuestion().Tone(), AnswerTone::kRight);
  c.Step();
  c.AnswerShift("7");
  // The answer line is held in code page 1250 and this source's literal in UTF-8, so it is
  // converted before comparing. A wrong guess still makes its step and raises only the second
  // number of the score, from 1 / 1 to 1 / 2.
  EXPECT_EQ(cp1250::ToUtf8(c.CurrentQuestion().AnswerLine()), "Nem jó. why 3");
  EXPECT_EQ(c.CurrentQuestion().ScoreLine(), "Helyes tippek: 1 / 2");
  EXPECT_EQ(c.State(), RunState::kIdle) << "the guessed step ended the run";
  c.StartStepByStep();
  EXPECT_EQ(c.CurrentQuestion().ScoreLine(), "Helyes tippek: 0 / 0");
  EXPECT_EQ(c.CurrentQuestion().AnswerLine(), "");
}

TEST_F(RunControllerTest, ACancelledQuestionIsNotCounted) {
  // Each lambda has a type of its own, so they are wrapped in Action to give the braced list one
  // element type.
  for (const Action& cancel : {Action([](RunController& c) { c.StepBack(); }),
                               Action([](RunController& c) { c.Reset(); }),
                               Action([](RunController& c) { c.SetGuessing(false); }),
                               Action([](RunController& c) { c.RunEnded(); })}) {
    RunController& c = Reach(From::kAsking);
    cancel(c);
    EXPECT_FALSE(c.CurrentQuestion().Asking());
    // Nothing is counted although the question was put, so cancelling costs the student no point.
    EXPECT_EQ(c.CurrentQuestion().Asked(), 0);
    EXPECT_EQ(c.CurrentQuestion().AnswerLine(), "");
  }
}

TEST_F(RunControllerTest, AnErrorFromTheEngineLeavesTheStateWhereTheActionGotTo) {
  // A machine whose starts throw and which reports itself finished and paused, so the controller
  // never has a run to go on with.
  class FailingMachine final : public StepMachine {
   public:
    void Start(bool) override { throw HIBA("start"); }
    void Step() override {}
    bool CanStepBack() const override { return false; }
    void StepBack() override {}
    void Reset() override {}
    bool Finished() const override { return true; }
    bool Paused() const override { return true; }
    void SetPaused(bool) override {}
    std::vector<std::string> Pseudocode() const override { return {}; }
    std::vector<int32_t> LastLines() const override { return {}; }
    std::string StepLine() const override { return {}; }
    QuestionKind Asks() const override { return QuestionKind::kNone; }
    std::optional<StepForecast> Forecast() const override { return std::nullopt; }
  } failing;
  RunController c(failing, timer);
  // The exception passes through the controller to the caller, and the state is still idle because
  // the start failed before it could change. The second start shows that the first failure left
  // nothing in the way.
  EXPECT_THROW(c.Start(), HIBA);
  EXPECT_EQ(c.State(), RunState::kIdle);
  EXPECT_THROW(c.StartStepByStep(), HIBA);
  EXPECT_EQ(c.State(), RunState::kIdle);
}

TEST_F(RunControllerTest, RecentLinesAreTheLastFiveNewestLastAndStepBackDropsTheUndoneOne) {
  using Lines = std::vector<std::string>;
  machine.steps = 8;
  RunController c(machine, timer);
  EXPECT_EQ(c.StepLine(), "");
  EXPECT_EQ(c.RecentLines(), Lines{});
  c.Start();
  EXPECT_EQ(c.RecentLines(), Lines{"line 0"});
  for (int k = 0; k < 6; ++k) c.Tick();
  EXPECT_EQ(c.StepLine(), "line 6");
  // Seven lines were said, 0 to 6, and the first two have dropped out.
  EXPECT_EQ(c.RecentLines(), (Lines{"line 2", "line 3", "line 4", "line 5", "line 6"}));
  c.Stop();
  c.StepBack();
  EXPECT_EQ(c.StepLine(), "line 5");
  EXPECT_EQ(c.RecentLines(), (Lines{"line 2", "line 3", "line 4", "line 5"}));
  for (int k = 0; k < 4; ++k) c.StepBack();
  EXPECT_EQ(c.RecentLines(), Lines{"line 1"}) << "the line of the step now last, once the kept ones are dropped";
  c.Folytat();
  c.Tick();
  c.Tick();
  EXPECT_EQ(c.RecentLines(), (Lines{"line 1", "line 2", "line 3"}));

  // The run's end is a step with its line; a tick after it adds none.
  for (int k = 0; k < 10; ++k) c.Tick();
  // Five of the ten ticks make steps 4 to 8 and end the run. The other five come after the end,
  // and would push these lines out if they added any.
  EXPECT_EQ(c.RecentLines(), (Lines{"line 4", "line 5", "line 6", "line 7", "line 8"}));
  c.StartStepByStep();
  EXPECT_EQ(c.RecentLines(), Lines{"line 0"}) << "a new run begins its own";
  c.Step();
  c.Reset();
  EXPECT_EQ(c.RecentLines(), Lines{});
  c.Start();
  machine.said = false;  // the engine's graph replaced under the run
  EXPECT_EQ(c.RecentLines(), Lines{});
}

// The mapping needs only the set of enabled controls, so each case copies the empty set and turns
// on what it tests. The forward key stands for stop, folytat or step, whichever is enabled.
TEST(RunKeys, EachKeyPressesItsEnabledControl) {
  RunControls none{};
  EXPECT_EQ(KeyAction(none, RunKey::kForward), std::nullopt);
  RunControls running = none;
  running.stop = true;
  EXPECT_EQ(KeyAction(running, RunKey::kForward), RunAction::kStop);
  EXPECT_EQ(KeyAction(running, RunKey::kEscape), RunAction::kStop);
  RunControls stopped = none;
  stopped.folytat = stopped.vissza = stopped.reset = true;
  EXPECT_EQ(KeyAction(stopped, RunKey::kForward), RunAction::kFolytat);
  EXPECT_EQ(KeyAction(stopped, RunKey::kBack), RunAction::kVissza);
  EXPECT_EQ(KeyAction(stopped, RunKey::kCtrlR), RunAction::kReset);
  // Escape can only stop, so it has nothing to press in a stopped run.
  EXPECT_EQ(KeyAction(stopped, RunKey::kEscape), std::nullopt);
  RunControls idle = none;
  idle.start = idle.lepesinit = true;
  // With both ways to start enabled, plain Enter takes the step-by-step one and Ctrl+Enter the
  // timed one; the focus goes to the same control as plain Enter.
  EXPECT_EQ(KeyAction(idle, RunKey::kEnter), RunAction::kLepesinit);
  EXPECT_EQ(KeyAction(idle, RunKey::kCtrlEnter), RunAction::kStart);
  EXPECT_EQ(FocusAfterChoosing(idle), RunAction::kLepesinit);
  EXPECT_EQ(FocusAfterChoosing(stopped), RunAction::kFolytat);
  RunControls stepping = none;
  stepping.step = true;
  EXPECT_EQ(KeyAction(stepping, RunKey::kForward), RunAction::kStep);
  EXPECT_EQ(KeyAction(stepping, RunKey::kEnter), std::nullopt);
}

}  // namespace
}  // namespace zendolo::test_support
