#pragma once

#include <string>

#include "graph/grafalap.h"

namespace zendolo {

/// What the next step of a run will pick.
struct GraphForecast {
  /// The vertex the step takes from the queue (BFS), discovers (the
  /// depth-first codes) or finishes (Dijkstra, Prim); null for Kruskal.
  const TCsucs* Vertex = nullptr;
  /// Kruskal: the arc the step decides...
  const TCsucs* ArcFrom = nullptr;
  const TCsucs* ArcTo = nullptr;
  /// ...and whether it joins the tree (blue) or would close a cycle (red).
  bool JoinsTree = false;
  friend bool operator==(const GraphForecast&, const GraphForecast&) = default;
};

/// The edge a student names from u to v is the arc the forecast decides:
/// either way round in an undirected graph.
constexpr bool IsForecastArc(const GraphForecast& pick, const TCsucs* u, const TCsucs* v, bool undirected) {
  if (!pick.ArcFrom || !u || !v) return false;
  if (pick.ArcFrom == u && pick.ArcTo == v) return true;
  return undirected && pick.ArcFrom == v && pick.ArcTo == u;
}

/// A pick the next step will make and why.
struct PickForecast {
  GraphForecast Pick;
  std::string Reason;
};

}  // namespace zendolo
