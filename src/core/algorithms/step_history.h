#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graph/grafalap.h"

/// What TGraf keeps of each step of a run to take it back.
namespace zendolo::step_history {

/// A vertex's run values; NextArc as the position of the arc in the
/// vertex's own list, -1 for none, so it outlives a rebuilt list.
struct VertexValues {
  TCsucsStilus Style;
  int32_t D = 0;
  TCsucs* Pi = nullptr;
  int32_t FirstNumber = 0;
  int32_t SecondNumber = 0;
  int32_t NextArc = -1;
  friend bool operator==(const VertexValues&, const VertexValues&) = default;
};
struct ArcLook {
  TElStilus Style;
  int32_t Width = 0;
  friend bool operator==(const ArcLook&, const ArcLook&) = default;
};
/// Values before a step, at a position in the vertex list or in the arcs
/// of all vertices taken in list order.
struct FormerVertex {
  uint32_t Position = 0;
  VertexValues Values;
};
struct FormerArc {
  uint32_t Position = 0;
  ArcLook Look;
};
/// A Floyd cell, row i and column j from 1.
struct FormerCell {
  int32_t I = 0;
  int32_t J = 0;
  TPar Par;
};
struct ArcCopy {
  uint32_t Target = 0;
  int32_t Weight = 0;
  ArcLook Look;
};
/// The arc lists, NextArc positions and pair sets before the step that
/// transposes the graph, which rebuilds the lists.
struct FormerGraph {
  std::vector<std::vector<ArcCopy>> Arcs;
  std::vector<int32_t> NextArcs;
  std::vector<TPar> OppositePairs;
  std::vector<TPar> SeenEdges;
};
/// A stack before a step: the vertices the step took off (top first) and
/// how many it put on above those it left.
struct StackChange {
  std::vector<TCsucs*> Popped;
  uint32_t Pushed = 0;
};
/// The queue before a step: the vertices it dequeued (first first), how many
/// it enqueued, and its text as the step's text without the appended tail
/// (Kept characters) behind the Removed head.
struct QueueChange {
  std::vector<TCsucs*> Dequeued;
  uint32_t Enqueued = 0;
  std::string Removed;
  uint32_t Kept = 0;
};
/// What one step changed, enough to undo it.
struct StepUndo {
  bool Finished = false;
  bool TwoNumbers = false;
  uint8_t Phase = 0;
  int32_t FloydK = 0;
  int32_t FloydI = 0;
  int32_t FloydJ = 0;
  int32_t Pass = 0;
  int32_t FirstCounter = 0;
  int32_t SecondCounter = 0;
  int DCount = 0;
  int PiCount = 0;
  std::size_t SeenCount = 0;
  /// The lines of the step before, so a step back reports them again.
  uint32_t Lines = 0;
  /// pi's last line when the step rewrote it in place.
  std::optional<std::string> PiLastLine;
  std::vector<FormerVertex> Vertices;
  std::vector<FormerArc> Arcs;
  /// In the order written; put back in reverse.
  std::vector<FormerCell> Cells;
  /// Every Floyd row, when the step cleared them.
  std::vector<std::vector<TPar>> FloydRows;
  std::unique_ptr<FormerGraph> Graph;
  std::optional<QueueChange> QueueBefore;
  std::optional<StackChange> StackBefore;
  std::optional<StackChange> Stack2Before;
};

}  // namespace zendolo::step_history
