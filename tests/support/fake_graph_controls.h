/*
 * Gives a graph run its window controls without a window: the getters hand out this object's own
 * memory sinks and canvas, and the setters store the last value received. Tests then read the
 * public fields directly. GraphRun declares it ahead of its graph, so it is built first and
 * destroyed last.
 */
#pragma once

#include <string>
#include <vector>

#include "algorithms/graph_controls.h"
#include "recording_canvas.h"
#include "text/sinks.h"

namespace zendolo::test_support {

/// The graph window's controls over memory sinks and a recording canvas.
class FakeGraphControls final : public GraphControls {
 public:
  LineSink& DList() override { return d; }
  LineSink& PiList() override { return pi; }
  TextSink& NextLabelEdit() override { return kovel; }
  TextSink& WeightEdit() override { return kovelsuly; }
  TextSink& QueueEdit() override { return sor; }
  LineSink& StackList() override { return verem; }
  LineSink& Stack2List() override { return verem2; }
  Canvas& Image() override { return image; }
  void SetTreeButtonEnabled(bool enabled) override { treeButtonEnabled = enabled; }
  void SetEditModeIndex(int index) override { editModeIndex = index; }
  void SetEdgeTypeIndex(int index) override { edgeTypeIndex = index; }
  void SetWeightEditVisible(bool visible) override { weightEditVisible = visible; }
  // Counts the calls, so a run reported as ended twice can be told from one.
  void RunEnded() override { ++idleCount; }

  MemoryLineSink d;
  MemoryLineSink pi;
  MemoryTextSink kovel{"kovel"};
  MemoryTextSink kovelsuly;
  MemoryTextSink sor{"sor"};
  MemoryLineSink verem;
  MemoryLineSink verem2;
  RecordingCanvas image;
  bool treeButtonEnabled = true;
  // Starts at -1 so that an index set to 0 shows.
  int editModeIndex = -1;
  int edgeTypeIndex = -1;
  int idleCount = 0;
  bool weightEditVisible = true;
};

}  // namespace zendolo::test_support
