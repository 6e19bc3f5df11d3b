#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "run/run_controller.h"
#include "run/step_machine.h"

namespace zendolo::test_support {

/// A step machine of a fixed number of steps that keeps every step to undo
/// and foretells a pick of the configured kind before each.
class FakeMachine final : public StepMachine {
 public:
  void Start(bool stepByStep) override {
    done = 0;
    finished = false;
    paused = stepByStep;
    said = true;
    ++starts;
  }
  void Step() override {
    if (finished) return;
    ++done;
    if (done >= steps) {
      finished = true;
      paused = true;
    }
  }
  bool CanStepBack() const override { return done > 0; }
  void StepBack() override {
    if (done == 0) return;
    --done;
    finished = false;
    paused = true;
  }
  void Reset() override {
    said = false;
    done = 0;
    finished = true;
    paused = true;
  }
  bool Finished() const override { return finished; }
  bool Paused() const override { return paused; }
  void SetPaused(bool p) override { paused = p; }
  std::vector<std::string> Pseudocode() const override { return {"1 start", "2 step", "3 end"}; }
  std::vector<int32_t> LastLines() const override { return {done == 0 ? 1 : finished ? 3 : 2}; }
  /// "line k" after k steps of a run; empty before a start and after a reset.
  std::string StepLine() const override { return said ? "line " + std::to_string(done) : ""; }
  QuestionKind Asks() const override { return asks; }
  std::optional<StepForecast> Forecast() const override {
    if (finished || asks == QuestionKind::kNone) return std::nullopt;
    StepForecast forecast;
    forecast.kind = asks;
    forecast.shift = done + 1;
    forecast.why = "why " + std::to_string(done + 1);
    return forecast;
  }

  int steps = 3;
  int done = 0;
  int starts = 0;
  bool finished = true;
  bool paused = true;
  bool said = false;
  QuestionKind asks = QuestionKind::kShift;
};

/// A timer port that records what the controller asked of it; a test fires
/// its ticks.
class FakeTimer final : public TimerPort {
 public:
  void Start(int32_t milliseconds) override {
    active = true;
    interval = milliseconds;
    ++restarts;
  }
  void Stop() override { active = false; }

  bool active = false;
  int32_t interval = 0;
  int restarts = 0;
};

}  // namespace zendolo::test_support
