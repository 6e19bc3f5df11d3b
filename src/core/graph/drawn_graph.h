#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "draw/rajz.h"
#include "graph/styles.h"

namespace zendolo {

struct TCsucs;
struct TEl;
struct TGrafAlap;

/// How much of an arc is drawn. Of an undirected edge's two arcs the earlier
/// is left out wherever the later one, drawn over it, paints the same pixels.
enum class ArcPart : uint8_t { kWhole, kWeightOnly, kNothing };

/// Everything a vertex's pixels depend on.
struct DrawnVertex {
  TKor Circle;
  TCsucsStilus Style;
  int32_t PenWidth = 1;
  bool Numbers = false;
  bool TwoNumbers = false;
  int32_t FirstNumber = 0;
  int32_t SecondNumber = 0;
  std::string Label;

  void Read(const TGrafAlap& g, const TCsucs& v);
  void Draw(const TRajzlap& sheet) const;
  friend bool operator==(const DrawnVertex&, const DrawnVertex&) = default;
};

/// Everything an arc's pixels depend on: the circles of its ends, its colours,
/// width and weight, and how the graph draws it.
struct DrawnArc {
  const TCsucs* Source = nullptr;
  const TCsucs* Target = nullptr;
  TKor From;
  TKor To;
  TElStilus Style;
  int32_t Width = 0;
  int32_t Weight = 0;
  bool ShowWeight = false;
  bool Undirected = false;
  /// One of a directed pair, drawn beside its opposite.
  bool Offset = false;
  ArcPart Part = ArcPart::kWhole;

  /// The arc a of source, drawn whole. Given the look of an arc of a graph
  /// with the same opposite pairs, between the same ends, its side is taken from it.
  void Read(const TGrafAlap& g, const TCsucs& source, const TEl& a, const DrawnArc* sameEnds);
  void Draw(const TRajzlap& sheet) const;
  friend bool operator==(const DrawnArc&, const DrawnArc&) = default;
};

/// A graph's picture as the looks of its elements in drawing order: every
/// vertex, then the arcs of every vertex.
struct DrawnGraph {
  std::vector<DrawnVertex> Vertices;
  std::vector<DrawnArc> Arcs;

  /// Reads every element of g, each arc drawn whole. Given the drawing of a
  /// graph with the same opposite pairs, an arc between the same ends there
  /// takes its side from it instead of asking the pairs.
  void Read(const TGrafAlap& g, const DrawnGraph* sameOpposites = nullptr);
  /// Whether the arcs run between the same vertices, in the same order, as those of other.
  bool SameArcEnds(const DrawnGraph& other) const;
  /// For each arc of an undirected graph, the index of the later arc of its edge,
  /// drawn the other way; -1 for none.
  std::vector<int32_t> LaterOpposites() const;
  /// Leaves out of each arc what the later arc of its edge paints over anyway.
  /// labelTurns holds for each arc whether its label lands on the same pixels
  /// drawn the other way round (1 or 0), or -1 where that is still to be found.
  void LeaveOutCovered(const std::vector<int32_t>& laterOpposites, std::vector<int8_t>& labelTurns);
  void Draw(const TRajzlap& sheet) const;
};

}  // namespace zendolo
