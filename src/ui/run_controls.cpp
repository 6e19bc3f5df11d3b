/*
 * Connects the controls of an algorithm run to a RunController and shows the controller's state on
 * them. Clicks pass through guard_.Run to a controller action; where the focus must move on,
 * Refresh runs first so that the target is already enabled or visible. Refresh reads the permitted
 * actions, the question and the step line from the controller and writes them to the widgets.
 * AnswerWith adds the window's own answer controls, any of which may be null, and their answers go
 * to the controller through Answer.
 */
#include "run_controls.h"

#include "encoding.h"
#include "qt_colour.h"
#include "text/ui_texts.h"
#include "window_style.h"

namespace zendolo::ui {

namespace {

constexpr TColor kQuestionColour = 0x800000;
constexpr TColor kRightColour = 0x008000;
constexpr TColor kWrongColour = 0x0000C0;

TColor ToneColour(AnswerTone tone) {
  switch (tone) {
    case AnswerTone::kRight:
      return kRightColour;
    case AnswerTone::kWrong:
      return kWrongColour;
    case AnswerTone::kNone:
    // While a question is open or no tone is set, the question's own colour serves.
    case AnswerTone::kAsking:
      break;
  }
  return kQuestionColour;
}

/// The questions answered with a number typed into the window's edit: the
/// shift, or the value of the table entry a matching run builds next.
bool AnsweredByTyping(QuestionKind kind) { return kind == QuestionKind::kShift || kind == QuestionKind::kTableEntry; }

/// A label's text, resized to it only when it changes.
void ShowText(QLabel& label, const QString& text, bool fitToText) {
  if (label.text() == text) return;
  label.setText(text);
  if (fitToText) label.adjustSize();
}

}  // namespace

TimerOnQt::TimerOnQt(QObject* window) : timer(window) { timer.setObjectName(QStringLiteral("Timer1")); }

// keys_ takes controller_, and controller_ takes timer_. Members are built in the order the class
// declares them, not the order written here, so keep that order when changing the class.
RunControlsView::RunControlsView(QWidget& window, QWidget& parent, QWidget& delayParent, StepMachine& machine,
                                 RunState initial, Guard& guard, QComboBox& algorithms)
    : start(ToQString(ui_text::kRunStart), &parent),
      stop(ToQString(ui_text::kRunStop), &parent),
      folytat(ToQString(ui_text::kRunFolytat), &parent),
      lepesinit(ToQString(ui_text::kRunLepesinit), &parent),
      step(ToQString(ui_text::kRunStep), &parent),
      vissza(ToQString(ui_text::kRunVissza), &parent),
      reset(ToQString(ui_text::kRunReset), &parent),
      tippelj(ToQString(ui_text::kRunTippelj), &parent),
      kesleltetes(&delayParent),
      question(&parent),
      answer(&parent),
      score(&parent),
      stepLine(parent),
      guard_(guard),
      algorithms_(algorithms),
      timer_(&window),
      controller_(machine, timer_, initial),
      keys_(window, {start, stop, folytat, lepesinit, step, vissza, reset}, controller_) {
  SetTextColour(tippelj, kCaptionColour);
  SetTextColour(score, kCaptionColour);
  SetTextColour(question, kQuestionColour);
  answer.setWordWrap(true);
  answer.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Filled before editTextChanged is connected below, so filling the box does not reach
  // SetDelayText.
  ShowDelays(kesleltetes);

  // The last argument names the button that takes the focus afterwards, stop here and step for
  // lepesinit; the clicks without one leave the focus alone.
  OnClick(start, &RunController::Start, &stop);
  OnClick(stop, &RunController::Stop);
  OnClick(folytat, &RunController::Folytat);
  OnClick(lepesinit, &RunController::StartStepByStep, &step);
  QObject::connect(&step, &QPushButton::clicked, &step, [this] {
    guard_.Run([this] {
      controller_.Step();
      // Refresh must come first: it makes the edit visible when the next question is answered by
      // typing, and a hidden edit cannot take the focus. The old answer is cleared so the new one
      // starts empty.
      Refresh();
      if (AnsweredByTyping(controller_.CurrentQuestion().Kind()) && answers_.shift) {
        answers_.shift->clear();
        answers_.shift->setFocus();
      }
    });
  });
  OnClick(vissza, &RunController::StepBack);
  OnClick(reset, &RunController::Reset);
  // Qt sends clicked for the user's clicks and not for setChecked, so checking the box from code
  // does not call SetGuessing.
  QObject::connect(&tippelj, &QCheckBox::clicked, &tippelj,
                   [this] { guard_.Run([this] { controller_.SetGuessing(tippelj.isChecked()); }); });
  QObject::connect(&kesleltetes, &QComboBox::editTextChanged, &kesleltetes, [this](const QString& text) {
    guard_.Run([this, &text] { controller_.SetDelayText(FromQString(text)); });
  });
  QObject::connect(&timer_.timer, &QTimer::timeout, &timer_.timer, [this] {
    // A timeout that arrives when the run is no longer ticking, or while an error is showing, is
    // dropped, so the run does not advance behind the message.
    if (controller_.Ticking() && !guard_.ShowingError()) guard_.Run([this] { controller_.Tick(); });
  });
  keys_.LeaveAfterChoosing(algorithms_);
}

void RunControlsView::OnClick(QPushButton& button, void (RunController::*action)(), QPushButton* focusAfter) {
  QObject::connect(&button, &QPushButton::clicked, &button, [this, action, focusAfter] {
    guard_.Run([this, action, focusAfter] {
      (controller_.*action)();
      if (!focusAfter) return;
      // A disabled button cannot take the focus, so the enabled states are brought up to date
      // before it moves. If the action throws, neither line is reached.
      Refresh();
      focusAfter->setFocus();
    });
  });
}

void RunControlsView::Place(const RunControlPlaces& places, const RunControlTips& tips) {
  // The ui:: is needed, since inside the class a plain Place finds this member and not the free
  // function.
  ui::Place(start, "start", places.start);
  ui::Place(stop, "stop", places.stop);
  ui::Place(folytat, "folytat", places.folytat);
  ui::Place(lepesinit, "lepesinit", places.lepesinit);
  ui::Place(step, "step", places.step);
  ui::Place(vissza, "vissza", places.vissza);
  ui::Place(reset, "reset", places.reset);
  ui::Place(tippelj, "tippelj", places.tippelj);
  ui::Place(kesleltetes, "kesleltetes", places.delay);
  ui::Place(score, "tippek", places.score);
  ui::Place(question, "tippkerdes", places.question);
  ui::Place(answer, "tippvalasz", places.answer);
  ui::Place(stepLine.label, "mitortent", places.stepLine);
  start.setToolTip(tips.start);
  stop.setToolTip(ToQString(ui_text::kRunStopTip).arg(kRightArrowSign));
  folytat.setToolTip(ToQString(ui_text::kRunFolytatTip).arg(kRightArrowSign));
  lepesinit.setToolTip(tips.lepesinit);
  step.setToolTip(tips.step);
  // Gives vissza its tip for an empty history; later calls replace it as steps are kept.
  ShowStepsKept(0, false);
  reset.setToolTip(tips.reset);
  tippelj.setToolTip(tips.tippelj);
  question.setToolTip(tips.question);
}

// Call this once: each call adds connections, so a repeated one would send every answer twice.
// Pass sendShift together with shift, because its click reads the text from there.
void RunControlsView::AnswerWith(const AnswerControls& answers) {
  answers_ = answers;
  const auto answerEdge = [this](bool joinsTree) {
    Answer([joinsTree](RunController& c) { c.AnswerEdge(joinsTree); });
  };
  const auto answerShift = [this] {
    Answer([this](RunController& c) { c.AnswerShift(FromQString(answers_.shift->text())); });
  };
  if (answers.yes) QObject::connect(answers.yes, &QPushButton::clicked, answers.yes, [answerEdge] { answerEdge(true); });
  if (answers.no) QObject::connect(answers.no, &QPushButton::clicked, answers.no, [answerEdge] { answerEdge(false); });
  if (answers.shift) QObject::connect(answers.shift, &QLineEdit::returnPressed, answers.shift, answerShift);
  if (answers.sendShift) QObject::connect(answers.sendShift, &QPushButton::clicked, answers.sendShift, answerShift);
}

void RunControlsView::Answer(const std::function<void(RunController&)>& collected) {
  guard_.Run([this, &collected] {
    // The number is copied before answering, as the answer may change the question it is read
    // from.
    const int32_t asked = controller_.CurrentQuestion().Asked();
    collected(controller_);
    // An unchanged number means the answer was not taken; the focus and any typed text then stay
    // where they are.
    if (controller_.CurrentQuestion().Asked() == asked) return;
    Refresh();
    step.setFocus();
  });
}

// Returns the controls it applied, so a caller can set further widgets from the same state without
// asking the controller again.
RunControls RunControlsView::Refresh() {
  const RunControls controls = controller_.Controls();
  for (const RunAction action : kRunActions) keys_.Button(action).setEnabled(Enabled(controls, action));
  algorithms_.setEnabled(controls.algvalaszt);
  tippelj.setEnabled(controls.tippelj);
  const QuestionControls lines = controller_.QuestionLines();
  ShowQuestion(lines);
  ShowAnswerControls(lines);
  stepLine.Show(controller_.StepLine(), controller_.RecentLines());
  return controls;
}

void RunControlsView::ShowQuestion(const QuestionControls& lines) {
  const Question& q = controller_.CurrentQuestion();
  ShowText(question, ToQString(q.Text()), false);
  question.setVisible(lines.asking != QuestionKind::kNone);
  ShowText(answer, ToQString(q.AnswerLine()), false);
  // A tone of kNone leaves the present colour in place, and shownTone_ avoids setting the same
  // colour again.
  if (shownTone_ != q.Tone() && q.Tone() != AnswerTone::kNone) {
    SetTextColour(answer, ToneColour(q.Tone()));
    shownTone_ = q.Tone();
  }
  // Of the three labels just the score is resized to its text; question and answer keep the size
  // they were placed with.
  ShowText(score, ToQString(q.ScoreLine()), true);
  answer.setVisible(lines.answerAndScore);
  score.setVisible(lines.answerAndScore);
}

void RunControlsView::ShowAnswerControls(const QuestionControls& lines) {
  const bool edge = lines.asking == QuestionKind::kEdgeJoinsTree;
  for (QPushButton* button : {answers_.yes, answers_.no}) {
    if (!button) continue;
    // Visible and enabled are set apart: the pair shows for an edge question, but takes clicks
    // only while yesNo allows it.
    button->setVisible(edge);
    button->setEnabled(lines.yesNo);
  }
  // One edit serves both typed kinds, so it shows for a table entry as well as for a shift.
  const bool shift = AnsweredByTyping(lines.asking);
  if (answers_.shift) answers_.shift->setVisible(shift);
  if (answers_.sendShift) answers_.sendShift->setVisible(shift);
}

void RunControlsView::ShowStepsKept(std::size_t kept, bool forgotten) {
  const QString action = ToQString(ui_text::kStepBackAction).arg(kLeftArrowSign);
  if (kept == 0) {
    vissza.setToolTip(action);
    return;
  }
  const QString reach = ToQString(forgotten ? ui_text::kStepBackReachForgotten.view() : ui_text::kStepBackReach.view());
  // With three steps kept the tip has two lines, the reach with 3 filled in and then the action;
  // forgotten picks the wording of the first.
  vissza.setToolTip(reach.arg(kept) + QLatin1Char('\n') + action);
}

}  // namespace zendolo::ui
