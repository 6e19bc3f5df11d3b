#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "algorithms/graph_run.h"
#include "algorithms/step_history.h"

namespace zendolo {

struct TGraf;
struct TCsucs;
class TVerem;

/// The window graph's step keeping: the steps of its current run in a
/// StepHistory, what the running step started from, the container and list
/// changes kept with their undoing, and the step back itself.
class GraphStepKeeping {
 public:
  explicit GraphStepKeeping(TGraf& graph) : g_(graph) {}
  GraphStepKeeping(const GraphStepKeeping&) = delete;
  GraphStepKeeping& operator=(const GraphStepKeeping&) = delete;

  const StepHistory& History() const { return history_; }
  void SetLimit(std::size_t bytes) { history_.SetLimit(bytes); }
  /// Forgets every step kept.
  void Clear() { history_.Clear(); }

  /// Opens the step's record: the run values and line counts it may change.
  void BeginStep();
  /// Keeps the run values and line counts the step changed, and closes its record.
  void EndStep();
  /// Undoes the newest kept step; nothing when none is kept.
  void UndoStep();

  // The container and list changes of a step, each made and kept for UndoStep.
  void Enqueue(TCsucs* v);
  TCsucs* Dequeue();
  void Push(TVerem& stack, TCsucs* v);
  TCsucs* Pop(TVerem& stack);
  void ClearStack(TVerem& stack);
  void ReplaceLastPiLine(std::string_view line);
  void TransposeKept();
  void ClearFloydRowsKept();

 private:
  /// Puts back what the kept action or object undone stands for.
  void Undo(const StepHistory::Undone& undone);
  /// How a kept push or pop names the stack: 0 Stack, 1 Stack2.
  uint8_t StackNumber(const TVerem& stack) const;

  TGraf& g_;
  /// The steps of the current run.
  StepHistory history_;
  /// The run's values and the line counts before the running step.
  struct StepStart {
    GraphRunValues Values;
    int DCount = 0;
    int PiCount = 0;
    std::size_t SeenCount = 0;
  } stepStart_;
};

}  // namespace zendolo
