#pragma once

#include "algorithms/graf.h"
#include "run/step_machine.h"

namespace zendolo {

/// The graph window's engine as a step machine. The engine draws every step
/// itself and reports the end of a run through GraphControls::RunEnded,
/// which the window passes on as RunController::RunEnded.
class GraphMachine final : public StepMachine {
 public:
  explicit GraphMachine(TGraf& graph) : graph_(graph) {}

  void Start(bool stepByStep) override { graph_.StartAlgorithm(stepByStep); }
  void Step() override { graph_.StepAlgorithm(); }
  bool CanStepBack() const override { return graph_.CanStepBack(); }
  void StepBack() override { graph_.StepBack(); }
  void Reset() override { graph_.Reset(); }
  bool Finished() const override { return graph_.Finished; }
  bool Paused() const override { return graph_.Paused; }
  void SetPaused(bool paused) override { graph_.Paused = paused; }
  std::vector<std::string> Pseudocode() const override { return GraphPseudocodeLines(graph_.AlgorithmCode); }
  std::vector<int32_t> LastLines() const override { return graph_.LastLines(); }
  std::string StepLine() const override { return graph_.StepLine(); }
  QuestionKind Asks() const override;
  /// The pick, and as why the right answer with its reason: "A 2 csúcs
  /// következik: ez a csúcs áll…", "Az 1–3 él következik: ez a legkisebb…".
  std::optional<StepForecast> Forecast() const override;

 private:
  TGraf& graph_;
};

}  // namespace zendolo
