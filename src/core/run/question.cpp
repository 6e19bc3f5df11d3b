/*
 * Keeps one question from asking to scoring. Ask stores the forecast, the checks compare a guess
 * with it without changing anything, and Record counts the result and closes the question. Kind
 * reads as kNone once the question is closed, so later presses and checks have no effect.
 */
#include "run/question.h"

#include <utility>

#include "algorithms/graf.h"
#include "graph/grafalap.h"
#include "text/convert.h"
#include "text/messages.h"

namespace zendolo {

void Question::Ask(StepForecast forecast) {
  forecast_ = std::move(forecast);
  asking_ = true;
  // Clears the edge picked for the previous question, so it cannot answer this one.
  pressed_ = chosenFrom_ = chosenTo_ = nullptr;
  answer_.clear();
  tone_ = AnswerTone::kAsking;
}

std::string_view Question::Text() const { return QuestionText(Kind()); }

std::string_view QuestionText(QuestionKind kind) {
  switch (kind) {
    case QuestionKind::kVertex:
      return msg::kAskVertex;
    case QuestionKind::kEdgeJoinsTree:
      return msg::kAskEdge;
    case QuestionKind::kShift:
      return msg::kAskShift;
    case QuestionKind::kTableEntry:
      return msg::kAskTableEntry;
    case QuestionKind::kNone:
      break;
  }
  return {};
}

void Question::Press(const TCsucs* v) {
  if (Kind() == QuestionKind::kEdgeJoinsTree) pressed_ = v;
}

bool Question::Release(const TCsucs* v) {
  // A release off every vertex or on the pressed one chooses nothing, and an edge chosen earlier
  // stays chosen.
  if (Kind() != QuestionKind::kEdgeJoinsTree || !pressed_ || !v || v == pressed_) return false;
  chosenFrom_ = pressed_;
  chosenTo_ = v;
  pressed_ = nullptr;
  answer_ = std::string(msg::kChosenEdge) + chosenFrom_->Label + std::string(msg::kEdgeDash) + chosenTo_->Label +
            std::string(msg::kChosenEdgeJoins);
  return true;
}

std::optional<bool> Question::CheckVertex(const TCsucs* v) const {
  if (Kind() != QuestionKind::kVertex || !v) return std::nullopt;
  return v == forecast_.vertex;
}

std::optional<bool> Question::CheckEdge(bool joinsTree) const {
  // Without a chosen edge there is no guess to count, so the result is nullopt and not false.
  if (!EdgeChosen() || Kind() != QuestionKind::kEdgeJoinsTree) return std::nullopt;
  const GraphForecast pick{nullptr, forecast_.arcFrom, forecast_.arcTo, forecast_.joinsTree};
  // Both parts must match: the right edge with the wrong verdict on joining the tree counts as a
  // wrong guess.
  return IsForecastArc(pick, chosenFrom_, chosenTo_, forecast_.undirected) && forecast_.joinsTree == joinsTree;
}

std::optional<bool> Question::CheckShift(std::string_view typed) const {
  if (Kind() != QuestionKind::kShift || typed.empty()) return std::nullopt;
  return forecast_.shift == StrToInt(typed);
}

std::optional<bool> Question::CheckTableEntry(std::string_view typed) const {
  if (Kind() != QuestionKind::kTableEntry || typed.empty()) return std::nullopt;
  return forecast_.entry == StrToInt(typed);
}

void Question::Record(bool right) {
  ++asked_;
  right_ += right ? 1 : 0;
  // The forecast's reason is shown only after a wrong guess. One wrong and one right guess leave
  // the score at 1 of 2.
  answer_ = right ? std::string(msg::kGuessRight) : std::string(msg::kGuessWrong) + forecast_.why;
  tone_ = right ? AnswerTone::kRight : AnswerTone::kWrong;
  asking_ = false;
}

void Question::Cancel() {
  // After Record no question stands, so a later Cancel keeps the verdict on the answer line.
  if (!asking_) return;
  asking_ = false;
  answer_.clear();
  tone_ = AnswerTone::kNone;
}

void Question::NewRun() {
  // Resets the score and note but does not close a standing question; the caller cancels that
  // first.
  right_ = 0;
  asked_ = 0;
  answer_.clear();
  tone_ = AnswerTone::kNone;
}

std::string Question::ScoreLine() const {
  return std::string(msg::kScore) + IntToStr(right_) + std::string(msg::kScoreOf) + IntToStr(asked_);
}

}  // namespace zendolo
