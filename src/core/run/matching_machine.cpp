/*
 * Runs the matching state as a step machine, repainting the whole sheet after each change, and
 * turns the state's next move into a forecast. The forecast is a free function of the state alone,
 * so it needs no machine, sheet or input.
 */
#include "run/matching_machine.h"

#include "matching/window.h"

namespace zendolo {

void MatchingMachine::Start(bool stepByStep) {
  // The edits are read only here, so later typing does not reach this run until the next start.
  state_.Load(input_.Text(), input_.Pattern());
  pi_.Clear();
  // A refused alphabet leaves the sheet as it was drawn.
  state_.Start(stepByStep, input_.Alphabet());
  Redraw();
}

void MatchingMachine::Step() {
  state_.Step();
  Redraw();
}

void MatchingMachine::StepBack() {
  state_.StepBack();
  Redraw();
}

void MatchingMachine::Reset() {
  state_.ResetGrid();
  Redraw();
}

QuestionKind MatchingMachine::Asks() const {
  // An algorithm index beyond the table asks nothing instead of reading past its end.
  return state_.Algorithm < kMatchingAlgorithms.size() ? kMatchingAlgorithms[state_.Algorithm].Question
                                                       : QuestionKind::kNone;
}

std::optional<StepForecast> MatchingMachine::Forecast() const { return MatchingForecast(state_); }

std::optional<StepForecast> MatchingForecast(const TIllesztes& state) {
  StepForecast forecast;
  // A pending table entry is asked about first; the shift is looked at only when there is none.
  if (const std::optional<int32_t> entry = state.NextTableEntry()) {
    forecast.kind = QuestionKind::kTableEntry;
    forecast.entry = *entry;
    forecast.why = state.NextTableEntryReason();
    return forecast;
  }
  const std::optional<int32_t> shift = state.NextShift();
  if (!shift) return std::nullopt;
  forecast.kind = QuestionKind::kShift;
  forecast.shift = *shift;
  forecast.why = state.NextShiftReason();
  return forecast;
}

void MatchingMachine::Redraw() const { illesztes::Redraw(sheet_, grid_, state_); }

}  // namespace zendolo
