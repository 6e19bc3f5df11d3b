#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "algorithms/depth_first.h"
#include "graph/grafalap.h"

namespace zendolo {

/// The window graph's own values of a run, beside the graph layer's
/// GraphCounters. A value a step changes belongs here (or there), so that a
/// step back restores it with the rest.
struct GraphRunFields {
  bool Finished = true;
  /// Timer ticks do not step.
  bool Paused = true;
  /// The phase of the two-pass depth-first algorithms.
  DepthFirstPhase Phase = DepthFirstPhase::kAcyclicPass;
  /// Floyd's cursor: the next step compares through vertex FloydK the pair FloydI, FloydJ.
  int32_t FloydK = 0;
  int32_t FloydI = 0;
  int32_t FloydJ = 0;
  /// Bit k set: the last start or step carried out pseudocode line k (1..31).
  uint32_t LineBits = 0;
  friend bool operator==(const GraphRunFields&, const GraphRunFields&) = default;
};

static_assert(std::is_trivially_copyable_v<GraphCounters> && std::is_trivially_copyable_v<GraphRunFields>,
              "the step history keeps them as bytes");

/// Every value of a graph run a step may change, apart from the vertices,
/// arcs, containers and lists, which the step's record keeps one by one: the
/// step history copies it before each step and a step back restores it whole.
struct GraphRunValues {
  GraphCounters Counters;
  GraphRunFields Fields;
  /// The step's sentence, Windows-1250; empty before the first step.
  std::string StepLine;
  friend bool operator==(const GraphRunValues&, const GraphRunValues&) = default;
};

}  // namespace zendolo
