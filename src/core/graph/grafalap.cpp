/*
 * Handles the life of a graph as a whole, its look-ups by position or style, and the restyling of
 * its vertices and arcs. Init sets the modes and counters as well as emptying the graph, whereas
 * Clear drops the contents and leaves the modes alone. The style methods walk the vertex list, and
 * the arc lists where needed, and write through Set.
 */
#include "graph/grafalap.h"

#include <utility>

namespace zendolo {

TGrafAlap::~TGrafAlap() { FreeChain(FirstVertex); }

void TGrafAlap::Init(bool undirected, bool unweighted) {
  FreeChain(FirstVertex);
  Undirected = undirected;
  Unweighted = unweighted;
  StartVertex = nullptr;
  Pass = -1;
  FirstCounter = -1;
  SecondCounter = -1;
  ShowNumbers = false;
  OppositePairs.Init();
  SeenEdges.Init();
  TwoNumbers = true;
}

void TGrafAlap::Clear() {
  // Deleting the vertices one by one from the first would leave exactly this,
  // but walk the whole list for each of them.
  StartVertex = nullptr;
  FreeChain(FirstVertex);
  OppositePairs.Clear();
  SeenEdges.Clear();
}

// The vertices change owner but not address, so arcs, start vertex and pairs remain valid. Modes
// such as Undirected are not taken over.
void TGrafAlap::TakeVerticesFrom(TGrafAlap& source) {
  FirstVertex = std::move(source.FirstVertex);
  StartVertex = std::exchange(source.StartVertex, nullptr);
  OppositePairs.Swap(source.OppositePairs);
  SeenEdges.Swap(source.SeenEdges);
  // After the swap the source holds this graph's former pairs, which refer to vertices no longer
  // in it.
  source.OppositePairs.Clear();
  source.SeenEdges.Clear();
}

int32_t TGrafAlap::VertexCount() const {
  int32_t count = 0;
  for (const TCsucs* v = FirstVertex.get(); v; v = v->Next.get()) ++count;
  return count;
}

// Counts from 1: for n = 3 the loop steps twice and returns the third vertex. Any n below 1 gives
// the first, and one past the end gives null, which SetVertexStyleAt then ignores.
TCsucs* TGrafAlap::VertexByIndex(int32_t n) const {
  TCsucs* v = FirstVertex.get();
  for (int32_t k = 1; v && k < n; ++k) v = v->Next.get();
  return v;
}

TCsucs* TGrafAlap::FindVertexByStyle(const TCsucsStilus& s) const {
  for (TCsucs* v = FirstVertex.get(); v; v = v->Next.get()) {
    if (SameVertexStyle(v->Style, s)) return v;
  }
  return nullptr;
}

void TGrafAlap::SetVertexStyle(TCsucs* v, const TCsucsStilus& s) {
  if (v) Set(v->Style, s);
}

void TGrafAlap::SetVertexStyleAt(int32_t n, const TCsucsStilus& s) { SetVertexStyle(VertexByIndex(n), s); }

void TGrafAlap::SetAllVertexStyles(const TCsucsStilus& s) {
  for (TCsucs* v = FirstVertex.get(); v; v = v->Next.get()) Set(v->Style, s);
}

void TGrafAlap::ReplaceVertexStyle(const TCsucsStilus& oldStyle, const TCsucsStilus& newStyle) {
  for (TCsucs* v = FirstVertex.get(); v; v = v->Next.get()) {
    if (SameVertexStyle(v->Style, oldStyle)) Set(v->Style, newStyle);
  }
}

// Calls in a row can merge numbers: 3 to 5 and then 5 to 3 leaves both groups at 3.
void TGrafAlap::RenumberFirst(int32_t oldNumber, int32_t newNumber) {
  for (TCsucs* v = FirstVertex.get(); v; v = v->Next.get()) {
    if (v->FirstNumber == oldNumber) Set(v->FirstNumber, newNumber);
  }
}

// A missing arc is passed over. An undirected edge needs both its arcs changed to look the same
// from either end.
void TGrafAlap::SetArcStyle(TCsucs* u, TCsucs* v, const TElStilus& s, int32_t width) {
  const auto style = [&](const TCsucs* from, const TCsucs* to) {
    if (TEl* const a = Arc(from, to)) {
      Set(a->Style, s);
      Set(a->Width, width);
    }
  };
  style(u, v);
  if (Undirected) style(v, u);
}

void TGrafAlap::SetAllArcStyles(const TElStilus& s, int32_t width) {
  for (TCsucs* v = FirstVertex.get(); v; v = v->Next.get()) {
    for (TEl* a = v->FirstArc.get(); a; a = a->Next.get()) {
      Set(a->Style, s);
      Set(a->Width, width);
    }
  }
}

void TGrafAlap::SetAllStyles(const TCsucsStilus& vs, const TElStilus& as, int32_t width) {
  for (TCsucs* v = FirstVertex.get(); v; v = v->Next.get()) {
    Set(v->Style, vs);
    for (TEl* a = v->FirstArc.get(); a; a = a->Next.get()) {
      Set(a->Style, as);
      Set(a->Width, width);
    }
  }
}

// Marks the arc from each vertex's Pi to the vertex itself; those with a null Pi, such as a root,
// have none to mark.
void TGrafAlap::MarkTree(const TElStilus& s, int32_t width) {
  for (TCsucs* w = FirstVertex.get(); w; w = w->Next.get()) {
    if (w->Pi) SetArcStyle(w->Pi, w, s, width);
  }
}

}  // namespace zendolo
