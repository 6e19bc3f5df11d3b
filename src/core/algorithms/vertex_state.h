#pragma once

#include <cstdint>

#include "graph/distance.h"
#include "graph/grafalap.h"
#include "graph/styles.h"
#include "text/errors.h"
#include "text/messages.h"

namespace zendolo {

inline bool IsBlack(const TCsucs& v) { return SameVertexStyle(v.Style, BlackStyle); }

/// Every vertex unreached, D and (when withNumber) FirstNumber Infinity, no Pi.
inline void ResetDistances(TCsucs* first, bool withNumber) {
  for (TCsucs* v = first; v; v = v->Next.get()) {
    v->D = Infinity;
    if (withNumber) v->FirstNumber = Infinity;
    v->Pi = nullptr;
  }
}

/// The shared start of Dijkstra and Bellman-Ford: only the first number is
/// shown, every vertex unreached but the start vertex at 0, all white and black.
inline void InitSingleSource(TGrafAlap& g) {
  g.TwoNumbers = false;
  if (!g.StartVertex) throw HIBA(msg::kNoStartVertex);
  ResetDistances(g.FirstVertex.get(), true);
  g.SetAllStyles(WhiteStyle, DefaultArcStyle, 2);
  g.StartVertex->D = 0;
  g.StartVertex->FirstNumber = 0;
}

/// The vertex of that style with the smallest D, the first among equals; null when none.
inline TCsucs* MinDVertex(const TGrafAlap& g, const TCsucsStilus& style) {
  TCsucs* best = nullptr;
  for (TCsucs* v = g.FirstVertex.get(); v; v = v->Next.get()) {
    if (SameVertexStyle(v->Style, style) && (!best || v->D < best->D)) best = v;
  }
  return best;
}

// Counters are plain int32 fields anyone may set; stepping one past the top
// must not be undefined behaviour.
inline int32_t Succ(int32_t n) { return static_cast<int32_t>(static_cast<uint32_t>(n) + 1u); }

}  // namespace zendolo
