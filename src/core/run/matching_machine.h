#pragma once

#include <string>

#include "draw/racs.h"
#include "draw/rajz.h"
#include "matching/illesztes.h"
#include "run/step_machine.h"
#include "text/sinks.h"

namespace zendolo {

/// What the matching state's next step asks "Tippelj!" about: the value of
/// the next table entry in the table phase, the new shift of a step that
/// places a copy; nullopt for a step with nothing to guess.
std::optional<StepForecast> MatchingForecast(const TIllesztes& state);

/// The input a matching run starts from: the window's text, pattern and
/// alphabet edits, in Windows-1250.
class MatchingInput {
 public:
  virtual ~MatchingInput() = default;
  virtual std::string Text() const = 0;
  virtual std::string Pattern() const = 0;
  virtual std::string Alphabet() const = 0;
};

/// The pattern-matching state as a step machine: a start loads the input and
/// empties the `pi` list first, and every start, step, step back and reset
/// repaints the sheet.
class MatchingMachine final : public StepMachine {
 public:
  MatchingMachine(TIllesztes& state, const MatchingInput& input, LineSink& pi, const TRajzlap& sheet,
                  const TRacs& grid)
      : state_(state), input_(input), pi_(pi), sheet_(sheet), grid_(grid) {}

  void Start(bool stepByStep) override;
  void Step() override;
  bool CanStepBack() const override { return state_.CanStepBack(); }
  void StepBack() override;
  void Reset() override;
  bool Finished() const override { return state_.Finished; }
  bool Paused() const override { return state_.Paused; }
  void SetPaused(bool paused) override { state_.Paused = paused; }
  std::vector<std::string> Pseudocode() const override { return illesztes::CurrentPseudocodeLines(state_); }
  std::vector<int32_t> LastLines() const override { return state_.LastLines(); }
  std::string StepLine() const override { return state_.StepLine(); }
  QuestionKind Asks() const override;
  std::optional<StepForecast> Forecast() const override;

 private:
  void Redraw() const;

  TIllesztes& state_;
  const MatchingInput& input_;
  LineSink& pi_;
  const TRajzlap& sheet_;
  const TRacs& grid_;
};

}  // namespace zendolo
