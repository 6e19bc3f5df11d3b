#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "run/question.h"
#include "run/step_machine.h"

namespace zendolo {

/// Where a run stands. kCreated is the matching window before its first
/// action, when every run control but "Step" and "Vissza" is enabled; the
/// graph window starts idle. kAsking is a hand-stepped run whose next step
/// waits for the student's guess.
enum class RunState : uint8_t { kCreated, kIdle, kRunning, kStopped, kStepping, kAsking };

/// Which run controls are enabled, as both animation windows name them.
/// `editing`: the input may be edited (the graph window's editing operations
/// and mouse; the matching window's text and pattern edits). With editing off
/// the graph window selects "Nincs művelet" and the matching edits turn
/// read-only. The delay list and the menus stay enabled throughout.
struct RunControls {
  bool algvalaszt;
  bool start;
  bool stop;
  bool folytat;
  bool lepesinit;
  bool step;
  bool vissza;
  bool reset;
  bool tippelj;
  bool editing;
  friend bool operator==(const RunControls&, const RunControls&) = default;
};

/// What the question lines show: the question while one stands (with the
/// controls its kind is answered with), the answer line and the score while
/// "Tippelj!" is ticked for an algorithm that asks, and whether "Igen" and
/// "Nem" can answer (an edge is chosen).
struct QuestionControls {
  QuestionKind asking;
  bool answerAndScore;
  bool yesNo;
  friend bool operator==(const QuestionControls&, const QuestionControls&) = default;
};

/// The run controls a window's keys press.
enum class RunAction : uint8_t { kStart, kStop, kFolytat, kLepesinit, kStep, kVissza, kReset };
/// Every run action, in that order.
inline constexpr std::array kRunActions{RunAction::kStart, RunAction::kStop, RunAction::kFolytat,
                                        RunAction::kLepesinit, RunAction::kStep, RunAction::kVissza,
                                        RunAction::kReset};

/// The keys of an animation window: Space or Right, Left or Backspace, Enter,
/// Ctrl+Enter, Escape, Ctrl+R.
enum class RunKey : uint8_t { kForward, kBack, kEnter, kCtrlEnter, kEscape, kCtrlR };

/// Whether that control is enabled.
bool Enabled(const RunControls& controls, RunAction action);
/// The control a key presses, when enabled: Space and Right press whichever of
/// "Step", "Stop" and "Folytat" is enabled (one at most in a run); Left and
/// Backspace "Vissza"; Enter "Lépésenként"; Ctrl+Enter "Start"; Escape
/// "Stop"; Ctrl+R "Reset". nullopt: the key does nothing.
std::optional<RunAction> KeyAction(const RunControls& controls, RunKey key);
/// Where the focus goes once an algorithm is chosen: the first enabled of
/// "Lépésenként", "Step", "Stop" and "Folytat".
std::optional<RunAction> FocusAfterChoosing(const RunControls& controls);

/// Starts, stops and restarts the window's animation timer; each tick the
/// window calls RunController::Tick.
class TimerPort {
 public:
  virtual ~TimerPort() = default;
  /// Ticks every milliseconds (> 0) from now, restarting a timer running.
  virtual void Start(int32_t milliseconds) = 0;
  virtual void Stop() = 0;
};

/// The run of an animation window: its state, its timer and delay, the
/// "Tippelj!" question and score, and the pseudocode lines to follow. Every
/// action is the click of its control and does nothing while that control is
/// disabled; after each, Controls and QuestionLines say what the window shows.
/// An engine error passes through, leaving the state where the action had
/// got to.
class RunController {
 public:
  /// Starts the timer at the default delay.
  RunController(StepMachine& machine, TimerPort& timer, RunState initial = RunState::kIdle);

  RunState State() const { return state_; }
  RunControls Controls() const;
  QuestionControls QuestionLines() const;
  const Question& CurrentQuestion() const { return question_; }

  /// "Start": a timed run from the beginning, with a new score.
  void Start();
  /// "Lépésenként": a run stepped by hand from the beginning, with a new score.
  void StartStepByStep();
  void Stop();
  void Folytat();
  /// "Step": asks first when "Tippelj!" is ticked and the step picks something
  /// to guess; otherwise one step.
  void Step();
  /// "Vissza": ends a standing question and undoes the last step; a run that
  /// had finished is stepped by hand again.
  void StepBack();
  void Reset();
  /// A timer tick: one step of a run not paused.
  void Tick();
  /// Whether a tick now steps; the window skips the others and their repaint.
  bool Ticking() const { return !machine_.Paused(); }
  /// The delay list's text: an empty one is the default delay; 0 or less
  /// stops the timer; text that is no number raises EConvertError and leaves
  /// the timer as it was.
  void SetDelayText(std::string_view text);
  /// "Tippelj!" ticked or cleared; clearing it ends a standing question.
  void SetGuessing(bool ticked);
  /// The run ended without a step: a new or opened graph, or the input
  /// replaced. A standing question ends uncounted, and the timer steps no more.
  void RunEnded();

  // The answers; each counted guess makes the step it was about.
  /// A vertex clicked (left button) for a vertex question, or the first end of an edge.
  void PressVertex(const TCsucs* v);
  /// The left button released on v: the second end of an edge.
  void ReleaseVertex(const TCsucs* v);
  /// "Igen" (true) or "Nem" for the chosen edge.
  void AnswerEdge(bool joinsTree);
  /// The typed number sent ("Tippelek" or Enter): the shift, or the value of
  /// the next table entry, as the question standing asks.
  void AnswerShift(std::string_view typed);

  /// The chosen algorithm's numbered pseudocode and the lines its last start
  /// or step carried out, for the pseudocode window.
  std::vector<std::string> PseudocodeLines() const { return machine_.Pseudocode(); }
  std::vector<int32_t> CurrentLines() const { return machine_.LastLines(); }

  /// The sentence on the last start or step ("Mi történt?"); empty before a run.
  std::string StepLine() const { return machine_.StepLine(); }
  /// The lines of the run's start and last steps, at most kRecentLines,
  /// newest last (the newest is StepLine); a step back drops the line of the
  /// step it undid, and a new run or a reset empties them. None while
  /// StepLine is empty (a new or opened graph, the input replaced).
  std::vector<std::string> RecentLines() const;
  static constexpr std::size_t kRecentLines = 5;

 private:
  void StartRun(bool stepByStep);
  void MakeStep();
  void Answered(std::optional<bool> right);
  bool GuessingOn() const;
  /// Adds StepLine to the recent lines.
  void NoteLine();

  StepMachine& machine_;
  TimerPort& timer_;
  RunState state_;
  Question question_;
  bool guessingTicked_ = false;
  std::vector<std::string> recent_;
};

}  // namespace zendolo
