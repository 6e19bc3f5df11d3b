#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "run/question_kind.h"
#include "run/step_machine.h"

namespace zendolo {

/// The question sentence of that kind (Windows-1250); empty for kNone.
std::string_view QuestionText(QuestionKind kind);

/// How the answer line reads: empty, the note of a question standing, a right
/// or a wrong guess. The window colours it.
enum class AnswerTone : uint8_t { kNone, kAsking, kRight, kWrong };

/// "Tippelj!": the question asked before a step, the answer the student gives
/// (a vertex clicked, an edge dragged and "Igen" or "Nem", a shift typed), its
/// check against the step's forecast, and the run's score. A window only
/// collects the click or the typing and shows the texts.
class Question {
 public:
  /// Asks what the forecast's step picks; the answer line empties.
  void Ask(StepForecast forecast);
  bool Asking() const { return asking_; }
  /// The standing question's kind; kNone when none stands.
  QuestionKind Kind() const { return asking_ ? forecast_.kind : QuestionKind::kNone; }
  /// The question sentence (Windows-1250); empty when none stands.
  std::string_view Text() const;

  // An edge is named by pressing the left button on one vertex and releasing
  // it on another; "Igen" or "Nem" then says whether it joins the tree.
  /// The left button went down on v (null: off every vertex).
  void Press(const TCsucs* v);
  /// The left button came up on v: with a different vertex pressed, that edge
  /// is chosen and the answer line names it. False when no edge got chosen.
  bool Release(const TCsucs* v);
  /// An edge is chosen, so "Igen" and "Nem" can answer.
  bool EdgeChosen() const { return asking_ && chosenFrom_ != nullptr; }

  // The checks: whether the guess is right, or nullopt when it is no answer
  // (no question of that kind stands, no edge chosen, nothing typed).
  std::optional<bool> CheckVertex(const TCsucs* v) const;
  std::optional<bool> CheckEdge(bool joinsTree) const;
  /// The typed shift, as StrToInt reads it (raising EConvertError on other text).
  std::optional<bool> CheckShift(std::string_view typed) const;
  /// The typed value of the next table entry, read as CheckShift reads a shift.
  std::optional<bool> CheckTableEntry(std::string_view typed) const;

  /// Counts the checked guess, says "Helyes!" or why the right answer is
  /// right, and ends the question.
  void Record(bool right);
  /// Ends a standing question and its note without counting it.
  void Cancel();
  /// A new run: the score starts from 0 / 0 and the answer line empties.
  void NewRun();

  int32_t Right() const { return right_; }
  int32_t Asked() const { return asked_; }
  /// "Helyes tippek: k / n".
  std::string ScoreLine() const;
  const std::string& AnswerLine() const { return answer_; }
  AnswerTone Tone() const { return tone_; }

 private:
  StepForecast forecast_;
  bool asking_ = false;
  const TCsucs* pressed_ = nullptr;
  const TCsucs* chosenFrom_ = nullptr;
  const TCsucs* chosenTo_ = nullptr;
  std::string answer_;
  AnswerTone tone_ = AnswerTone::kNone;
  int32_t right_ = 0;
  int32_t asked_ = 0;
};

}  // namespace zendolo
