#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <optional>

#include "animation_keys.h"
#include "guard.h"
#include "run/run_controller.h"
#include "step_line_view.h"

namespace zendolo::ui {

/// The window's animation timer as the run controller's timer port.
class TimerOnQt final : public TimerPort {
 public:
  explicit TimerOnQt(QObject* window);

  void Start(int32_t milliseconds) override { timer.start(milliseconds); }
  void Stop() override { timer.stop(); }

  QTimer timer;
};

/// Where a window puts each run control, in its designed coordinates.
struct RunControlPlaces {
  QRect start, stop, folytat, lepesinit, step, vissza, reset, tippelj, delay, score, question, answer, stepLine;
};

/// The window's own words for the run controls the two windows word differently.
struct RunControlTips {
  QString start, lepesinit, step, reset, tippelj, question;
};

/// The controls a window's question kinds are answered with besides its
/// image: "Igen" and "Nem" for an edge, or the shift edit and its send button.
/// Each stays hidden while no question of its kind stands.
struct AnswerControls {
  QPushButton* yes = nullptr;
  QPushButton* no = nullptr;
  QLineEdit* shift = nullptr;
  QPushButton* sendShift = nullptr;
};

/// What both animation windows hold alike: Start, Stop, Folytat, Lépésenként,
/// Step, Vissza, Reset, "Tippelj!", the delay list, the question, answer and
/// score lines, the step line, the timer and the keys, over the window's RunController. Each
/// click runs its controller action inside the window's guard, whose repaint
/// calls Refresh: the controls then show what the controller says, and no
/// window decides an enabled state itself.
class RunControlsView final {
 public:
  /// The buttons, the check box and the lines go onto parent; the delay list
  /// onto delayParent; the timer and the keys onto window. machine and guard
  /// may be not yet constructed: nothing is asked of them before the first
  /// repaint. The algorithm list is the window's, enabled as the controller says.
  RunControlsView(QWidget& window, QWidget& parent, QWidget& delayParent, StepMachine& machine, RunState initial,
                  Guard& guard, QComboBox& algorithms);

  RunController& Controller() { return controller_; }
  const RunController& Controller() const { return controller_; }

  /// Names and places the controls, and gives them their tooltips.
  void Place(const RunControlPlaces& places, const RunControlTips& tips);
  /// Connects the window's answer controls to the controller's answers.
  void AnswerWith(const AnswerControls& answers);

  /// Shows the controller's controls and question lines, and returns the
  /// controls for the window's own editors.
  RunControls Refresh();
  /// "Vissza"'s tooltip: with steps kept, a sentence on how many it can undo
  /// (and, when earlier ones were forgotten, why no more), then what it does
  /// and its keys.
  void ShowStepsKept(std::size_t kept, bool forgotten);

  /// An answer collected by the window (a vertex pressed or released on the
  /// drawing), inside the guard; a counted one puts the focus on "Step".
  void Answer(const std::function<void(RunController&)>& collected);

  /// The delay list's text, for the exports.
  QString DelayText() const { return kesleltetes.currentText(); }

  QPushButton start;
  QPushButton stop;
  QPushButton folytat;
  QPushButton lepesinit;
  QPushButton step;
  QPushButton vissza;
  QPushButton reset;
  QCheckBox tippelj;
  QComboBox kesleltetes;
  QLabel question;
  QLabel answer;
  QLabel score;
  /// "Mi történt?", the line of the step just made; the window names the
  /// drawing it describes.
  StepLineView stepLine;

 private:
  /// Runs a button's action inside the guard and then focuses the button
  /// that drives what it started, once enabled.
  void OnClick(QPushButton& button, void (RunController::*action)(), QPushButton* focusAfter = nullptr);
  void ShowQuestion(const QuestionControls& lines);
  void ShowAnswerControls(const QuestionControls& lines);

  Guard& guard_;
  QComboBox& algorithms_;
  TimerOnQt timer_;
  RunController controller_;
  AnimationKeys keys_;
  AnswerControls answers_;
  std::optional<AnswerTone> shownTone_;
};

}  // namespace zendolo::ui
