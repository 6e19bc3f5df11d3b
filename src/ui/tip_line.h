#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>
#include <initializer_list>
#include <vector>

namespace zendolo::ui {

/// The line of an animation window where "Tippelj!" asks what the next step
/// will do, and under it the answer to the last guess and the run's score
/// "Helyes tippek: k / n". The window decides when to ask and whether a guess
/// is right, from its core; this line only shows it and counts.
class TipLine final {
 public:
  /// The labels go onto parent; answerControls (what the student answers
  /// with besides the image) are shown only while a question that uses them
  /// is asked.
  TipLine(QWidget& parent, std::initializer_list<QWidget*> answerControls);

  /// Shows the question and those of the answer controls it is answered with.
  void Ask(const QString& question, std::initializer_list<QWidget*> answeredWith);
  /// A note in the answer line while the question stands, such as the edge
  /// chosen so far.
  void Note(const QString& note) { answer.setText(note); }
  bool Asking() const { return asking_; }
  /// Counts the guess, says "Helyes!" or, for a wrong one, why the right answer
  /// is right, and ends the question.
  void Answer(bool right, const QString& why);
  /// Ends a question standing, and the note it made, without counting it.
  void Cancel();
  /// A new run: the score starts from 0 / 0 and the last answer goes.
  void NewRun();
  /// The check box was ticked or cleared: the answer line and the score show
  /// while it is ticked; clearing it ends the question.
  void SetOn(bool on);

  QLabel question;
  QLabel answer;
  QLabel score;

 private:
  void EndQuestion();
  void ShowScore();

  std::vector<QWidget*> answerControls_;
  bool asking_ = false;
  int right_ = 0;
  int asked_ = 0;
};

}  // namespace zendolo::ui
