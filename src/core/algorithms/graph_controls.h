#pragma once

#include "draw/canvas.h"
#include "text/sinks.h"

namespace zendolo {

/// What the algorithm engine needs of the graph window: its displays, its
/// drawing image and the few controls the engine switches. The window
/// implements it; tests implement it over memory sinks.
class GraphControls {
 public:
  virtual ~GraphControls() = default;
  /// The result list `d`.
  virtual LineSink& DList() = 0;
  /// The result list `pi`.
  virtual LineSink& PiList() = 0;
  /// The `kovel` edit showing the next vertex label.
  virtual TextSink& NextLabelEdit() = 0;
  /// The `kovelsuly` edit holding the weight of the next edge.
  virtual TextSink& WeightEdit() = 0;
  /// The `sor` edit showing the queue.
  virtual TextSink& QueueEdit() = 0;
  /// The `verem` and `verem2` list boxes showing the stacks.
  virtual LineSink& StackList() = 0;
  virtual LineSink& Stack2List() = 0;
  /// The drawing image `Image1`.
  virtual Canvas& Image() = 0;
  /// Enables or disables "Fa kirajzolása" (`Button1`).
  virtual void SetTreeButtonEnabled(bool enabled) = 0;
  /// Selects an item of the editing-operation radio group (`RadioGroup1`).
  virtual void SetEditModeIndex(int index) = 0;
  /// Selects an item of the edge-type radio group (`RadioGroup2`): 0 weighted, 1 unweighted.
  virtual void SetEdgeTypeIndex(int index) = 0;
  /// Shows or hides the weight edit `kovelsuly` with its caption `elsulyfelirat`.
  virtual void SetWeightEditVisible(bool visible) = 0;
  /// The run ended: a new, opened or reset graph, or the run's last step.
  /// The window's run controller goes idle.
  virtual void RunEnded() = 0;
};

}  // namespace zendolo
