/*
 * Runs one guessing question at a time in three labels and keeps the score of a run. Ask sets
 * asking_ and shows the controls for that question; Answer counts the guess and Cancel drops it,
 * and both go through EndQuestion, which hides the controls again. The score text is rebuilt from
 * right_ and asked_ whenever they change.
 */
#include "tip_line.h"

#include "qt_colour.h"
#include "window_style.h"

namespace zendolo::ui {

namespace {

// TColor keeps blue in the high byte and red in the low one: 0x800000 paints as dark blue and
// 0x0000C0 as red.
constexpr TColor kQuestionColour = 0x800000;
constexpr TColor kRightColour = 0x008000;
constexpr TColor kWrongColour = 0x0000C0;

}  // namespace

TipLine::TipLine(QWidget& parent, std::initializer_list<QWidget*> answerControls)
    : question(&parent), answer(&parent), score(&parent), answerControls_(answerControls) {
  SetTextColour(question, kQuestionColour);
  answer.setWordWrap(true);
  answer.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  EndQuestion();
  SetOn(false);
}

void TipLine::Ask(const QString& text, std::initializer_list<QWidget*> answeredWith) {
  question.setText(text);
  asking_ = true;
  question.show();
  for (QWidget* control : answeredWith) control->show();
  answer.clear();
  SetTextColour(answer, kQuestionColour);
}

void TipLine::Answer(bool right, const QString& why) {
  ++asked_;
  right_ += right ? 1 : 0;
  answer.setText(right ? QStringLiteral("Helyes!") : QStringLiteral("Nem jó. ") + why);
  SetTextColour(answer, right ? kRightColour : kWrongColour);
  EndQuestion();
  ShowScore();
}

void TipLine::Cancel() {
  // Without this test, a Cancel after an answered question would wipe the verdict still on show.
  if (!asking_) return;
  EndQuestion();
  answer.clear();
}

void TipLine::EndQuestion() {
  asking_ = false;
  question.hide();
  for (QWidget* control : answerControls_) control->hide();
}

void TipLine::NewRun() {
  right_ = 0;
  asked_ = 0;
  answer.clear();
  ShowScore();
}

void TipLine::SetOn(bool on) {
  if (!on) Cancel();
  answer.setVisible(on);
  score.setVisible(on);
  ShowScore();
}

void TipLine::ShowScore() {
  score.setText(QStringLiteral("Helyes tippek: %1 / %2").arg(right_).arg(asked_));
  score.adjustSize();
}

}  // namespace zendolo::ui
