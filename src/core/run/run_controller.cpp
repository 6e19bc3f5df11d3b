/*
 * Drives a step machine through the states of a run and decides which controls work in each. User
 * actions check Controls() first and do nothing when their control is disabled, while timer ticks
 * depend only on the machine's paused flag. With guessing on, a step first becomes a question, and
 * only a checked answer makes the step. The step lines are collected along the way into a short
 * list of recent ones.
 */
#include "run/run_controller.h"

#include <array>
#include <utility>

#include "text/convert.h"

namespace zendolo {

namespace {

/// The controls each state enables, before "Vissza" asks for a step to undo
/// and "Tippelj!" for an algorithm that asks. The idle set allows "Vissza"
/// for the ending step of a run that finished on its own; "Tippelj!" can be
/// ticked while nothing runs and while the run is stepped by hand, as a timed
/// run asks nothing.
//                                                  alg    start  stop   folyt  lepes  step   vissza reset  tipp   edit
constexpr RunControls kCreatedControls{true, true, true, true, true, false, false, true, true, true};
constexpr RunControls kIdleControls{true, true, false, false, true, false, true, false, true, true};
constexpr RunControls kRunningControls{false, false, true, false, false, false, false, false, false, false};
constexpr RunControls kStoppedControls{false, false, false, true, false, false, true, true, false, false};
constexpr RunControls kSteppingControls{false, false, false, false, false, true, true, true, true, false};
/// A standing question waits for its answer, not for "Step".
constexpr RunControls kAskingControls{false, false, false, false, false, false, true, true, true, false};

// Indexed by the numeric value of RunState, so the sets must stand in the order of its
// enumerators.
constexpr std::array kStateControls{kCreatedControls, kIdleControls,     kRunningControls,
                                    kStoppedControls, kSteppingControls, kAskingControls};
// Catches a state added at the end without its set; it cannot notice two sets swapped.
static_assert(kStateControls.size() == static_cast<std::size_t>(RunState::kAsking) + 1);

}  // namespace

bool Enabled(const RunControls& controls, RunAction action) {
  switch (action) {
    case RunAction::kStart:
      return controls.start;
    case RunAction::kStop:
      return controls.stop;
    case RunAction::kFolytat:
      return controls.folytat;
    case RunAction::kLepesinit:
      return controls.lepesinit;
    case RunAction::kStep:
      return controls.step;
    case RunAction::kVissza:
      return controls.vissza;
    case RunAction::kReset:
      return controls.reset;
  }
  return false;
}

namespace {

// The order of the list is the priority: the first enabled action wins, and nullopt means the key
// does nothing now.
std::optional<RunAction> FirstEnabled(const RunControls& controls, std::initializer_list<RunAction> actions) {
  for (const RunAction action : actions) {
    if (Enabled(controls, action)) return action;
  }
  return std::nullopt;
}

}  // namespace

std::optional<RunAction> KeyAction(const RunControls& controls, RunKey key) {
  switch (key) {
    case RunKey::kForward:
      // One key serves three states: it steps while stepping, stops a timed run, and continues a
      // stopped one.
      return FirstEnabled(controls, {RunAction::kStep, RunAction::kStop, RunAction::kFolytat});
    case RunKey::kBack:
      return FirstEnabled(controls, {RunAction::kVissza});
    case RunKey::kEnter:
      return FirstEnabled(controls, {RunAction::kLepesinit});
    case RunKey::kCtrlEnter:
      return FirstEnabled(controls, {RunAction::kStart});
    case RunKey::kEscape:
      return FirstEnabled(controls, {RunAction::kStop});
    case RunKey::kCtrlR:
      return FirstEnabled(controls, {RunAction::kReset});
  }
  return std::nullopt;
}

std::optional<RunAction> FocusAfterChoosing(const RunControls& controls) {
  return FirstEnabled(controls, {RunAction::kLepesinit, RunAction::kStep, RunAction::kStop, RunAction::kFolytat});
}

RunController::RunController(StepMachine& machine, TimerPort& timer, RunState initial)
    : machine_(machine), timer_(timer), state_(initial) {
  // The timer runs from construction on, even with no run; Tick decides whether a tick makes a
  // step.
  timer_.Start(kDefaultDelay);
}

RunControls RunController::Controls() const {
  RunControls controls = kStateControls[static_cast<std::size_t>(state_)];
  // The machine can only switch off what the state's set allows, never switch on more.
  controls.vissza = controls.vissza && machine_.CanStepBack();
  controls.tippelj = controls.tippelj && machine_.Asks() != QuestionKind::kNone;
  return controls;
}

QuestionControls RunController::QuestionLines() const {
  return {question_.Kind(), GuessingOn(), question_.EdgeChosen()};
}

bool RunController::GuessingOn() const { return guessingTicked_ && machine_.Asks() != QuestionKind::kNone; }

void RunController::Start() {
  if (Controls().start) StartRun(false);
}

void RunController::StartStepByStep() {
  if (Controls().lepesinit) StartRun(true);
}

void RunController::StartRun(bool stepByStep) {
  // Cancel goes first because NewRun leaves a standing question open.
  question_.Cancel();
  question_.NewRun();
  recent_.clear();
  machine_.Start(stepByStep);
  state_ = stepByStep ? RunState::kStepping : RunState::kRunning;
  // The start may already have a line to show; it is read after the machine has started, so it
  // belongs to the new run.
  NoteLine();
}

void RunController::Stop() {
  if (!Controls().stop) return;
  machine_.SetPaused(true);
  state_ = RunState::kStopped;
}

void RunController::Folytat() {
  if (!Controls().folytat) return;
  machine_.SetPaused(false);
  state_ = RunState::kRunning;
}

void RunController::Step() {
  if (!Controls().step) return;
  if (guessingTicked_) {
    // A step with no forecast has nothing to guess, so it is made at once even with guessing
    // ticked.
    if (std::optional<StepForecast> forecast = machine_.Forecast()) {
      question_.Ask(std::move(*forecast));
      state_ = RunState::kAsking;
      return;
    }
  }
  MakeStep();
}

void RunController::MakeStep() {
  // A finished run makes no step, so it has no line to add.
  const bool stepping = !machine_.Finished();
  machine_.Step();
  if (stepping) NoteLine();
  // The ending step moves a run to idle, whether a tick, the button or an answer made it.
  if (machine_.Finished()) state_ = RunState::kIdle;
}

std::vector<std::string> RunController::RecentLines() const {
  // An empty current line hides the whole list, although the lines collected so far are kept.
  return machine_.StepLine().empty() ? std::vector<std::string>{} : recent_;
}

void RunController::NoteLine() {
  std::string line = machine_.StepLine();
  if (line.empty()) return;
  // A full list drops its oldest line, so it never grows beyond kRecentLines.
  if (recent_.size() == kRecentLines) recent_.erase(recent_.begin());
  recent_.push_back(std::move(line));
}

void RunController::StepBack() {
  if (!Controls().vissza) return;
  question_.Cancel();
  // Stepping back from a question drops it and also undoes the last step made, as the asked step
  // has not happened yet.
  if (state_ == RunState::kAsking) state_ = RunState::kStepping;
  // Read before the undo, which may clear the flag. A finished run goes on in single steps from
  // there, while a stopped one stays stopped.
  const bool finished = machine_.Finished();
  machine_.StepBack();
  if (finished) state_ = RunState::kStepping;
  // Removes the line of the undone step, which is the last one noted.
  if (!recent_.empty()) recent_.pop_back();
  // The line of the step now last, when the earlier ones were dropped.
  if (recent_.empty()) NoteLine();
}

void RunController::Reset() {
  if (!Controls().reset) return;
  question_.Cancel();
  machine_.Reset();
  recent_.clear();
  state_ = RunState::kIdle;
}

void RunController::Tick() {
  // Works without looking at the state, so the paused flag is what holds a timed run still.
  if (!machine_.Paused()) MakeStep();
}

void RunController::SetDelayText(std::string_view text) {
  const int32_t milliseconds = DelayFromText(text);
  // A delay of zero or less stops the timer, so no ticks arrive until a positive delay is set.
  if (milliseconds > 0) {
    timer_.Start(milliseconds);
  } else {
    timer_.Stop();
  }
}

void RunController::SetGuessing(bool ticked) {
  guessingTicked_ = ticked;
  // Only switching guessing off goes further: the open question is dropped uncounted and the run
  // returns to plain stepping.
  if (GuessingOn()) return;
  question_.Cancel();
  if (state_ == RunState::kAsking) state_ = RunState::kStepping;
}

void RunController::RunEnded() {
  question_.Cancel();
  // A timed run ended from outside (an example chosen) takes no more ticks.
  machine_.SetPaused(true);
  state_ = RunState::kIdle;
}

void RunController::PressVertex(const TCsucs* v) {
  // For a vertex question the press is already the answer; otherwise it may begin an edge, and
  // Press ignores it unless an edge is asked for.
  if (question_.Kind() == QuestionKind::kVertex) {
    Answered(question_.CheckVertex(v));
  } else {
    question_.Press(v);
  }
}

void RunController::ReleaseVertex(const TCsucs* v) { question_.Release(v); }

void RunController::AnswerEdge(bool joinsTree) { Answered(question_.CheckEdge(joinsTree)); }

void RunController::AnswerShift(std::string_view typed) {
  // With neither a table entry nor a shift asked, CheckShift yields nullopt and the typing is
  // ignored.
  Answered(question_.Kind() == QuestionKind::kTableEntry ? question_.CheckTableEntry(typed)
                                                         : question_.CheckShift(typed));
}

void RunController::Answered(std::optional<bool> right) {
  // No valid guess leaves the question standing and the score unchanged.
  if (!right) return;
  question_.Record(*right);
  // Set before MakeStep, which may move the state on to idle when this step ends the run; the
  // other order would overwrite that.
  state_ = RunState::kStepping;
  MakeStep();
}

}  // namespace zendolo
